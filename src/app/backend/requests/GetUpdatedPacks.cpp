/*
 * Sends the time stamp of the last request under this title and puts the reply's "data" in place
 * of the held pack data.
 */
#include "app/backend/requests/GetUpdatedPacks.h"

#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"

namespace GVX {

GetUpdatedPacks::GetUpdatedPacks() {
    dataTitle = AjaxRequest::DataTitles::GetUpdatedPacks;
    showLoadingSpinner = false;
}

void GetUpdatedPacks::SetupServerCall() {
    postData->Add("lastUpdated", AjaxRequest::GetRequestLastTimeStamp(dataTitle));
    ServerCallBase::SetupServerCall();
}

std::any GetUpdatedPacks::ServerCallBack(const json& reply) {
    // A reply without "data" throws here, before the held packs change.
    StaticData::MetaDataPackData = reply.at("data");
    return true;
}

}  // namespace GVX

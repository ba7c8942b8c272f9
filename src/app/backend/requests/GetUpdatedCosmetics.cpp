/*
 * Sends the time stamp of the last request under this title, then replaces the three stored
 * cosmetic lists with those in the reply.
 */
#include "app/backend/requests/GetUpdatedCosmetics.h"

#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"

namespace GVX {

GetUpdatedCosmetics::GetUpdatedCosmetics() {
    dataTitle = AjaxRequest::DataTitles::GetUpdatedCosmetics;
    showLoadingSpinner = false;
}

void GetUpdatedCosmetics::SetupServerCall() {
    postData->Add("lastUpdated", AjaxRequest::GetRequestLastTimeStamp(dataTitle));
    ServerCallBase::SetupServerCall();
}

std::any GetUpdatedCosmetics::ServerCallBack(const json& reply) {
    const auto& data = reply.at("data");
    // All three lists are parsed into locals before any is stored, so a reply without, say,
    // "Badge" throws and leaves the stored kits, badges and nameplates as they were.
    std::vector<CosmeticKitData> kits;
    std::vector<CosmeticGenericData> badges, nameplates;
    Json::Read(data.at("Kit"), kits);
    Json::Read(data.at("Badge"), badges);
    Json::Read(data.at("Nameplate"), nameplates);
    StaticData::MetaDataCosmeticKitData = std::move(kits);
    StaticData::MetaDataCosmeticBadgeData = std::move(badges);
    StaticData::MetaDataCosmeticNameplateData = std::move(nameplates);
    return true;
}

}  // namespace GVX

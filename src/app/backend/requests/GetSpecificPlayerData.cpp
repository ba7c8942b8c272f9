/*
 * Sends the given IDs as "playerIds", adds the returned records to StaticData and hands the same
 * records to the callback, all without a loading spinner.
 */
#include "app/backend/requests/GetSpecificPlayerData.h"

#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"

namespace GVX {

GetSpecificPlayerData::GetSpecificPlayerData(std::vector<std::int32_t> playerIDs, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::gvx_GetPlayerData;
    PlayerIDs = std::move(playerIDs);
    UpdateUICallback = std::move(callback);
    showLoadingSpinner = false;
}

void GetSpecificPlayerData::SetupServerCall() {
    postData->Add("playerIds", PlayerIDs);
    ServerCallBase::SetupServerCall();
}

std::any GetSpecificPlayerData::ServerCallBack(const json& reply) {
    std::vector<PlayerData> records;
    // "playerResults" is required and at() throws without it; an empty list is fine, skips the
    // merge below and yields an empty result.
    Json::Read(reply.at("playerResults"), records);
    if (!records.empty()) StaticData::AddPlayerData(records);
    return records;
}

}  // namespace GVX

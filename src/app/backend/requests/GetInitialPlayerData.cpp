/*
 * Collects the IDs of the account's players, asks for their records and adds those to StaticData,
 * also passing them on as the result.
 */
#include "app/backend/requests/GetInitialPlayerData.h"

#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"

namespace GVX {

GetInitialPlayerData::GetInitialPlayerData(std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::gvx_GetPlayerData;
    UpdateUICallback = std::move(callback);
}

void GetInitialPlayerData::SetupServerCall() {
    // Created as an array explicitly, so an account with no players sends [] and not null.
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& [id, player] : GVXAccount().Players()) ids.push_back(id);
    postData->Add("playerIds", ids);
    ServerCallBase::SetupServerCall();
}

std::any GetInitialPlayerData::ServerCallBack(const json& reply) {
    std::vector<PlayerData> records;
    Json::Read(reply.at("playerResults"), records);
    // An empty reply leaves StaticData alone, and the callback gets an empty vector.
    if (!records.empty()) StaticData::AddPlayerData(records);
    return records;
}

}  // namespace GVX

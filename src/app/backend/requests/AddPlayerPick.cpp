/*
 * Sends the picked player's ID, then adds the returned player to the account and replaces its
 * end-of-season data. Both entries are looked up before either is stored, so a missing one throws
 * with the account unchanged.
 */
#include "app/backend/requests/AddPlayerPick.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"

namespace GVX {

AddPlayerPick::AddPlayerPick(std::int32_t playerID, std::function<void()> action) {
    dataTitle = AjaxRequest::DataTitles::AddPlayerPick;
    PlayerID = playerID;
    PostSerCallDel = std::move(action);
}

void AddPlayerPick::SetupServerCall() {
    postData->Add("playerID", PlayerID);
    ServerCallBase::SetupServerCall();
}

void AddPlayerPick::ServerCallBack(const json& reply) {
    // Leaves before the lookups below, since at throws on an absent key.
    if (!CustomerDataController::JsonDataGetSuccess(reply)) return;
    GVXAccount account;
    const auto& data = reply.at("data");
    Player player;
    Json::Read(data.at("PlayerObject"), player);
    EndOfSeasonData season;
    Json::Read(data.at("End_of_Season"), season);
    account.AddPlayers({player});
    account.SetendOfSeasonData(std::move(season));
}

}  // namespace GVX

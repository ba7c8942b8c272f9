/*
 * Applies the opened reward pack to the account and announces the players it touched.
 * ServerCallBack stores the user data, registers the player records and then emits the resulting
 * players by ID in OnCompletedFlowStep.
 */
#include "app/backend/requests/OpenEOSRewardPack.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"

namespace GVX {

OpenEOSRewardPack::OpenEOSRewardPack() {
    dataTitle = AjaxRequest::DataTitles::OpenEOSRewardPack;
}

void OpenEOSRewardPack::SetupServerCall() {
    
    ServerCallBase::SetupServerCall();
}

void OpenEOSRewardPack::ServerCallBack(const json& reply) {
    const auto& data = reply.at("data");
    const auto& records = data.at("updatedPlayers");
    // Parsed into a local first, so a malformed document throws before the held user data is
    // replaced.
    UserDataContainer document;
    Json::Read(data.at("updatedUserData"), document);
    auto& controller = CustomerDataController::Instance();
    if (controller.CustomerDataHolder) controller.CustomerDataHolder->Userdata = std::move(document);
    ReplyApplication::RegisterPlayerData(records);
    std::map<std::int32_t, std::optional<Player>> players;
    GVXAccount account;
    // Runs after RegisterPlayerData, as the players are looked up through the account and not read
    // from the records. The keys are IDs as text: "42" fills players[42], and a key that is not a
    // number makes stoi throw.
    for (const auto& [id, record] : records.items()) players[std::stoi(id)] = account.GetPlayer(std::stoi(id));
    Events().Emit(OnCompletedFlowStep(players));
}

}  // namespace GVX

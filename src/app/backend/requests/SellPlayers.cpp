/*
 * Checks that the account owns each listed player, posts the IDs, and updates the account from the
 * reply. One ID that is not owned refuses the whole request.
 */
#include "app/backend/requests/SellPlayers.h"

#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"

namespace GVX {

SellPlayers::SellPlayers(std::vector<std::int32_t> playerIDs, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_SellPlayers;
    PlayerIDs = std::move(playerIDs);
    PostCallbackEvent = std::move(event);
    SetFireBaseEventParams("releasePlayer");
}

void SellPlayers::Validate() {
    ServerCallBase::Validate();
    GVXAccount account;
    for (auto id : PlayerIDs)
        if (!account.HasPlayer(id)) throw ServerCallException("Player with ID:" + std::to_string(id) + " is not owned by user");
}

void SellPlayers::SetupServerCall() {
    postData->Add("playerData", PlayerIDs);
    ServerCallBase::SetupServerCall();
}

void SellPlayers::ServerCallBack(const json& reply) {
    GVXAccount account;
    std::vector<std::int32_t> sold;
    // The players removed at the end are those the backend reports as sold, not the PlayerIDs that
    // were asked for.
    Json::Read(reply.at("soldPlayers"), sold);
    account.SetClub_Value(Json::ReadInteger<std::int64_t>(reply.at("updatedClubValue")));
    // Only TrainingSlots is overwritten in this copy, so the other training values survive when it
    // is stored.
    auto training = account.Training();
    Json::Read(reply.at("updatedTraining").at("TrainingSlots"), training.TrainingSlots);
    account.SetTraining(training);
    account.RemovePlayersWithID(sold);
}

}  // namespace GVX

/*
 * Buys the spotlight player named by PlayerID. Validate compares the balance with Cost, but only
 * the player ID is sent; ServerCallBack takes the new balance, the offers and the bought player
 * from the reply, and ends by announcing the currency change.
 */
#include "app/backend/requests/PurchasePlayers.h"

#include "app/account/GVXAccount.h"
#include "app/backend/RequestModalOptions.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"

namespace GVX {

PurchasePlayers::PurchasePlayers(std::int32_t cost, std::int32_t playerID, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_PurchasePlayer;
    Cost = cost;
    PlayerID = playerID;
    PostCallbackEvent = std::move(event);
}

void PurchasePlayers::Validate() {
    ServerCallBase::Validate();
    // A balance equal to the cost is enough; one credit less opens the funds modal and stops the
    // call.
    if (GVXAccount().PremiumCurrency() - Cost < 0) {
        Events().Emit(InsufficentFundsModalOpts(InsufficentFundsModalOpts::Currency::Coins));
        throw ServerCallException("Insufficient funds to make purchase");
    }
}

void PurchasePlayers::SetupServerCall() {
    postData->Add("playerID", PlayerID);
    ServerCallBase::SetupServerCall();
}

void PurchasePlayers::ServerCallBack(const json& reply) {
    GVXAccount account;
    const auto& data = reply.at("data");
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(data.at("UpdatedCredits")));
    std::vector<SpotlightPlayer> offers;
    Json::Read(data.at("Spotlight"), offers);
    Player bought;
    // "PlayerObject" is keyed by the ID as text, so player 42 is read from "42"; a reply without
    // that key throws.
    Json::Read(data.at("PlayerObject").at(std::to_string(PlayerID)), bought);
    account.SetSpotlightPlayer(SpotlightPlayer::SortByRating(offers));
    std::vector<PlayerData> records;
    // Of all the returned offers, only the bought player's record is passed on, and only if it
    // carries player data. Without one, records stays empty and the player is still added below.
    for (const auto& offer : offers)
        if (offer.PlayerID == PlayerID && offer.PlayerData) records.push_back(*offer.PlayerData);
    StaticData::AddPlayerData(records);
    account.PopulateUsersPlayerData(records, false);
    account.AddPlayers({bought});
    Events().Emit(CurrencyValueChanged());
}

}  // namespace GVX

/*
 * Turns the drafted players into a JSON object, posts it, and applies the reply to the account:
 * first the new balance, then the players. An empty draft is refused before the common check runs.
 */
#include "app/backend/requests/SeasonalDraftPurchase.h"

#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"

namespace GVX {

SeasonalDraftPurchase::SeasonalDraftPurchase(std::map<std::int32_t, std::int32_t> draftedPlayers, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::seasonDraftPurchase;
    DraftedPlayers = std::move(draftedPlayers);
    UpdateUICallback = std::move(callback);
}

void SeasonalDraftPurchase::Validate() {
    if (DraftedPlayers.empty()) throw ServerCallException("Attempting to purchase 0 players..");
    ServerCallBase::Validate();
}

void SeasonalDraftPurchase::SetupServerCall() {
    nlohmann::ordered_json purchased = nlohmann::ordered_json::object();
    // JSON member names are strings, so each ID is written as text: player 101 at level 3 becomes
    // "101": 3.
    for (const auto& [id, level] : DraftedPlayers) purchased[std::to_string(id)] = level;
    postData->Add("purchasedPlayers", purchased);
    ServerCallBase::SetupServerCall();
}

std::any SeasonalDraftPurchase::ServerCallBack(const json& reply) {
    GVXAccount account;
    const auto& updated = reply.at("updatedData");
    // The balance is stored before the players are looked at, so it stays updated even when the
    // reply has none and an empty result is returned.
    account.SetClub_Value(Json::ReadInteger<std::int64_t>(updated.at("Draft_Points")));
    auto players = updated.find("GVX_Players");
    if (players == updated.end() || players->is_null()) {
        Debug::LogError("playerObj null");
        return {};
    }
    std::map<std::int32_t, Player> read;
    Json::Read(*players, read);
    account.UpdateUsersPlayers(read);
    return read;
}

}  // namespace GVX

/*
 * Trades a set of owned players for a new card, optionally as part of a challenge. The constructor
 * records the offered IDs and their total rating while the cards are still owned. The reply adds
 * what was received, removes what was given up and queues a profile save, and then the analytics
 * event and objective updates follow. The result is the received card.
 */
#include "app/backend/requests/ExchangePlayers.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/requests/SaveUserProfile.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"

namespace GVX {

ExchangePlayers::ExchangePlayers(std::vector<std::int32_t> offeredPlayerIDs, std::function<void(const std::any&)> callback, std::string challengeID) {
    dataTitle = AjaxRequest::DataTitles::ExchangePlayers;
    GVXAccount account;
    for (auto id : offeredPlayerIDs) {
        ExchangedPlayers.push_back(std::to_string(id));
        // An ID that the account does not hold is still offered to the server but adds nothing to
        // the rating total.
        if (auto player = account.GetPlayer(id)) {
            try {
                totalPlayersRating += static_cast<float>(player->GetLevelRating());
            } catch (const std::exception&) {
                // A card without its static record adds nothing to the total.
            }
        }
    }
    challengeIdentifier = std::move(challengeID);
    UpdateUICallback = std::move(callback);
}

void ExchangePlayers::SetupServerCall() {
    postData->Add("players", ExchangedPlayers);
    // The challenge ID is posted just for a challenge exchange; its absence marks an ordinary
    // trade.
    if (!challengeIdentifier.empty()) postData->Add("challengeId", challengeIdentifier);
    ServerCallBase::SetupServerCall();
}

std::any ExchangePlayers::ServerCallBack(const json& reply) {
    GVXAccount account;
    const auto& data = reply.at("data");
    std::map<std::int32_t, Player> received;
    // These three parts are optional, and a null counts as absent, so the matching account data
    // stays unchanged without them.
    if (auto it = data.find("GVX_Players"); it != data.end() && !it->is_null()) {
        Json::Read(*it, received);
        account.UpdateUsersPlayers(received);
    }
    if (auto it = data.find("newPlayerData"); it != data.end() && !it->is_null()) ReplyApplication::RegisterPlayerData(*it);
    if (auto it = data.find("completedChallenges"); it != data.end() && !it->is_null()) {
        std::vector<std::string> done;
        Json::Read(*it, done);
        account.SetCompletedExchangeChallenges(done);
    }
    std::vector<std::int32_t> deleted;
    Json::Read(data.at("deletedPlayers"), deleted);
    for (auto id : deleted) {
        auto player = account.GetPlayer(id);
        // The player is looked up before the removal below, since the release event needs the full
        // record. An ID no longer in the account is skipped.
        if (!player) continue;
        const auto tactics = account.Tactics();
        if (tactics && tactics->lineUp)
            for (auto& entry : *tactics->lineUp)
                if (entry == id) entry = -1;
        Events().Emit(OnPlayerReleased(*player));
    }
    account.RemovePlayersWithID(deleted);
    // The save is requested after the line-up and the squad have both been changed.
    if (Controller()) Controller()->RequestServerCall(std::make_shared<SaveUserProfile>());
    if (received.empty()) {
        Debug::LogError("Player Exchange Return Player has gone wrong");
        // This is an empty std::any, unlike the Player returned below, so a receiver must check
        // for a value before casting.
        return {};
    }
    // The map is ordered by ID, so this is the received card with the lowest one.
    const Player& card = received.begin()->second;
    if (!challengeIdentifier.empty()) {
        FirebaseEventLogger::LogEvent("playerExchangeChallengeComplete", "challengeID", challengeIdentifier, false);
    } else {
        // The event is named after the tier one below the received card. Card type 3 gives index 2
        // and the event exchangeBlue; type 0 gives -1, which is outside the table and is written
        // as a number.
        const auto below = static_cast<int>(card.CardType) - 1;
        // The rating is reported as 0 if it cannot be worked out, so the failure does not stop the
        // exchange from completing.
        std::int32_t rating = 0;
        try {
            rating = card.GetLevelRating();
        } catch (const std::exception&) {
        }
        static const char* const names[] = {"Silver", "Green", "Blue", "Purple", "Gold", "CaptainCard", "SeasonPass",
                                            "ChristmasPromoCard", "EuropeanHeroesPromo", "EuropeanStars", "CopaAmerica",
                                            "EuropeanChampionshipEuros", "FlairFeast", "GoalkeepingGreats", "IronMen",
                                            "LaunchEventCard", "HotProspects", "Leaders", "LightningFast", "PrecisionPassers",
                                            "RockSolid", "RoleSwitch", "RetroRewind", "SouthAmericanHeroes",
                                            "SouthAmericanStars", "StPatricksDay", "Teamoftheweek", "WorldCupFinals",
                                            "TeamoftheMonth", "WorldCupKnockouts", "None"};
        const std::string below_name = below >= 0 && below <= 30 ? names[below] : std::to_string(below);
        SetFireBaseEventParams("exchange" + below_name,
                               std::map<std::string, std::string>{{"totalTradedRating", std::to_string(totalPlayersRating)},
                                                                  {"recievedPlayerRating", std::to_string(rating)},
                                                                  {"playerID", std::to_string(card.PlayerDataID)}});
    }
    ReplyApplication::ApplyObjectiveUpdates(data, Events());
    return card;
}

}  // namespace GVX

// The player-market family: trading six owned cards of one colour for a new
// card of the next colour, or the cards a challenge asks for for its
// footballer (under one squad rule), the spotlight offers and
// their purchase with credits, and selling players for club value. Ownership and balances are checked against the stored record.
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "ExchangeChallenges.h"
#include "ClubValueTables.h"
#include "PlayerPool.h"
#include "RequestFields.h"
#include "SpotlightRefresh.h"

#include <algorithm>
#include <array>
#include <set>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::size_t kSpotlightOffers = 4;
constexpr std::int64_t kSpotlightRefreshMs = 24LL * 3600 * 1000;
// The coins a refresh costs by how many refreshes of the period were used:
// the first is the rewarded video's (no coins), then five for coins; six
// used leave none until the period's new offers.
constexpr std::array<std::int64_t, 6> kSpotlightRefreshCosts = {0, 50, 100, 150, 200, 250};
constexpr std::int64_t kSpotlightRefreshesPerPeriod = static_cast<std::int64_t>(kSpotlightRefreshCosts.size());
constexpr std::size_t kStandardExchangeCards = 6;
constexpr std::size_t kSmallestSquadLeft = 16;
constexpr std::int64_t kTopCardType = 4; // gold cards are not exchanged

std::vector<std::int64_t> ownedIds(CallContext& call, const json& ids) {
    if (!ids.is_array() || ids.empty()) throw BadRequest("a non-empty list of player IDs is needed");
    std::vector<std::int64_t> all;
    std::set<std::int64_t> seen;
    for (const auto& entry : ids) {
        const std::int64_t id = intField(json{{"id", entry}}, "id");
        if (!playersOf(call.record).contains(std::to_string(id)))
            throw Refusal("Player with ID:" + std::to_string(id) + " is not owned by user");
        if (!seen.insert(id).second) throw BadRequest("player " + std::to_string(id) + " is named twice");
        all.push_back(id);
    }
    return all;
}

// The card type of an owned card (0 silver to 4 gold).
std::int64_t cardType(const json& card) { return card.value("CardType", std::int64_t{0}); }

bool isGoalkeeper(std::int64_t playerId) {
    return inPool(playerId) && (playerRecord(static_cast<std::int32_t>(playerId)).value("Position", 0) & 1) != 0;
}

// Owned cards counted once per footballer (PlayerDataID).
std::size_t countedCards(const json& players) {
    std::set<std::int64_t> footballers;
    for (const auto& [key, card] : players.items()) footballers.insert(card.value("PlayerDataID", std::stoll(key)));
    return footballers.size();
}

// A standard exchange trades six owned cards of one colour (silver to
// purple) for one card of the next colour; a challenge exchange trades the
// cards its challenge asks for (ExchangeChallenges.h) for its footballer on
// a captain card, once. The one squad rule for both: the squad left,
// counted once per footballer, holds at least kSmallestSquadLeft cards, and
// at least one goalkeeper card stays.
json exchangePlayers(CallContext& call) {
    const auto offered = ownedIds(call, member(call.body, "players"));
    const std::string challengeKey = optionalText(call.body, "challengeId");
    auto& data = userData(call.record);
    const json& players = playersOf(call.record);
    const json* challenge = nullptr;
    std::int64_t type = 0;
    if (!challengeKey.empty()) {
        challenge = &runningChallenge(call.state.config.exchangeChallenges, challengeKey, call.nowMs,
                                      data.value("PlayerExchangeChallenges", json::array()));
        checkChallengeCriteria(*challenge, players, offered);
    } else {
        if (offered.size() != kStandardExchangeCards)
            throw Refusal("a standard exchange takes " + std::to_string(kStandardExchangeCards) + " players");
        type = cardType(players[std::to_string(offered[0])]);
        if (type < 0 || type >= kTopCardType) throw Refusal("cards of this type cannot be exchanged");
        for (const auto id : offered)
            if (cardType(players[std::to_string(id)]) != type)
                throw Refusal("a standard exchange takes cards of one type");
    }
    if (countedCards(players) + 1 < kSmallestSquadLeft + offered.size())
        throw Refusal("an exchange must leave a squad of at least " + std::to_string(kSmallestSquadLeft) + " players");
    std::size_t keepersLeft = 0;
    for (const auto& [key, card] : players.items())
        if (isGoalkeeper(std::stoll(key)) && std::find(offered.begin(), offered.end(), std::stoll(key)) == offered.end())
            ++keepersLeft;
    if (keepersLeft == 0) throw Refusal("an exchange must leave the squad a goalkeeper");
    std::int32_t received = 0;
    json card;
    if (challenge) {
        // The challenge's footballer on a captain card; a card of him the
        // user keeps becomes that card, with its record of games.
        received = challenge->at("PlayerID").get<std::int32_t>();
        const std::string key = std::to_string(received);
        const bool kept = players.contains(key) &&
                          std::find(offered.begin(), offered.end(), static_cast<std::int64_t>(received)) == offered.end();
        card = kept ? players[key] : playerCard(received);
        card["CardType"] = kChallengeCardType;
    } else {
        // The card received is of the next type, never one owned or given up.
        const auto seed = std::hash<std::string>{}(call.uid) ^ static_cast<std::uint64_t>(call.nowMs);
        for (const auto id : drawPlayers(players, static_cast<std::size_t>(kPoolSize), seed))
            if (!received && cardType(playerCard(id)) == type + 1) received = id;
        if (!received) throw Refusal("no player left to receive");
        card = playerCard(received);
    }
    removePlayers(call.record, offered);
    const std::string key = std::to_string(received);
    playersOf(call.record)[key] = card;
    if (challenge) {
        if (!data["PlayerExchangeChallenges"].is_array()) data["PlayerExchangeChallenges"] = json::array();
        data["PlayerExchangeChallenges"].push_back(challengeKey);
    }
    return {{"data",
             {{"GVX_Players", {{key, card}}},
              {"newPlayerData", {{key, playerRecord(received)}}},
              {"completedChallenges", data["PlayerExchangeChallenges"]},
              {"deletedPlayers", offered}}}};
}

json offer(std::int32_t id) {
    const json record = playerRecord(id);
    return {{"PlayerID", id}, {"Cost", record["Rating"].get<std::int64_t>() * 4}, {"Purchased", false}, {"PlayerData", record}};
}

void newOffers(CallContext& call) {
    auto& data = userData(call.record);
    json offers = json::array();
    for (const auto id : drawPlayers(playersOf(call.record), kSpotlightOffers,
                                     std::hash<std::string>{}(call.uid) + static_cast<std::uint64_t>(call.nowMs)))
        offers.push_back(offer(id));
    data["SpotlightPlayers"] = offers;
}

std::int64_t refreshesUsed(const json& data) {
    return std::clamp(data.value("SpotlightRefreshCount", std::int64_t{0}), std::int64_t{0}, kSpotlightRefreshesPerPeriod);
}

// The coins the next refresh for coins costs: nothing while the next one is
// the video's or none is left.
std::int64_t nextRefreshCost(std::int64_t used) {
    return used > 0 && used < kSpotlightRefreshesPerPeriod ? kSpotlightRefreshCosts[static_cast<std::size_t>(used)] : 0;
}

void setRefreshesUsed(json& data, std::int64_t used) {
    data["SpotlightRefreshCount"] = used;
    data["SpotlightRefreshCost"] = nextRefreshCost(used);
}

json spotlightReply(json& data) {
    return {{"data",
             {{"SpotlightPlayer", data["SpotlightPlayers"]},
              {"SpotlightRefreshTimer", data["PlayerSpotlightRefreshTimer"]},
              {"Credits", data["Credits"]},
              {"SpotlightRefreshCount", data["SpotlightRefreshCount"]},
              {"SpotlightRefreshCost", data["SpotlightRefreshCost"]}}}};
}

// A refresh the rules do not allow now: the reply's "error", nothing changed.
json spotlightRefused(json& data, const std::string& why) {
    json reply = spotlightReply(data);
    reply["data"]["error"] = why;
    return reply;
}

// The period's time is up, or it holds no offers.
bool periodDue(const json& data, std::int64_t nowMs) {
    const json& offers = data.contains("SpotlightPlayers") ? data.at("SpotlightPlayers") : json();
    return data.value("PlayerSpotlightRefreshTimer", std::int64_t{0}) <= nowMs || !offers.is_array() || offers.empty();
}

// A period's refreshes are counted on the record. When its time is up (or
// no offers are held) any request brings the new period's offers, for
// nothing, and the count starts again. Within a period the first refresh is
// the rewarded video's (granted through the ad reward, never by this
// request), the next five cost the coins of their place in the table, and
// after the sixth there is none. The price is the backend's and is sent with
// the count, so the client shows what it will be charged.
json spotlightRefresh(CallContext& call, const std::string& type) {
    auto& data = userData(call.record);
    const bool due = periodDue(data, call.nowMs);
    if (type != "credits" && type != "Ads" && type != "free" && !type.empty())
        throw BadRequest("unknown spotlight refresh type \"" + type + "\"");
    if (due) {
        newOffers(call);
        data["PlayerSpotlightRefreshTimer"] = call.nowMs + kSpotlightRefreshMs;
        setRefreshesUsed(data, 0);
        return spotlightReply(data);
    }
    const std::int64_t used = refreshesUsed(data);
    setRefreshesUsed(data, used);
    if (type != "credits") return spotlightReply(data);
    if (used >= kSpotlightRefreshesPerPeriod) return spotlightRefused(data, "No spotlight refresh is left until the next offers");
    if (used == 0) return spotlightRefused(data, "The first spotlight refresh is by watching a video");
    charge(call.record, "Credits", nextRefreshCost(used));
    newOffers(call);
    setRefreshesUsed(data, used + 1);
    return spotlightReply(data);
}

json spotlight(CallContext& call) { return spotlightRefresh(call, optionalText(call.body, "type")); }


json purchasePlayer(CallContext& call) {
    const auto id = intField(call.body, "playerID");
    auto& data = userData(call.record);
    for (auto& offered : data["SpotlightPlayers"]) {
        if (offered.value("PlayerID", std::int64_t{-1}) != id) continue;
        if (offered.value("Purchased", false)) throw Refusal("this offer has been bought already");
        if (playersOf(call.record).contains(std::to_string(id))) throw Refusal("this player is owned already");
        charge(call.record, "Credits", offered.value("Cost", std::int64_t{0}));
        offered["Purchased"] = true;
        const json card = playerCard(static_cast<std::int32_t>(id));
        playersOf(call.record)[std::to_string(id)] = card;
        return {{"data",
                 {{"UpdatedCredits", data["Credits"]},
                  {"Spotlight", data["SpotlightPlayers"]},
                  {"PlayerObject", {{std::to_string(id), card}}}}}};
    }
    throw Refusal("player " + std::to_string(id) + " is not on offer");
}

json sellPlayers(CallContext& call) {
    const auto sold = ownedIds(call, member(call.body, "playerData"));
    // A sale keeps a squad: at least 16 players, a goalkeeper among them.
    const json& squad = playersOf(call.record);
    if (squad.size() - sold.size() < kSmallestSquadLeft)
        throw Refusal("a sale must leave at least " + std::to_string(kSmallestSquadLeft) + " players");
    const std::set<std::int64_t> selling(sold.begin(), sold.end());
    bool keeperLeft = false;
    for (const auto& [key, card] : squad.items()) {
        const std::int64_t id = std::stoll(key);
        if (!selling.count(id) && inPool(id) && (playerRecord(static_cast<std::int32_t>(id))["Position"].get<int>() & 1))
            keeperLeft = true;
    }
    if (!keeperLeft) throw Refusal("a sale must leave a goalkeeper");
    // Each card pays the club-value points its type and rating are worth by
    // the tables the client is served, so it pays what the client shows.
    std::int64_t value = 0;
    const json& owned = playersOf(call.record);
    for (const auto id : sold) {
        if (!inPool(id)) continue;
        const json& card = owned.at(std::to_string(id));
        const auto cardType = card.value("CardType", 0);
        value += releasePoints(cardType, playerRecord(static_cast<std::int32_t>(id))["Rating"].get<std::int32_t>());
    }
    removePlayers(call.record, sold);
    credit(call.record, "Club_Value", value);
    auto& data = userData(call.record);
    return {{"soldPlayers", sold},
            {"updatedClubValue", data["Club_Value"]},
            {"updatedTraining", {{"TrainingSlots", data["GVX_Training"]["TrainingSlots"]}}}};
}

} // namespace

bool spotlightVideoRefreshOpen(const CallContext& call) {
    const json& data = call.record.at("Userdata");
    return !periodDue(data, call.nowMs) && refreshesUsed(data) == 0;
}

void refreshSpotlightByVideo(CallContext& call) {
    newOffers(call);
    setRefreshesUsed(userData(call.record), 1);
}

void addMarketEndpoints(EndpointTable& table) {
    table["ExchangePlayers"] = {false, Access::User, true, exchangePlayers};
    table["GetSpotlightPlayers"] = {false, Access::User, true, spotlight};
    table["PurchasePlayerGVX"] = {false, Access::User, true, purchasePlayer};
    table["SellPlayersGVX"] = {false, Access::User, true, sellPlayers};
}

} // namespace backend

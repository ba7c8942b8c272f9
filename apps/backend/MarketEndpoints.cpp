// The player-market family: trading owned cards for a new one, the
// spotlight offers and their purchase with credits, and selling players for
// club value. Ownership and balances are checked against the stored record.
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "PlayerPool.h"
#include "RequestFields.h"

#include <algorithm>
#include <set>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::size_t kSpotlightOffers = 4;
constexpr std::int64_t kSpotlightRefreshMs = 24LL * 3600 * 1000;
constexpr std::int64_t kSpotlightRefreshCost = 50;
constexpr std::size_t kFewestExchanged = 2;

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

json exchangePlayers(CallContext& call) {
    const auto offered = ownedIds(call, member(call.body, "players"));
    if (offered.size() < kFewestExchanged) throw Refusal("an exchange needs at least two players");
    const std::string challenge = optionalText(call.body, "challengeId");
    auto& data = userData(call.record);
    auto& completed = data["PlayerExchangeChallenges"];
    if (!challenge.empty() && std::find(completed.begin(), completed.end(), json(challenge)) != completed.end())
        throw Refusal("this exchange challenge has been completed already");
    // Drawn while the offered cards are still owned: the card received is
    // never one of those given up.
    const auto received = drawPlayers(playersOf(call.record), 1, std::hash<std::string>{}(call.uid) ^ call.nowMs);
    if (received.empty()) throw Refusal("no player left to receive");
    removePlayers(call.record, offered);
    const std::string key = std::to_string(received[0]);
    playersOf(call.record)[key] = playerCard(received[0]);
    if (!challenge.empty()) completed.push_back(challenge);
    return {{"data",
             {{"GVX_Players", {{key, playerCard(received[0])}}},
              {"newPlayerData", {{key, playerRecord(received[0])}}},
              {"completedChallenges", completed},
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
    data["PlayerSpotlightRefreshTimer"] = call.nowMs + kSpotlightRefreshMs;
}

json spotlight(CallContext& call) {
    auto& data = userData(call.record);
    const std::string type = optionalText(call.body, "type");
    const bool due = data.value("PlayerSpotlightRefreshTimer", std::int64_t{0}) <= call.nowMs ||
                     data["SpotlightPlayers"].empty();
    if (type == "credits") {
        charge(call.record, "Credits", kSpotlightRefreshCost);
        newOffers(call);
        data["SpotlightRefreshCount"] = data.value("SpotlightRefreshCount", std::int64_t{0}) + 1;
    } else if (type.empty() || type == "Ads" || type == "free") {
        if (due) newOffers(call);
    } else {
        throw BadRequest("unknown spotlight refresh type \"" + type + "\"");
    }
    return {{"data",
             {{"SpotlightPlayer", data["SpotlightPlayers"]},
              {"SpotlightRefreshTimer", data["PlayerSpotlightRefreshTimer"]},
              {"Credits", data["Credits"]},
              {"SpotlightRefreshCount", data["SpotlightRefreshCount"]}}}};
}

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
    std::int64_t value = 0;
    for (const auto id : sold)
        value += inPool(id) ? playerRecord(static_cast<std::int32_t>(id))["Value"].get<std::int64_t>() / 100 : 0;
    removePlayers(call.record, sold);
    credit(call.record, "Club_Value", value);
    auto& data = userData(call.record);
    return {{"soldPlayers", sold},
            {"updatedClubValue", data["Club_Value"]},
            {"updatedTraining", {{"TrainingSlots", data["GVX_Training"]["TrainingSlots"]}}}};
}

} // namespace

void addMarketEndpoints(EndpointTable& table) {
    table["ExchangePlayers"] = {false, Access::User, true, exchangePlayers};
    table["GetSpotlightPlayers"] = {false, Access::User, true, spotlight};
    table["PurchasePlayerGVX"] = {false, Access::User, true, purchasePlayer};
    table["SellPlayersGVX"] = {false, Access::User, true, sellPlayers};
}

} // namespace backend

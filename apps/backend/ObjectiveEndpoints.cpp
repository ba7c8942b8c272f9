// The objective, draft and match-ready family: claiming a completed
// objective's reward, the draft's offers and purchase with draft points
// (the club value), the end-of-season player pick, the match-ready data
// after a match, and the offline match that the user starts and reports.
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "MatchResults.h"
#include "ObjectiveTracker.h"
#include "PlayerPool.h"
#include "RequestFields.h"
#include "RewardGrants.h"

#include <set>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::size_t kDraftOffers = 12;
constexpr std::int64_t kDraftCostPerLevel = 50;
constexpr std::int64_t kOfflineMatchLifetimeMs = 2LL * 3600 * 1000;

// Objective categories as the client numbers them: daily 0, seasonal 1, account 2.
const char* objectiveList(std::int64_t category) {
    switch (category) {
    case 0: return "ObjcetivesDaily";
    case 1: return "ObjectivesSeasonal";
    case 2: return "ObjectivesAccount";
    default: throw BadRequest("\"objectiveCategory\" must be 0 (daily), 1 (seasonal) or 2 (account)");
    }
}

const char* objectiveReplyMember(std::int64_t category) {
    return category == 0 ? "ObjectivesDaily" : category == 1 ? "ObjectivesSeasonal" : "ObjectivesAccount";
}

// An objective is written with the account document's own members:
// "complete" once its task is done, "claimed" once paid, and a "Reward"
// whose "itemID" names its kind, as the client's reward records read it.
// The reward is paid by the reward grants in the claim's own transaction,
// with the "claimed" mark, so it is paid once.
json claimObjective(CallContext& call) {
    const auto id = intField(call.body, "objectiveId");
    const auto category = intField(call.body, "objectiveCategory");
    auto& list = userData(call.record)[objectiveList(category)];
    for (auto& objective : list) {
        if (objective.value("ID", std::int64_t{-1}) != id) continue;
        if (objective.value("claimed", false)) throw Refusal("this objective's reward has been claimed already");
        if (!objective.value("complete", false)) throw Refusal("this objective is not completed yet");
        const json& reward = objective.contains("Reward") ? objective["Reward"] : json(nullptr);
        if (!reward.is_object()) throw Refusal("this objective has no reward to claim");
        RewardTally tally;
        grantReward(call.record, reward, std::hash<std::string>{}(call.uid) ^ static_cast<std::uint64_t>(call.nowMs), tally);
        objective["claimed"] = true;
        json reply = tallyReply(call.record, tally);
        reply["updatedData"][objectiveReplyMember(category)] = json::array({objective});
        return reply;
    }
    throw Refusal("no such objective");
}

// The draft's offers of this user and season: fixed, so a purchase can be checked against them.
std::vector<std::int32_t> draftOffers(CallContext& call) {
    const auto season = userData(call.record).value("SeasonNumber", std::int64_t{0});
    return drawPlayers(json::object(), kDraftOffers, std::hash<std::string>{}(call.uid + "#draft#" + std::to_string(season)));
}

json draftPlayerData(CallContext& call) {
    json offers = json::object();
    for (const auto id : draftOffers(call)) offers[std::to_string(id)] = playerRecord(id);
    return {{"draftPlayerData", offers}};
}

json draftPurchase(CallContext& call) {
    const json& chosen = member(call.body, "purchasedPlayers");
    if (!chosen.is_object() || chosen.empty()) throw BadRequest("\"purchasedPlayers\" must name at least one player");
    const auto offers = draftOffers(call);
    const std::set<std::int32_t> offered(offers.begin(), offers.end());
    auto& players = playersOf(call.record);
    std::int64_t cost = 0;
    for (const auto& [key, level] : chosen.items()) {
        const std::int64_t id = intField(json{{"id", key}}, "id");
        if (!level.is_number_integer() || level.get<std::int64_t>() < 1 || level.get<std::int64_t>() > 10)
            throw BadRequest("a drafted player's level must be 1 to 10");
        if (!offered.count(static_cast<std::int32_t>(id))) throw Refusal("player " + key + " is not offered in the draft");
        if (players.contains(key)) throw Refusal("player " + key + " is owned already");
        cost += kDraftCostPerLevel * level.get<std::int64_t>();
    }
    charge(call.record, "Club_Value", cost);
    json added = json::object();
    for (const auto& [key, level] : chosen.items()) {
        added[key] = playerCard(std::stoi(key));
        players[key] = added[key];
    }
    return {{"updatedData", {{"Draft_Points", userData(call.record)["Club_Value"]}, {"GVX_Players", added}}}};
}

json addPlayerPick(CallContext& call) {
    const auto id = intField(call.body, "playerID");
    auto& season = userData(call.record)["EndOfSeasonData"];
    auto& picks = season["playerPicks"];
    if (!picks.is_array()) throw Refusal("no end-of-season pick is open");
    for (auto& pick : picks) {
        if (pick.value("PickedPlayerID", std::int64_t{-1}) != -1) continue;
        const json candidates = pick.value("Candidates", json::array());
        if (std::find(candidates.begin(), candidates.end(), json(id)) == candidates.end()) continue;
        if (playersOf(call.record).contains(std::to_string(id))) throw Refusal("this player is owned already");
        pick["PickedPlayerID"] = id;
        pick["Picked"] = true;
        const json card = playerCard(static_cast<std::int32_t>(id));
        playersOf(call.record)[std::to_string(id)] = card;
        return {{"data", {{"PlayerObject", card}, {"End_of_Season", season}}}};
    }
    throw Refusal("player " + std::to_string(id) + " is not offered in an open end-of-season pick");
}

// The day's objectives; the request has no path of its own and posts to the
// base address.
json dailyObjectives(CallContext& call) {
    return {{"data", {{"ObjectivesDaily", userData(call.record).value("ObjcetivesDaily", json::array())}}}};
}

json matchReady(CallContext& call) {
    intField(call.body, "callLoc");
    auto& data = userData(call.record);
    json reply = {{"updateMatchedRelatedData",
                   {{"updatedClub", data["GVX_Club"]},
                    {"updateDivision", data["GVX_Division"]},
                    {"updatedFixtures", data["GVX_LastFixtures"]},
                    {"updatedSeasonalData", data["SeasonalData"]},
                    {"updatedTacticsPlayers", json::array()}}},
                  {"GVX_Clan", data["UserClanData"]}};
    // What the last match earned, as the backend granted it: handed over
    // once, for the post-match reward modal.
    if (const auto kept = call.record.find(kLastMatchRewards); kept != call.record.end()) {
        reply["matchRewards"] = *kept;
        call.record.erase(kept);
    }
    // The objectives the matches since the last ask moved on, once.
    if (const auto moved = call.record.find(kLastMatchObjectives); moved != call.record.end()) {
        if (moved->is_object())
            for (const auto& [member, objectives] : moved->items()) reply["updateMatchedRelatedData"][member] = objectives;
        call.record.erase(moved);
    }
    return reply;
}

// A "simulated" match (the developer tester's made-up results, no match
// played) is open to test accounts only.
json startOfflineMatch(CallContext& call) {
    const json simulated = call.body.value("simulated", json(false));
    if (!simulated.is_boolean()) throw Refusal("simulated must be true or false");
    if (simulated.get<bool>() && !call.testAccount)
        throw Refusal("simulated results are accepted for test accounts only");
    const std::string id = randomHex(12);
    call.record["OfflineMatch"] = {{"matchId", id}, {"startedMs", call.nowMs}};
    return {{"matchId", id}};
}

json offlineResult(CallContext& call) {
    const std::string id = textField(call.body, "matchId");
    const auto homeGoals = intField(call.body, "homeGoals");
    const auto awayGoals = intField(call.body, "awayGoals");
    const std::string opponent = optionalText(call.body, "opponentName");
    const json open = call.record.value("OfflineMatch", json());
    if (!open.is_object() || open.value("matchId", std::string()) != id)
        throw Refusal("no offline match with this ID is open for this user");
    if (call.nowMs - open.value("startedMs", std::int64_t{0}) > kOfflineMatchLifetimeMs)
        throw Refusal("this offline match started too long ago");
    MatchGrant granted;
    const json fixture = applyMatchResult(call.record, homeGoals, awayGoals, opponent, &granted);
    call.record.erase("OfflineMatch");
    auto& data = userData(call.record);
    json reply = {{"fixture", fixture},
                  {"updatedSeasonalData", data["SeasonalData"]},
                  {"updateDivision", data["GVX_Division"]},
                  {"updatedBattlePass", data["GVX_BattlePass"]},
                  {"balances", balances(call.record)}};
    if (!granted.divisionUpdate.is_null()) reply["divisionUpdate"] = granted.divisionUpdate;
    return reply;
}

} // namespace

void addObjectiveEndpoints(EndpointTable& table) {
    table[""] = {false, Access::User, false, dailyObjectives};
    table["ClaimCompletedObjective"] = {false, Access::User, true, claimObjective};
    table["SeasonalDraftFetchPlayerData"] = {false, Access::User, false, draftPlayerData};
    table["SeasonalDraftPurchasePlayers"] = {false, Access::User, true, draftPurchase};
    table["AddPlayerPick"] = {false, Access::User, true, addPlayerPick};
    table["GVXGetMatchReadyData"] = {false, Access::User, true, matchReady};
    table["StartOfflineMatch"] = {false, Access::User, true, startOfflineMatch};
    table["SubmitOfflineMatchResult"] = {false, Access::User, true, offlineResult};
}

} // namespace backend

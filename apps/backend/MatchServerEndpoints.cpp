// The server-role family, called only by the match server with its bearer
// token naming the match's home and away users: the two sides' match data
// before kick-off, substitutions, the result and a failed match. A match
// (the token's "matchId", else the token itself) ends once. In a match
// against the computer (the token says so and names the home user alone)
// the away side is the backend's computer club, which is no user: the
// result counts for the home user only. A clan friendly's result counts for
// no division: it settles the friendly's wager. The end's reply carries
// each user's rewards as settled, for the server to pass on to its client.
#include "ComputerClub.h"
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "FriendlyMatches.h"
#include "MatchResults.h"
#include "MatchRewards.h"
#include "MatchServerTokens.h"
#include "RequestFields.h"
#include "ObjectiveTracker.h"
#include "SeasonEnd.h"

#include <optional>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::int64_t kDivisionMatch = 0, kFriendlyMatch = 1;

bool computerMatch(const CallContext& call) { return againstComputer(call.claims); }

json matchTime(const CallContext& call) {
    return call.state.config.remoteConfig.value("MatchTime", json("3.0"));
}

// The club's name, or empty when the club holds none.
std::string nameOf(const json& club) {
    const auto name = club.is_object() ? club.find("Name") : club.end();
    return club.is_object() && name != club.end() && name->is_string() ? name->get<std::string>() : std::string();
}

json computerSide(const CallContext& call) {
    return {{"uid", ""}, {"isBot", true}, {"GVX_Club", {{"Name", kComputerClubName}}}, {"MatchTime", matchTime(call)}};
}

json side(CallContext& call, const std::string& uid) {
    auto record = call.state.loadRecord(uid);
    if (!record) throw Refusal("no account for user " + uid);
    // A user not seen since an earlier backend is shown in his division too.
    mendDivisionId(*record);
    auto& data = userData(*record);
    return {{"uid", uid},
            {"GVX_Club", data["GVX_Club"]},
            {"GVX_Tactics", data["GVX_Tactics"]},
            {"GVX_Players", data["GVX_Players"]},
            {"GVX_Division", data["GVX_Division"]},
            {"GVX_Facility", data["GVX_Facility"]},
            {"MatchTime", matchTime(call)}};
}

// The side as the match server reads it: the team record of the club, its
// formation and its line-up's cards in order (an empty place stays null).
json teamData(CallContext& call, const std::string& uid) {
    auto record = call.state.loadRecord(uid);
    if (!record) throw Refusal("no account for user " + uid);
    auto& data = userData(*record);
    const json& club = data["GVX_Club"];
    const json& tactics = data["GVX_Tactics"];
    const json& cards = data["GVX_Players"];
    json lineup = json::array();
    if (tactics.is_object() && tactics.contains("lineUp") && tactics["lineUp"].is_array())
        for (const auto& place : tactics["lineUp"]) {
            const std::string key = place.is_number_integer() ? std::to_string(place.get<std::int64_t>()) : "";
            lineup.push_back(cards.is_object() && cards.contains(key) ? cards[key] : json());
        }
    return {{"uid", uid},
            {"Name", nameOf(club)},
            {"isBot", false},
            {"Tactics", {{"FormationID", tactics.is_object() ? tactics.value("FormationID", 0) : 0}, {"Lineup", lineup}}}};
}

std::string matchOf(const CallContext& call) {
    const json& away = call.claims.contains("away") ? call.claims["away"] : json();
    return call.claims.value("matchId", call.claims.value("home", std::string()) + "/" +
                                            (away.is_string() ? away.get<std::string>() : std::string()) + "/" +
                                            std::to_string(call.claims.value("iat", std::int64_t{0})));
}

// A match's end is kept as a fact in the same transaction as the results
// it applied, so it stays ended across restarts.
std::string endedFact(const CallContext& call) { return "match-ended:" + matchOf(call); }

void checkOpen(const CallContext& call) {
    if (call.state.store->fact(endedFact(call))) throw Refusal("this match has ended already");
}

void markEnded(CallContext& call) {
    if (!call.state.store->keepFact(endedFact(call), std::to_string(call.nowMs)))
        throw Refusal("this match has ended already");
}

json preMatch(CallContext& call) {
    checkOpen(call);
    const std::string home = call.claims["home"];
    const bool isBot = optionalBool(call.body, "isBot", false);
    if (computerMatch(call)) {
        if (!isBot) throw Refusal("the token is for a match against the computer");
        return {{"home", side(call, home)},
                {"away", computerSide(call)},
                {"homeData", teamData(call, home)},
                {"awayData", computerTeamData(home)}};
    }
    const std::string away = call.claims["away"];
    return {{"home", side(call, home)},
            {"away", side(call, away)},
            {"homeData", teamData(call, home)},
            {"awayData", teamData(call, away)}};
}

json substitute(CallContext& call) {
    checkOpen(call);
    const std::string uid = textField(call.body, "uid");
    const bool plays = uid == call.claims["home"] || (!computerMatch(call) && uid == call.claims["away"]);
    if (uid.empty() || !plays) throw Refusal("this user does not play in this match");
    return json::object();
}

MatchGrant applySide(CallContext& call, const std::string& uid, std::int64_t goalsFor, std::int64_t goalsAgainst,
                     const std::string& opponent) {
    MatchGrant granted;
    auto record = call.state.loadRecordForUpdate(uid);
    if (!record) return granted;
    // The user's daily objectives are today's before the match counts.
    renewObjectives(*record, call.nowMs);
    applyMatchResult(*record, goalsFor, goalsAgainst, opponent, &granted);
    call.state.saveRecord(uid, *record);
    return granted;
}

std::string clubName(CallContext& call, const std::string& uid) {
    auto record = call.state.loadRecord(uid);
    return record ? nameOf(userData(*record)["GVX_Club"]) : std::string();
}

std::int64_t cashOf(CallContext& call, const std::string& uid) {
    auto record = call.state.loadRecord(uid);
    return record ? userData(*record).value("GVX_Cash", std::int64_t{0}) : 0;
}

// The reply the match server passes on: each user's rewards as settled.
json settled(CallContext& call, const MatchGrant& home, const std::optional<MatchGrant>& away) {
    markEnded(call);
    json rewards = {{"homeRewards", matchRewards(home)}};
    if (away) rewards["awayRewards"] = matchRewards(*away);
    return {{"resultData", rewards}};
}

// Whether a side of the end-of-match body left the match for good.
bool quit(const json& body, const char* side) {
    const json* data = body.contains(side) && body[side].is_object() ? &body[side] : nullptr;
    return data && data->contains("disconnected") && (*data)["disconnected"].is_boolean() &&
           (*data)["disconnected"].get<bool>();
}

// The quitter rule: a user who left the match and did not come back loses
// it. When exactly one side quit and the side that stayed does not lead,
// the match counts as a win of kForfeitGoals to 0 for the side that stayed;
// a lead it had stands as played.
constexpr std::int64_t kForfeitGoals = 3;

void applyQuitterRule(const json& body, bool againstTheComputer, std::int64_t& homeGoals, std::int64_t& awayGoals) {
    const bool homeQuit = quit(body, "homeData");
    const bool awayQuit = !againstTheComputer && quit(body, "awayData");
    if (homeQuit == awayQuit) return;
    std::int64_t& stayed = homeQuit ? awayGoals : homeGoals;
    std::int64_t& left = homeQuit ? homeGoals : awayGoals;
    if (stayed > left) return;
    stayed = kForfeitGoals;
    left = 0;
}

json matchEnd(CallContext& call) {
    checkOpen(call);
    auto homeGoals = intField(call.body, "homeGoals");
    auto awayGoals = intField(call.body, "awayGoals");
    if (homeGoals < 0 || awayGoals < 0 || homeGoals > kMostGoals || awayGoals > kMostGoals)
        throw BadRequest("goals must be 0 to " + std::to_string(kMostGoals));
    applyQuitterRule(call.body, computerMatch(call), homeGoals, awayGoals);
    const std::string home = call.claims["home"];
    if (computerMatch(call)) return settled(call, applySide(call, home, homeGoals, awayGoals, kComputerClubName), {});
    const std::string away = call.claims["away"];
    // A clan friendly counts for no division: it settles the friendly's
    // wager on this score, and the stakes paid out are each side's cash.
    // The server's "matchType" is taken only for a friendly the matchmaker
    // paired onto this match's game session; any other match counts as a
    // division match.
    if (optionalInt(call.body, "matchType").value_or(kDivisionMatch) == kFriendlyMatch) {
        const std::int64_t homeCash = cashOf(call, home), awayCash = cashOf(call, away);
        if (settleFriendlyOnServer(call, call.claims.value("matchId", std::string()), home, away, homeGoals,
                                   awayGoals))
            return settled(call, MatchGrant{cashOf(call, home) - homeCash, {}},
                           MatchGrant{cashOf(call, away) - awayCash, {}});
    }
    const std::string homeName = clubName(call, home), awayName = clubName(call, away);
    const MatchGrant homeGrant = applySide(call, home, homeGoals, awayGoals, awayName);
    return settled(call, homeGrant, applySide(call, away, awayGoals, homeGoals, homeName));
}

json matchFailure(CallContext& call) {
    checkOpen(call);
    optionalText(call.body, "reason");
    // A failed clan friendly's stakes go back to its players.
    if (!computerMatch(call))
        returnFriendlyStakes(call, call.claims.value("matchId", std::string()), call.claims["home"],
                             call.claims["away"]);
    markEnded(call);
    return json::object();
}

} // namespace

void addMatchServerEndpoints(EndpointTable& table) {
    table["GVXPreMatch"] = {false, Access::MatchServer, false, preMatch};
    table["GVXMatchSubstitute"] = {false, Access::MatchServer, false, substitute};
    table["GVXMatchEnd"] = {false, Access::MatchServer, false, matchEnd};
    table["GVXMatchFailure"] = {false, Access::MatchServer, false, matchFailure};
}

} // namespace backend

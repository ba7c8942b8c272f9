/*
 * Applies one final score to one side's customer record in memory; loading the record and saving
 * it are the caller's part. applyMatchResult fills a MatchGrant step by step while it changes the
 * record, and that one grant feeds both the caller's copy and the rewards stored in the record.
 * Each call counts a match, so the caller must see to it that a match is applied once per side.
 */
#include "MatchResults.h"

#include "Catalogue.h"
#include "CustomerRecord.h"
#include "MatchRewards.h"
#include "ObjectiveTracker.h"
#include "SeasonEnd.h"
#include "SeasonPassLadder.h"

#include <algorithm>

namespace backend {
namespace {

// A missing key counts from 0. The object itself must already be a JSON object, because value()
// throws on any other type, null included.
void add(nlohmann::json& object, const char* key, std::int64_t amount) {
    object[key] = object.value(key, std::int64_t{0}) + amount;
}

// A won match brings a match pack: into the first free timed slot, or into
// the extra slot when all four are taken (a pack waiting there is replaced).
std::optional<MatchGrant::Pack> addMatchPack(nlohmann::json& record) {
    const auto pack = findPack(kMatchPackId);
    if (!pack) return std::nullopt;
    auto& data = userData(record);
    auto& slots = data["TimedPacks"];
    if (!slots.is_object()) slots = nlohmann::json::object();
    for (int slot = 0; slot < 4; ++slot) {
        const std::string key = std::to_string(slot);
        // Slots are the keys "0" to "3", and a slot is free only when its key is absent; a key
        // holding null still counts as taken.
        if (!slots.contains(key)) {
            slots[key] = {{"PackID", fullPackId(*pack)}, {"PackOpenTime", 0}};
            return MatchGrant::Pack{fullPackId(*pack), true};
        }
    }
    data["ExtraSlotPack"] = {{"PackID", pack->id}, {"ExpirationTime", 0}};
    return MatchGrant::Pack{fullPackId(*pack), false};
}

} // namespace

nlohmann::json applyMatchResult(nlohmann::json& record, std::int64_t goalsFor, std::int64_t goalsAgainst,
                                const std::string& opponentName, MatchGrant* granted) {
    // Checked before the record is touched, so a refused score leaves it unchanged.
    if (goalsFor < 0 || goalsAgainst < 0 || goalsFor > kMostGoals || goalsAgainst > kMostGoals)
        throw BadRequest("goals must be 0 to " + std::to_string(kMostGoals));
    auto& data = userData(record);
    const std::int64_t result = goalsFor > goalsAgainst    ? kResultWin
                                : goalsFor == goalsAgainst ? kResultDraw
                                                           : kResultLose;
    const char* tally = goalsFor > goalsAgainst ? "Wins" : goalsFor == goalsAgainst ? "Draws" : "Losses";
    add(data["SeasonalData"], tally, 1);
    auto& division = data["GVX_Division"];
    add(division, tally, 1);
    add(division, "GamesPlayed", 1);
    add(division, "TotalPoints", goalsFor > goalsAgainst ? 3 : goalsFor == goalsAgainst ? 1 : 0);
    // The club's running totals follow every result as well.
    auto& club = data["GVX_Club"];
    if (club.is_object()) {
        add(club, goalsFor > goalsAgainst ? "TotalWins" : goalsFor == goalsAgainst ? "TotalDraws" : "TotalLosses", 1);
        add(club, "TotalGoals", goalsFor);
        add(club, "TotalGoalsConceded", goalsAgainst);
    }
    const nlohmann::json fixture = {
        {"opponentName", opponentName}, {"Result", result}, {"goalsScored", goalsFor}, {"goalsConceded", goalsAgainst}};
    auto& fixtures = data["GVX_LastFixtures"];
    if (!fixtures.is_array()) fixtures = nlohmann::json::array();
    // The newest fixture goes last, so trimming from the front drops the oldest: a sixth entry
    // pushes out the first.
    fixtures.push_back(fixture);
    while (fixtures.size() > 5) fixtures.erase(fixtures.begin());
    MatchGrant grant;
    grant.cash = goalsFor > goalsAgainst ? kWinCash : goalsFor == goalsAgainst ? kDrawCash : kLossCash;
    credit(record, "GVX_Cash", grant.cash);
    grant.playXp = kPlayXp;
    grant.resultXp = goalsFor > goalsAgainst ? kWinXp : goalsFor == goalsAgainst ? kDrawXp : 0;
    grant.cleanSheetXp = goalsAgainst == 0 ? kCleanSheetXp : 0;
    // Goals beyond kMostXpGoals earn nothing more: a 6-0 win gives 50 + 50 + 20 + 10 * 5 = 170 XP,
    // a 1-1 draw 50 + 25 + 0 + 10 = 85.
    grant.goalXp = kGoalXp * std::min(goalsFor, kMostXpGoals);
    RewardTally paid;
    grant.levelsGained = addSeasonPassXp(record, grant.xp(),
                                         std::hash<std::string>{}(opponentName) ^ static_cast<std::uint64_t>(grant.xp()), paid)
                             .levelsGained;
    if (goalsFor > goalsAgainst) grant.pack = addMatchPack(record);
    countMatchForObjectives(record, goalsFor, goalsAgainst);
    // Must follow the division tallies above, so that this match's points and game are already in
    // the table when the season's end is decided.
    grant.divisionUpdate = endDivisionSeasonIfPlayed(record);
    if (granted) *granted = grant;
    // Kept for the user's client until it asks for the match-ready data,
    // which shows the user what this match earned.
    record[kLastMatchRewards] = matchRewards(grant);
    return fixture;
}

} // namespace backend

/*
 * Answers season statistics by line-up number and gathers a finished match's per-player counters
 * by player id. Season requests turn the number into an id through the event manager and then ask
 * the match-day context. OnMatchEnd reads the event manager's counters, so it has to run while
 * that manager still holds them.
 */
#include "match/stats/GlobalStats.h"

#include "match/day/MatchdayContext.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace stats {

namespace {
thread_local std::unique_ptr<GlobalStats> store;
thread_local bool disableStats = false;

// The player id of a line-up number; none for a number the squad lacks.
std::optional<int> PlayerID(int lineupNum, ME::TeamID team) {
    try {
        return MatchEventManager::Instance().ConvertLineupToPlayerID(lineupNum, team);
    } catch (const std::out_of_range& e) {
        // An unknown number is logged and becomes no id, so the season getters answer 0 instead of
        // throwing.
        Debug::LogError(std::string("GlobalStats: ") + e.what());
        return std::nullopt;
    }
}
}  // namespace

GlobalStats& GlobalStats::Instance() {
    if (!store) store = std::make_unique<GlobalStats>();
    return *store;
}

bool& GlobalStats::DisableStats() { return disableStats; }

void GlobalStats::OnMatchEnd() {
    // Cleared before the switch is tested, so a disabled store does not keep an earlier match's
    // records.
    statsFromMatch.clear();
    if (disableStats) return;
    MatchEventManager& manager = MatchEventManager::Instance();
    for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY}) {
        TeamEventData* counters = manager.GetEventData(side);
        // The manager makes its counters when the first event is added, so a match without events
        // has none.
        if (!counters) continue;
        for (const StatsFromMatch& record : counters->GetStatsFromMatch(side)) {
            // Both sides share one map, so an id found in both squads, or twice in one, throws
            // here.
            if (!statsFromMatch.emplace(record.playerID, record).second)
                throw std::logic_error("GlobalStats::OnMatchEnd: player id " + std::to_string(record.playerID) +
                                       " stored twice");
        }
    }
    hasFromCurrentMatch = true;
}

int GlobalStats::GetStatForPlayerForCurrentSeason(int lineupNum, ME::TeamID team, int type) {
    const std::optional<int> id = PlayerID(lineupNum, team);
    if (!id) return 0;
    return ME::MatchdayContext::instance().ExecutePlayerStatHandler(*id, type);
}

int GlobalStats::GetStatAverageForPlayerForCurrentSeason(int lineupNum, ME::TeamID team, int type) {
    const std::optional<int> id = PlayerID(lineupNum, team);
    if (!id) return 0;
    return ME::MatchdayContext::instance().ExecutePlayerStatAverageHandler(*id, type);
}

std::vector<IntPair> GlobalStats::GetPlayerPositionInTeamOnStat(int, ME::TeamID team, int type) {
    std::vector<IntPair> pairs;
    ME::cMatch* match = StatsMatch::Match();
    ME::cTeam* side = match ? match->team(team) : nullptr;
    if (!side) return pairs;
    for (const auto& entry : side->playerCache) pairs.push_back({entry.first, GetStatForPlayerForCurrentSeason(entry.first, team, type)});
    // Sorting upwards and then reversing puts the highest value first and turns the order of equal
    // values round: players 1, 2 and 3 with values 3, 5 and 3 come out as 2, 3, 1.
    std::stable_sort(pairs.begin(), pairs.end(), [](const IntPair& a, const IntPair& b) { return a.value < b.value; });
    std::reverse(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace stats

#pragma once
// The season statistics store: a player's season values come from the app
// through the match-day player-stat callback; at the end of a match the
// store can also collect the match's per-player counters keyed by player id.
#include "match/stats/StatsFromMatch.h"
#include "me/geometry/meConst.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace stats {

struct IntPair {
    int key = 0;
    int value = 0;
};

class GlobalStats {
public:
    std::map<int, StatsFromMatch> preMatchStats;
    std::map<int, StatsFromMatch> statsFromMatch;
    std::vector<int> idsInMatch;
    bool hasFromCurrentMatch = false;

    static GlobalStats& Instance();
    // Whether the memory option that turns the end-of-match store off is set.
    static bool& DisableStats();

    void OnMatchStart() { hasFromCurrentMatch = false; }
    void OnMatchEnd();
    // The app's season value; a request with no callback registered is
    // logged and answered 0.
    int GetStatForPlayerForCurrentSeason(int lineupNum, ME::TeamID team, int type);
    int GetStatAverageForPlayerForCurrentSeason(int lineupNum, ME::TeamID team, int type);
    std::vector<IntPair> GetPlayerPositionInTeamOnStat(int lineupNum, ME::TeamID team, int type);
};

}  // namespace stats

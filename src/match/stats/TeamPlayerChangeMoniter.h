#pragma once
// Notices players who newly appear on the pitch for either side (substitutes)
// and tells its listeners, so that the team counters and the position
// recorder know them before they act. The first check only learns the
// line-ups then on the pitch; a number once seen stays seen for the match.
#include "me/geometry/meConst.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace stats {

class TeamPlayerChangeMoniter {
public:
    using TeamChange = std::function<void(ME::TeamID, int)>;

    // The current match's monitor, made on first use; Reset() starts afresh.
    static TeamPlayerChangeMoniter& Instance();
    static void Reset();

    // Listeners of newly seen players; each is kept under a key so that it
    // can be removed again.
    void AddTeamChangeListener(const void* key, TeamChange listener);
    void RemoveTeamChangeListener(const void* key);
    std::function<void()> onHomeTeamChange, onAwayTeamChange;

    void PerformTeamCompositionChangeCheck();

    std::set<int> homeLastChange, awayLastChange;
    bool init = false;

private:
    std::vector<std::pair<const void*, TeamChange>> onTeamChange;
};

}  // namespace stats

#pragma once
// What the goal-scorer pop-up needs to know of the running match: the
// fixture's clubs (name and nameplate), a player's goals in this match, the
// time of the last goal, the match clock, whether a replay or highlight is
// showing, which side the user manages and the opponent's line-up. The match
// installs these; without a match the defaults know no clubs and no goals,
// and the clock stands past every goal, so a pop-up hides at once.
#include "app/players/Player.h"
#include "me/geometry/meConst.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct MatchScoreFacts {
    struct Club {
        std::string Name;
        std::int32_t bannerID = 1;
    };
    // The club of the fixture's home or away side; none when no fixture.
    static inline std::function<std::optional<Club>(ME::TeamID)> TeamOf = [](ME::TeamID) -> std::optional<Club> {
        return std::nullopt;
    };
    // The scorer entries the team's statistics hold for the player number.
    static inline std::function<int(ME::TeamID, std::int32_t playerNumber)> GoalsOf = [](ME::TeamID, std::int32_t) {
        return 0;
    };
    // The simulation time of the last goal in the match's list of goals.
    static inline std::function<std::optional<float>()> LastGoalTime = []() -> std::optional<float> {
        return std::nullopt;
    };
    static inline std::function<float()> MatchClock = [] { return std::numeric_limits<float>::infinity(); };
    static inline std::function<bool()> ReplayOrHighlight = [] { return false; };
    static inline std::function<ME::TeamID()> ManagedTeam = [] { return ME::TeamID::HOME; };
    static inline std::function<std::vector<Player>()> OpponentLineup = [] { return std::vector<Player>{}; };

    // Back to the defaults (no match).
    static void Reset();
};

}  // namespace GVX

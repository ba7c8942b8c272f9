#pragma once
// Who a goal is credited to: the side it counts for, the scorer, the
// assist and whether it was an own goal. The engine's live update records
// a goal so when it takes the goal's state in, which on a match that keeps
// its history comes a minute of generation after the state was made; what
// presents the goal as the viewer reaches it (the score on display, the
// event list) asks the same rule through the match (`cMatch::goalAttribution`)
// rather than wait for the record or repeat the rule.
#include "me/flow/cPlayerID.h"
#include "me/geometry/meConst.h"

#include <functional>
#include <optional>

namespace ME {

class cState;

struct GoalAttribution {
    static constexpr int OWN_GOAL = 4;

    TeamID credited = TeamID::HOME;  // the side the goal counts for
    cPlayerID scorer{0, TeamID::UNDEFINED};
    cPlayerID assist{0, TeamID::UNDEFINED};
    int goalType = 0;  // the shot's type, or OWN_GOAL

    bool ownGoal() const { return goalType == OWN_GOAL; }

    // The rule, for a goal state as the play made it: its "players" (the
    // player reported as the scorer, the other player involved) and its
    // "shotInfo", the ball's x at the state's time and the sides' goal
    // directions in the state. The goal counts for the side whose attacking
    // end holds the ball; a scorer of neither side is replaced by
    // `standIn(credited)` (a player number of that side), who also takes the
    // assist. A goal state without its two players, or without the team
    // states the rule reads, is an error of the state (std::out_of_range,
    // std::logic_error).
    static GoalAttribution Decide(const cState& goal, float ballX, const std::function<int(TeamID)>& standIn);
    // As the live update wrote it into a state it has taken in (the scorer
    // and assist in "players", the type in "goalType"); none if they are
    // not there.
    static std::optional<GoalAttribution> Recorded(const cState& goal);
};

}  // namespace ME

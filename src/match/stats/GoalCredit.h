#pragma once
// Who a goal is credited to: from the engine's two players of a goal state
// (the scorer as the engine reports it and the other player involved), the
// side whose attacking end holds the ball, and the goal type, decide the
// scorer, the assist and whether it was an own goal (type 4). Both builders
// of recorded goals use it, and write the result back into the state.
#include "me/geometry/meConst.h"

namespace ME {
class cState;
}

namespace stats {

struct GoalCredit {
    static constexpr int OWN_GOAL = 4;

    ME::TeamID scorerTeam = ME::TeamID::HOME;
    int scorer = 0;
    ME::TeamID assistTeam = ME::TeamID::UNDEFINED;
    int assister = 0;
    int goalType = 0;

    bool OwnGoal() const { return goalType == OWN_GOAL; }
    bool HasAssist() const { return assistTeam != ME::TeamID::UNDEFINED; }

    // attacking: the side whose attacking direction points at the end where
    // the ball is.
    static GoalCredit Decide(ME::TeamID firstTeam, int firstNumber, ME::TeamID secondTeam, int secondNumber,
                             ME::TeamID attacking, int goalType);
    // Reads "players" and "shotInfo" of the goal state, with the ball's x at
    // the state's time and the home side's goal direction in that state.
    // A goal state without a usable "players" entry is an error of the state
    // stream (std::out_of_range).
    static GoalCredit OfState(const ME::cState& state, float ballX);
    // Writes the credit back: "players" becomes (scorer, assister), "goalType" is set.
    void WriteBack(ME::cState& state) const;
    // Records the goal of a goal state with the event manager (and, for a
    // goal straight from a shot, its shot on target first, as the match's
    // own statistics count it), with the running match's ball at the state's
    // time, and writes the credit back.
    static void RecordGoal(ME::cState& state);
};

}  // namespace stats

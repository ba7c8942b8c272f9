/*
 * Works out who a goal belongs to, in two ways. Decide applies the rule to a fresh goal state,
 * from the ball's x, the sides' goal directions and the two reported players; Recorded reads back
 * a result already written into the state. Both take the players from the state's information map
 * through playersOf, but Decide throws when they are missing, while Recorded answers with none.
 */
#include "me/flow/GoalAttribution.h"

#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/team/cTeamState.h"

#include <stdexcept>
#include <variant>
#include <vector>

namespace ME {

namespace {

bool isSide(TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; }

// Anything that is not HOME, UNDEFINED included, gives HOME.
TeamID other(TeamID t) { return t == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }

int goalDirectionIn(const cState& goal, TeamID side) {
    auto it = goal.teams.find(side);
    if (it == goal.teams.end() || !it->second)
        throw std::logic_error("GoalAttribution: the goal state holds no team state for a side");
    return it->second->goalDirection;
}

const std::vector<cPlayerID>* playersOf(const cState& goal) {
    const cStateInfo* info = goal.engineStateInfo.get();
    const InfoValue* v = info ? info->find("players") : nullptr;
    return v ? std::get_if<std::vector<cPlayerID>>(v) : nullptr;
}

}  // namespace

GoalAttribution GoalAttribution::Decide(const cState& goal, float ballX, const std::function<int(TeamID)>& standIn) {
    const cStateInfo* info = goal.engineStateInfo.get();
    if (!info) throw std::out_of_range("GoalAttribution: a goal state has no information");
    const std::vector<cPlayerID>* players = playersOf(goal);
    if (!players || players->size() < 2)
        throw std::out_of_range("GoalAttribution: a goal state has no \"players\" list of two players");
    const cPlayerID p0 = (*players)[0];
    const cPlayerID p1 = (*players)[1];
    const int shotType = info->tryInt("shotInfo").value_or(0);

    GoalAttribution a;
    // The sign of x times the home direction picks the side: with direction 1, x = 50 gives HOME
    // and x = -50 gives AWAY. A product of exactly 0 counts for HOME.
    a.credited = ballX * static_cast<float>(goalDirectionIn(goal, TeamID::HOME)) < 0.0f ? TeamID::AWAY : TeamID::HOME;
    a.scorer = p0;
    a.assist = p1;
    a.goalType = shotType;
    if (p0.team == a.credited) {
        // The last touch was the credited side's: as reported.
    } else if (p0.playerNum == 1) {
        // The conceding keeper touched it last: the other player scored,
        // unassisted (an own goal if he is of the conceding side too).
        a.scorer = p1;
        // Number 0 of team UNDEFINED stands for no assist.
        a.assist = cPlayerID(0, TeamID::UNDEFINED);
        a.goalType = p1.team == a.credited ? shotType : OWN_GOAL;
    } else if (p1.team == a.credited) {
        // A touch of the conceding side after the attacker's: into his own
        // goal when the ball is at his side's end.
        const bool towardOwnGoal =
            ballX * static_cast<float>(goalDirectionIn(goal, isSide(p0.team) ? p0.team : TeamID::HOME)) < 0.0f;
        if (towardOwnGoal) {
            a.goalType = OWN_GOAL;
        } else {
            a.scorer = p1;
            a.assist = cPlayerID(0, TeamID::UNDEFINED);
        }
    } else {
        // Neither player is of the credited side and the first is not the keeper, so the goal
        // stays with him as an own goal.
        a.goalType = OWN_GOAL;
    }
    if (!isSide(a.scorer.team)) {
        a.scorer = cPlayerID(standIn(a.credited), a.credited);
        a.assist = a.scorer;
    }
    return a;
}

std::optional<GoalAttribution> GoalAttribution::Recorded(const cState& goal) {
    const std::vector<cPlayerID>* players = playersOf(goal);
    if (!players || players->size() < 2) return std::nullopt;
    GoalAttribution a;
    a.scorer = (*players)[0];
    a.assist = (*players)[1];
    // The information map needs no test here, since the players were found in it. A missing
    // "goalType" reads as 0, which credits the scorer's own side.
    a.goalType = goal.engineStateInfo->tryInt("goalType").value_or(0);
    // The credited side is not stored but derived: a HOME scorer with type 4 (OWN_GOAL) credits
    // AWAY, with any other type HOME.
    a.credited = a.ownGoal() ? other(a.scorer.team) : a.scorer.team;
    return a;
}

}  // namespace ME

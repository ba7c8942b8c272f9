/*
 * Moves one half of the crowd by at most one step of its cycle per call, from the ball's squared
 * distance to the goal its side attacks and from the state on display. Each half keeps its own
 * action between calls, but the distance and relative position are shared, so their getters answer
 * for the half updated last.
 */
#include "match/scene/MatchCrowd.h"

#include "match/scene/SceneInfoReading.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/team/cTeamState.h"

namespace ME {

namespace {
// Falls back to +1 for home and -1 otherwise when the state, the team or a non-zero direction is
// missing.
int GoalDirectionOf(const cState* shown, TeamID side) {
    if (!shown) return side == TeamID::HOME ? 1 : -1;
    auto it = shown->teams.find(side);
    if (it == shown->teams.end() || !it->second || it->second->goalDirection == 0) return side == TeamID::HOME ? 1 : -1;
    return it->second->goalDirection;
}
}  // namespace

void MatchCrowd::UpdateCrowdTeam(Half half, TeamID you, TeamID opp, const cMatch& match, const cState* shown,
                                 float ballX, float ballY, bool ballFree) {
    Action& action = actions_[static_cast<std::size_t>(half)];
    const int youDirection = GoalDirectionOf(shown, you);
    ballRelativePosition_ = ballX * static_cast<float>(youDirection);
    // The goal `you` attacks: the one at the other side's direction index.
    const int oppIndex = GoalDirectionOf(shown, opp) > 0 ? 0 : 1;
    float goalX = youDirection > 0 ? 52.5f : -52.5f, goalY = 0.0f;
    if (match.soccerEngine && match.soccerEngine->places)
        if (const Ref<v3d>& g = match.soccerEngine->places->goal[static_cast<std::size_t>(oppIndex)]) {
            goalX = g->vx;
            goalY = g->vy;
        }
    // Squared metres, like the radii: with the goal at (52.5, 0), a ball at (20, 0) gives 1056.25
    // and can raise a half, (15, 0) gives 1406.25 and changes nothing, (13, 0) gives 1560.25 and
    // seats it.
    const float d2 = (ballX - goalX) * (ballX - goalX) + (ballY - goalY) * (ballY - goalY);
    ballDistanceToGoal_ = d2;
    const int state = shown ? shown->engineState : 0;
    switch (action) {
        case Action::SITTING:
            if (d2 < CROWD_STAND_RADIUS && !ballFree && shown && shown->teamInPlay == you) action = Action::STANDING;
            break;
        case Action::STANDING:
            if (d2 > CROWD_SIT_RADIUS) action = Action::SITTING;
            // Tested after the distance, so a goal overrides sitting down; with no scorer found,
            // the distance's result stands.
            if (state == engineStates::GOAL)
                if (std::optional<cPlayerID> scorer = sceneinfo::FirstPlayer(shown->engineStateInfo.get(), "players"))
                    action = scorer->team == you ? Action::CHEERING : Action::DISAPPOINTED;
            break;
        case Action::CHEERING:
        case Action::DISAPPOINTED:
            if (state != engineStates::GOAL) action = Action::SITTING;
            break;
    }
}

}  // namespace ME

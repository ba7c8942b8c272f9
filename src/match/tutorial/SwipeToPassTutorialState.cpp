/*
 * Decides when the swipe-pass step applies and draws its guide. GetPositionsForFakeInput supplies
 * the start and end of the swipe, and DrawWorldUI feeds them to the controller's curve and finger
 * animation. An empty list means that something needed is not there yet, and nothing is drawn.
 */
#include "match/tutorial/SwipeToPassTutorialState.h"

#include "match/tutorial/MatchTutorialController.h"
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionPause.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <utility>

SwipeToPassTutorialState::SwipeToPassTutorialState(int toPassTo, ME::TeamID team, int engineState,
                                                   TutorialStateMessage message, int passingPlayer,
                                                   Vector3 posOverride)
    : TutorialState(engineState, std::move(message)), PlayerToTarget(toPassTo), TeamOfPlayer(team) {
    PlayerOnBall = passingPlayer;
    // Zero is the marker for no fixed target, so the exact origin cannot be used as one.
    if (!(posOverride.x == 0.0f && posOverride.y == 0.0f && posOverride.z == 0.0f)) {
        overridePos = posOverride;
        overrideEnd = true;
    }
    positionsForLine.clear();
}

bool SwipeToPassTutorialState::ShouldDisplayState() {
    const ME::cMatch* m = Match();
    const int passer = TutorialPlayerNumber(PlayerOnBall);
    // The base test must come first: it proves that a match exists before m is dereferenced.
    return TutorialState::ShouldDisplayState() && passer >= 0 && m->playerOnBall == passer &&
           m->nextPlayerOnBall == passer && IsInInteraction();
}

Vector3 SwipeToPassTutorialState::ShortOfTarget(const Vector3& ballSpot, const Vector3& target) {
    // With the ball at (0, 0, 0) and the player at (0, 0, 20), the guide ends at (0, 0, 12).
    return target - (target - ballSpot).normalized() * 8.0f;
}

std::vector<Vector3> SwipeToPassTutorialState::GetPositionsForFakeInput() {
    const ME::InteractionPause* pause = Interaction();
    if (!pause || !pause->position) return {};
    const Vector3 start = ScenePoint(*pause->position);
    // A fixed target needs no match or player lookup, only the pause's ball spot.
    if (overrideEnd) return {start, overridePos};
    ME::cMatch* m = Match();
    if (!m) return {};
    const auto side = m->teams.find(TeamInPlay);
    if (side == m->teams.end() || !side->second) return {};
    const auto player = side->second->players.find(TutorialPlayerNumber(PlayerToTarget));
    if (player == side->second->players.end() || !player->second) return {};
    return {start, ShortOfTarget(start, ScenePoint(*player->second->getPosition(0.0f)))};
}

void SwipeToPassTutorialState::DrawWorldUI() {
    const std::vector<Vector3> points = GetPositionsForFakeInput();
    if (points.size() < 2) return;
    MatchTutorialController& controller = *MatchTutorialController::Instance();
    controller.RenderCurveTest(points[0], points[1]);
    if (overrideEnd) controller.SetZoneMarker(overridePos, Vector3{3.25f, 3.25f, 3.25f});
    controller.UpdateFakeInputLerp(1);
}

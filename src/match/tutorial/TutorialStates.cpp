/*
 * Implements each step kind's test and guide on top of the base lookups. The tests read the match,
 * the pause and the controller's flags; the drawing methods pass points to the controller, which
 * animates the finger, curve and zone marker. Steps also hand over through those flags: closing a
 * scored step sets HasClosedGoalState, which the end step's test requires.
 */
#include "match/tutorial/TutorialStates.h"

#include "match/tutorial/MatchTutorialController.h"
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionPause.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Time.h"

#include <utility>

namespace {

MatchTutorialController& controller() { return *MatchTutorialController::Instance(); }

// The match's next player on the ball is the drill's tutorial player `index`.
bool nextOnBallIs(int index) {
    const ME::cMatch* m = TutorialState::Match();
    const int number = TutorialState::TutorialPlayerNumber(index);
    // The number check keeps a missing tutorial player, reported as -1, from matching a negative
    // nextPlayerOnBall.
    return m && number >= 0 && m->nextPlayerOnBall == number;
}

// An interaction pause the user has not yet answered.
bool pauseAwaitingInput() {
    const ME::InteractionPause* pause = TutorialState::Interaction();
    return pause && !pause->interacted;
}

}  // namespace

// ---- welcome ----

bool IntroTutorialState::ShouldDisplayState() { return !controller().shownIntro; }

void IntroTutorialState::DisplayMessage() {
    TutorialState::DisplayMessage();
    // Time adds up only on frames that display this step. Once the total passes 2 seconds the flag
    // is set and the step's own test stops holding.
    timer += Time::deltaTime();
    if (timer > 2.0f) controller().shownIntro = true;
}

void IntroTutorialState::OnClose() { controller().shownIntro = true; }

// ---- tap to pass ----

TapToPassTutorialState::TapToPassTutorialState(int playerToTarget, ME::TeamID teamOfPlayer, int engineState,
                                               TutorialStateMessage message, int playerOnBall)
    : TutorialState(engineState, std::move(message)), PlayerToTarget(playerToTarget), TeamOfPlayer(teamOfPlayer) {
    // PlayerOnBall belongs to the base class, so it cannot be set in the initialiser list.
    PlayerOnBall = playerOnBall;
}

bool TapToPassTutorialState::ShouldDisplayState() {
    // The last condition retires the step as soon as the pass target is next on the ball, even if
    // the engine state has not changed yet.
    return EngineState() == StateEngineState && IsInInteraction() && nextOnBallIs(PlayerOnBall) &&
           !nextOnBallIs(PlayerToTarget);
}

std::vector<Vector3> TapToPassTutorialState::GetPositionsForFakeInput() {
    const ME::InteractionPause* pause = Interaction();
    ME::cMatch* m = Match();
    if (!pause || !pause->position || !m) return {};
    // When the target cannot be found the list holds the ball spot alone, which is why DrawWorldUI
    // asks for two points before using points[1].
    std::vector<Vector3> out{ScenePoint(*pause->position)};
    const int number = TutorialPlayerNumber(PlayerToTarget);
    const auto side = m->teams.find(ME::TeamID::HOME);
    if (side == m->teams.end() || !side->second) return out;
    const auto player = side->second->players.find(number);
    if (player != side->second->players.end() && player->second)
        out.push_back(ScenePoint(*player->second->getPosition(0.0f)));
    return out;
}

void TapToPassTutorialState::DrawWorldUI() {
    const std::vector<Vector3> points = GetPositionsForFakeInput();
    if (points.size() < 2) return;
    controller().UpdateFingerBounceLerp(points[1], 0.1f, 1.0f, 1);
}

// ---- dribble ----

DribbleTutorialState::DribbleTutorialState(Vector3 target, int engineState, TutorialStateMessage message)
    : TutorialState(engineState, std::move(message)), DribbleTarget(target) {}

bool DribbleTutorialState::ShouldDisplayState() {
    const ME::cMatch* m = Match();
    return m && m->engineState == StateEngineState && !m->tutDribbled && IsInInteraction();
}

void DribbleTutorialState::DrawWorldUI() {
    // The step's test can still hold after the user has answered the pause, so the guide is
    // dropped here.
    if (!pauseAwaitingInput()) return;
    controller().SetZoneMarker(DribbleTarget, Vector3{2.6f, 2.6f, 2.6f});
    controller().UpdateFingerBounceLerp(DribbleTarget, 0.1f, 1.0f, 1);
}

// ---- shoot ----

ShootTutorialState::ShootTutorialState(Vector3 target, int engineState, TutorialStateMessage message, int playerOnBall)
    : TutorialState(engineState, std::move(message)), ShootTarget(target) {
    PlayerOnBall = playerOnBall;
}

// The state is compared with 702 itself, not with StateEngineState, so the value given to the
// constructor does not affect this test.
bool ShootTutorialState::ShouldDisplayState() { return nextOnBallIs(PlayerOnBall) && EngineState() == 702; }

std::vector<Vector3> ShootTutorialState::GetPositionsForFakeInput() {
    const ME::InteractionPause* pause = Interaction();
    if (!pause || !pause->position) return {};
    return {ScenePoint(*pause->position), ShootTarget};
}

void ShootTutorialState::DrawWorldUI() {
    // The step's test does not require a pause, so the step can be chosen before one exists; the
    // guide waits for it.
    if (!pauseAwaitingInput()) return;
    const std::vector<Vector3> points = GetPositionsForFakeInput();
    if (points.size() < 2) return;
    controller().RenderCurveTest(points[0], points[1]);
    controller().UpdateFakeInputLerp(2);
}

// ---- scored and end ----

void ScoredTutorialState::OnClose() {
    // The base OnClose is not called, so closing this step never sets CanCheckForEnd.
    controller().HasClosedGoalState = true;
}

bool EndTutorialState::ShouldDisplayState() {
    return TutorialState::ShouldDisplayState() && controller().HasClosedGoalState;
}

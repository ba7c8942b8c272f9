/*
 * Supplies the base behaviour of a tutorial step and the static lookups that the step kinds use to
 * read the match, the current pause and the drill's players. The lookups report absence with null,
 * 0 or -1, so a step can be tested before the match exists.
 */
#include "match/tutorial/TutorialState.h"

#include "match/touch/SwipeKickInputController.h"
#include "match/tutorial/MatchTutorialController.h"
#include "match/tutorial/MatchPropSpawner.h"
#include "match/tutorial/MatchTutorialUI.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/interaction/InteractionPause.h"

#include <utility>

TutorialState::TutorialState(int engineState, TutorialStateMessage message)
    : StateEngineState(engineState), TargetMessage(std::move(message)) {}

bool TutorialState::ShouldDisplayState() { return Match() && EngineState() == StateEngineState; }

void TutorialState::DisplayMessage() {
    // shared_from_this requires the step to be owned by a shared_ptr; calling this on a step held
    // any other way throws.
    if (MatchTutorialUI* ui = MatchTutorialUI::Instance()) ui->DisplayMessage(shared_from_this());
}

void TutorialState::OnClose() {
    if (StateEngineState == 799) MatchTutorialController::Instance()->CanCheckForEnd = true;
}

bool TutorialState::IsInInteraction() const {
    const ME::InteractionPause* pause = Interaction();
    return pause && pause->interactionState == ME::InteractionPause::eState::Interacting;
}

void TutorialState::DrawProps() { MatchPropSpawner::Instance()->RenderPropState(myProps.get()); }

ME::cMatch* TutorialState::Match() {
    ME::cSoccerEngine* engine = ME::cSoccerEngine::instance;
    return engine ? engine->match.get() : nullptr;
}

int TutorialState::EngineState() {
    const ME::cMatch* m = Match();
    return m ? m->engineState : 0;
}

ME::InteractionPause* TutorialState::Interaction() {
    GVX::SwipeKickInputController* input = GVX::SwipeKickInputController::Instance();
    return input ? input->CurrentInteraction() : nullptr;
}

int TutorialState::TutorialPlayerNumber(int index) {
    const ME::cMatch* m = Match();
    // The range check also covers a player list that is still empty, giving -1 for every index.
    if (!m || index < 0 || index >= static_cast<int>(m->tutPlayers.size())) return -1;
    return m->tutPlayers[static_cast<std::size_t>(index)];
}

Vector3 TutorialState::ScenePoint(const ME::v3d& p) {
    // The z axis is mirrored: a converted (10, 0, 5) becomes (10, 0, -5).
    const Vector3 v = p.toVector3(true);
    return {v.x, v.y, -v.z};
}

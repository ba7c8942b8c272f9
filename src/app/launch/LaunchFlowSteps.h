#pragma once
// The steps the launch flow's checkpoints run. Each either finishes inside
// its own action (emitting GVX::OnCompletedFlowStep on the app bus) or hands
// the user to a screen, modal, scene or request whose finisher emits it
// later. A step whose saved data cannot be read ends the whole checkpoint
// (GVX::OnCompletedCheckpoint) with an error line.
#include "app/launch/FlowStep.h"

#include <memory>

namespace GVX {

class EventManager;

namespace FlowSteps {

using Step = std::shared_ptr<FlowStep>;

// NewUser
Step TemporaryOnboardingScreen(EventManager& bus);
Step ClubCreate(EventManager& bus);
Step OpenFirstPack(EventManager& bus);
// NewSeasonDraft
Step SeasonRecapModal(EventManager& bus);
Step SeasonLadderScreen(EventManager& bus);
Step PackOpeningScene(EventManager& bus);
// PostMatch and MatchEnded
Step PostMatchScreen(EventManager& bus, bool isMatchEnded);
Step PostMatchCutscene(EventManager& bus);
Step GiveMatchPack(EventManager& bus);
Step DivisionPackSetup(EventManager& bus);
// MatchInProgress
Step MatchJoin(EventManager& bus);
// PostFriendlyMatch
Step PostFriendlyMatch(EventManager& bus);
Step LoadBackToMainSceneAfterFriendly(EventManager& bus);
// ReturningUser and every other state
Step LandingScreen(EventManager& bus);
// The draft-points checkpoint, which no game state chooses.
Step RewardPackModal(EventManager& bus);
Step AddPostMatchPack(EventManager& bus);

}  // namespace FlowSteps
}  // namespace GVX

/*
 * Builds the step list for a game state and runs it from the front. Finished steps are erased, so
 * the front is the next step to run, while flowIndex counts the steps done since the full list. A
 * resuming caller sets the index, calls LoadFlowStartingPoint once and then RunCheckpoint; moving
 * on after a completion is left to the caller.
 */
#include "app/launch/LaunchFlowCheckpoint.h"

#include "app/launch/LaunchFlowSteps.h"
#include "app/launch/MatchDayFlow.h"

#include <algorithm>

namespace GVX {

// Erases from the front but leaves flowIndex as it is, so a second call would drop further steps.
// With index 1 a new user's list keeps ClubCreate and OpenFirstPack.
void LaunchFlowCheckpoint::LoadFlowStartingPoint() {
    for (std::int32_t i = 0; i < flowIndex && !FlowSteps.empty(); ++i) FlowSteps.erase(FlowSteps.begin());
}

void LaunchFlowCheckpoint::RunCheckpoint(const std::any& data) {
    // An empty list returns quietly: no completion is emitted from here.
    if (FlowSteps.empty()) return;
    // The step is held while it runs: a step that finishes at once is removed
    // from the list inside its own action.
    const std::shared_ptr<FlowStep> step = FlowSteps.front();
    step->RunFlowStep(data);
}

void LaunchFlowCheckpoint::RemoveFlowStep(const std::shared_ptr<FlowStep>& step) {
    if (!step) return;
    // Matches by pointer, so a step that is no longer in the list changes nothing.
    FlowSteps.erase(std::remove(FlowSteps.begin(), FlowSteps.end(), step), FlowSteps.end());
}

std::vector<std::string> LaunchFlowCheckpoint::StepNames() const {
    std::vector<std::string> names;
    for (const auto& step : FlowSteps) names.push_back(step->name());
    return names;
}

// The saved step count is a position in these lists, so inserting or reordering steps changes
// where a saved stage resumes. States without a case of their own break out to the returning-user
// checkpoint at the end.
std::shared_ptr<LaunchFlowCheckpoint> LaunchFlowCheckpoint::Make(GameStatePending state, bool matchFailed,
                                                                 EventManager& bus) {
    using namespace FlowSteps;
    std::shared_ptr<LaunchFlowCheckpoint> c;
    switch (state) {
        case GameStatePending::NewUser:
            c = std::make_shared<LaunchFlowCheckpoint>("NewUserFlowCheckpoint");
            c->FlowSteps = {TemporaryOnboardingScreen(bus), ClubCreate(bus), OpenFirstPack(bus)};
            // Ignores its argument and starts a division match once the flow has returned to idle.
            c->endCheckpointCallback = [](const std::any&) {
                MatchDayFlow::StartMatchFlowForType(GVXConstants::MatchType::Division);
            };
            return c;
        case GameStatePending::NewSeasonDraft:
            c = std::make_shared<LaunchFlowCheckpoint>("NewSeasonUserFlowCheckpoint");
            c->FlowSteps = {SeasonRecapModal(bus), SeasonLadderScreen(bus), PackOpeningScene(bus)};
            return c;
        case GameStatePending::PostMatch:
            c = std::make_shared<LaunchFlowCheckpoint>("PostMatchUserFlowCheckpoint");
            c->FlowSteps = {PostMatchScreen(bus, false), PostMatchCutscene(bus), GiveMatchPack(bus),
                            DivisionPackSetup(bus)};
            return c;
        case GameStatePending::MatchEnded:
            // Leaves the switch for the landing-screen list below, so a failed match gets no
            // post-match screen.
            if (matchFailed) break;
            c = std::make_shared<LaunchFlowCheckpoint>("MatchEndedFlowCheckpoint");
            c->FlowSteps = {PostMatchScreen(bus, true)};
            return c;
        case GameStatePending::MatchInProgress:
            c = std::make_shared<LaunchFlowCheckpoint>("MatchFlowCheckpoint");
            c->FlowSteps = {MatchJoin(bus)};
            return c;
        case GameStatePending::PostFriendlyMatch:
            c = std::make_shared<LaunchFlowCheckpoint>("PostFriendlyMatchCheckpoint");
            c->FlowSteps = {PostFriendlyMatch(bus), LoadBackToMainSceneAfterFriendly(bus)};
            return c;
        default:
            break;
    }
    c = std::make_shared<LaunchFlowCheckpoint>("ReturningUserFlowCheckpoint");
    c->FlowSteps = {LandingScreen(bus)};
    return c;
}

// Sets no end action, so ending this checkpoint just returns to idle.
std::shared_ptr<LaunchFlowCheckpoint> LaunchFlowCheckpoint::MakeDraftPoints(EventManager& bus) {
    using namespace FlowSteps;
    auto c = std::make_shared<LaunchFlowCheckpoint>("DraftPointsFlowCheckpoint");
    c->FlowSteps = {PostMatchScreen(bus, false), RewardPackModal(bus), AddPostMatchPack(bus)};
    return c;
}

}  // namespace GVX

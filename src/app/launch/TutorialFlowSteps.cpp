/*
 * The constructors install actions that show a toast, change the screen, open an onboarding
 * tutorial or emit the completion event. An action that emits no completion leaves its step
 * waiting for someone else to finish it. Stored preference keys and the club's match count choose
 * the branch.
 */
#include "app/launch/TutorialFlowSteps.h"

#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/TutorialController.h"
#include "platform/Preferences.h"

namespace GVX {

namespace {

using Screen = UIConstants::Screen;

void complete() {
    if (GVXController::Instance) GVXController::Instance->Events.Emit(OnCompletedFlowStep(FlowStepCompletedDebug{}));
}

bool coreTutorialDone() { return Preferences::HasKey(TutorialController::CoreTutorialCompletedKey); }

}  // namespace

TutorialFlowStep::TutorialFlowStep() : FlowStep("TutorialFlowStep") {
    FlowAction = [](const std::any&) { ServerCallServices::ShowToast("Playing Tutorial"); };
}

TutorialForcedLandingScreenFlowStep::TutorialForcedLandingScreenFlowStep()
    : FlowStep("TutorialForcedLandingScreenFlowStep") {
    FlowAction = [](const std::any&) {
        LaunchFlowServices::ChangeScreen(Screen::Landing, false);
        if (coreTutorialDone()) complete();
    };
}

TutorialForcedShopFlowStep::TutorialForcedShopFlowStep() : FlowStep("TutorialForcedShopFlowStep") {
    FlowAction = [](const std::any&) {
        // Due means exactly one match played and no shop group key; 0 or 2 matches are not due.
        // The key is tested here because the show call below would refuse a seen tutorial, and the
        // step would then wait with nothing open.
        const bool due = GVXController::GVXaccount.Club().GetNumberOfMatchesPlayed() == 1 &&
                         !Preferences::HasKey(TutorialController::ScreenGroupKey(UIConstants::ScreenGroups::Shop));
        if (LaunchFlowServices::CurrentScreen() != Screen::Landing) LaunchFlowServices::ChangeScreen(Screen::Landing, false);
        if (!due) {
            complete();
            return;
        }
        // The pack screen stands in the shop group, whose onboarding
        // tutorial shows now and finishes the step when it ends.
        LaunchFlowServices::ChangeScreen(Screen::Pack, false);
        if (TutorialController::Instance)
            TutorialController::Instance->ShowTutorialForScreenGroup(UIConstants::ScreenGroups::Shop, false, true);
    };
}

TutorialForcedTacticsFlowStep::TutorialForcedTacticsFlowStep() : FlowStep("TutorialForcedTacticsFlowStep") {
    FlowAction = [](const std::any&) {
        if (coreTutorialDone()) {
            complete();
            return;
        }
        LaunchFlowServices::ChangeScreen(Screen::Tactics, false);
        // Forced, so the screen key is neither read nor written. The lookup uses the current
        // screen, so the change to Tactics has to come first.
        if (TutorialController::Instance)
            TutorialController::Instance->ShowTutorialForScreen(LaunchFlowServices::CurrentScreen(), true, true);
    };
}

}  // namespace GVX

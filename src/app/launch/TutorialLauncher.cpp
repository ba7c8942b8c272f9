/*
 * Readies the shared flag and the stored key for the onboarding match, logs the start, then calls
 * the installed hook last, once all of that is in place.
 */
#include "app/launch/TutorialLauncher.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/GVXController.h"
#include "app/launch/LaunchFlow.h"
#include "app/launch/TutorialController.h"
#include "platform/Preferences.h"

namespace GVX {

void TutorialLauncher::StartTutorial() {
    GVXController::launchTutorial = true;
    SetNewUserTutorialPlayerPrefs();
    FirebaseEventLogger::LogEvent("onboardingTutorialStart", false);
    // Calling an empty std::function would throw.
    if (LoadTutorialMatch) LoadTutorialMatch();
}

void TutorialLauncher::SetNewUserTutorialPlayerPrefs() {
    GVXController* app = GVXController::Instance.get();
    const auto* flow = app && app->MainSceneLaunchFlow ? dynamic_cast<const LaunchFlow*>(app->MainSceneLaunchFlow.get())
                                                       : nullptr;
    // Any other pending state, or no launch flow, writes no key.
    if (!flow || flow->playerGameStateData.gameState != GameStatePending::NewUser) return;
    if (Preferences::HasKey(TutorialController::CoreTutorialCompletedKey)) return;
    Preferences::SetString(TutorialController::CoreTutorialCompletedKey, "TRUE");
}

}  // namespace GVX

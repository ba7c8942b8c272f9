#include "ui/club/onboarding/SmallClubScreens.h"

#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "platform/ui/Button.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/TextCase.h"

namespace GVX {

void MaintenanceModeScreen::Awake() {
    ShowTopBar = false;
    ShowBottomBar = false;
    SetupScreen();
    if (ui::Button* b = ScreenParts::Button(gameObject(), "CloseButton"))
        b->onClick.AddListener([] {
            if (QuitApplication) QuitApplication();
        });
    ScreenParts::SetKey(gameObject(), "Container/ContentText", "gvx-maintenance");
    const auto& m = CustomerDataController::Instance().maintenance;
    const bool reason = m.Enabled && m.Reason && !m.Reason->empty();
    ScreenParts::SetActive(gameObject(), "Container/ReasonText", reason);
    if (reason) ScreenParts::SetKey(gameObject(), "Container/ReasonText", *m.Reason);
}

void TemporaryOnboardingScreen::Start() {
    FirebaseEventLogger::LogEvent("visitIntroModal", false);
    const std::pair<const char*, const char*> texts[] = {
        {"ChooseCaptain/TakeControl/ScreenTitle", "gvx-tutorial1"}, {"ChooseCaptain/TakeControl/Description", "gvx-tutorial2"},
        {"ChooseCaptain/PVP/ScreenTitle", "gvx-tutorial3"},         {"ChooseCaptain/PVP/Description", "gvx-tutorial4"},
        {"ChooseCaptain/Collect/ScreenTitle", "gvx-tutorial5"},     {"ChooseCaptain/Collect/Description", "gvx-tutorial6"},
        {"ChooseCaptain/ConfirmButton/ButtonText", "confirm"}};
    for (const auto& [path, key] : texts) ScreenParts::SetText(gameObject(), path, ToUpperText(Translation::GetText(key)));
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ChooseCaptain/ConfirmButton"))
        b->onClick.AddListener([this, b] {
            if (completed) return;
            completed = true;
            FirebaseEventLogger::LogEvent("onboardingIntroModal", false);
            ScreenParts::Bus().Emit(OnCompletedFlowStep(std::any{}));
            b->SetInteractable(false);
        });
}

}  // namespace GVX

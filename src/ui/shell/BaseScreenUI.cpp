/*
 * Loads a screen's settings from layout JSON, prepares its tutorial splash, answers the back
 * button and serves reload requests. Awake runs the splash check, which uses ScreenID and
 * tutorialSplashName, so ReadFields has to come before it for the layout's values to count.
 */
#include "ui/shell/BaseScreenUI.h"

#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutFields.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/TutorialSplash.h"
#include "ui/shell/UIController.h"

namespace GVX {

using namespace LayoutFields;

// Each key falls back to the member's present value, so a layout needs to list only what differs
// from the defaults.
void BaseScreenUI::ReadFields(const nlohmann::json& f) {
    ScreenID = Field(f, "ScreenID", ScreenID, ScreenOf);
    BackBtnFunc = static_cast<UIConstants::BackBtnType>(f.value("BackBtnFunc", static_cast<int>(BackBtnFunc)));
    ScreenName = f.value("ScreenName", ScreenName);
    ShowTopBar = f.value("ShowTopBar", ShowTopBar);
    ShowBottomBar = f.value("ShowBottomBar", ShowBottomBar);
    ShowBackground = f.value("ShowBackground", ShowBackground);
    BackgroundType = static_cast<ScreenBackgroundType>(f.value("BackgroundType", static_cast<int>(BackgroundType)));
    tutorialSplashName = f.value("tutorialSplash", tutorialSplashName);
}

GameObject* BaseScreenUI::tutorialSplashImage() const {
    if (tutorialSplashName.empty()) return nullptr;
    Transform* t = transform()->Find(tutorialSplashName);
    return t ? t->gameObject() : nullptr;
}

void BaseScreenUI::SetupScreen() { CheckForTutorialSplash(); }

void BaseScreenUI::CheckForTutorialSplash() {
    GameObject* splash = tutorialSplashImage();
    if (!splash) return;
    // The key holds the screen's number, so number 7 gives "TutorialShownForScreen7", and
    // renumbering the enum would detach stored keys from their screens. The key's presence alone
    // counts as shown, whatever its value.
    const std::string key = "TutorialShownForScreen" + std::to_string(static_cast<int>(ScreenID));
    if (Preferences::HasKey(key)) return;
    // The callback captures the number instead of `this`, so it does not depend on the screen
    // still being alive.
    const UIConstants::Screen id = ScreenID;
    FillTutorialSplash(splash, UIConstants::NameOf(ScreenID), [id] { ShellServices::ShowTutorialForScreen(id, false); });
    splash->SetActive(ShellServices::HasValidScreenTutorial(ScreenID));
}

void BaseScreenUI::BackBtn() {
    UIController* ui = UIController::Instance.get();
    if (!ui) return;
    switch (BackBtnFunc) {
        case UIConstants::BackBtnType::ReturnLandingScreen:
        case UIConstants::BackBtnType::BackHomeScreen:
            ui->ResetVistedScreens();
            break;
        case UIConstants::BackBtnType::BackPreviousScreen:
            ui->RemovePreviousVisItedScreen();
            break;
        case UIConstants::BackBtnType::NoFunction:
            break;
    }
}

void BaseScreenUI::SetForReload() {
    Reload = true;
    if (ReloadDel) ReloadDel();
}

void BaseScreenUI::OnEnable() {
    if (UIController::Instance && UIController::Instance->TopBar) UIController::Instance->TopBar->SetActive(ShowTopBar);
}

void BaseScreenUI::Update() {
    // The flag outlives the direct call in SetForReload: the delegate runs once more on the first
    // update in which the screen is current. Without a delegate the request stays pending.
    if (Reload && CurrentlyActive && ReloadDel) {
        ReloadDel();
        Reload = false;
    }
}

}  // namespace GVX

#include "ui/shell/BaseScreenUI.h"

#include "app/core/Translation.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutFields.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"

namespace GVX {

using namespace LayoutFields;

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
    const std::string key = "TutorialShownForScreen" + std::to_string(static_cast<int>(ScreenID));
    if (Preferences::HasKey(key)) return;
    const std::string lower = ToLowerAscii(UIConstants::NameOf(ScreenID));
    Transform* st = splash->transform();
    if (Transform* t = st->Find("ScreenContainer/ChallengeContainer/Title"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>())
            text->text = Translation::GetText("gvx-tut-splash-title-" + lower);
    if (Transform* t = st->Find("ScreenContainer/ChallengeContainer/Description"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>())
            text->text = Translation::GetText("gvx-tut-splash-description-" + lower);
    if (Transform* t = st->Find("ScreenContainer/ChallengeContainer/x_Button_Primary"))
        if (auto* button = t->gameObject()->GetComponent<ui::Button>()) {
            const UIConstants::Screen id = ScreenID;
            button->onClick.AddListener([id, splash] {
                ShellServices::ShowTutorialForScreen(id, false);
                splash->SetActive(false);
            });
        }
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
    if (Reload && CurrentlyActive && ReloadDel) {
        ReloadDel();
        Reload = false;
    }
}

}  // namespace GVX

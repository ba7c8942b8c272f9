/*
 * Builds the splash canvas from its layout and mirrors the splash controller on it. Create makes
 * the object, Start looks up its parts by path, and Update copies the controller's fill and text
 * into them. A part that is not found is skipped.
 */
#include "ui/launch/SplashView.h"

#include "app/core/Translation.h"
#include "app/launch/SplashController.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/layout/UiLayoutTypes.h"
#include "ui/shell/TextCase.h"

namespace GVX {

SplashView* SplashView::Create() {
    UiLayoutTypes::Register();
    GameObject* original = Resources::Load("Scenes/Splash");
    if (!original) {
        Debug::LogError("The splash has no layout \"Scenes/Splash\"");
        return nullptr;
    }
    GameObject* made = Object::Instantiate(original);
    made->name = "Canvas";
    return made->GetComponent<SplashView>();
}

void SplashView::Start() {
    GameObject* root = gameObject();
    // The spinner is hidden by its alpha, so its object stays active.
    if (GameObject* spinner = ScreenParts::Object(root, "LoadSpinner"))
        if (auto* group = spinner->GetComponent<ui::CanvasGroup>()) group->alpha = 0.0f;
    loadingBarFill = ScreenParts::Image(root, "LoadingBar/FillImage");
    loadingBarText = ScreenParts::Text(root, "LoadingBar/Text");
    countdownText = ScreenParts::Text(root, "CountDownText");
    if (countdownText) countdownText->text = ToUpperText(Translation::GetText("gvx-loading"));
    ScreenParts::SetActive(root, "Quorvane", true);
    ScreenParts::SetActive(root, "ParticleFlash", true);
}

void SplashView::Update() {
    // The controller is looked up anew each frame; while there is none, the bar and the text keep
    // what they last showed.
    const auto* splash = Object::FindObjectOfType<SplashController>();
    if (!splash) return;
    if (loadingBarFill) loadingBarFill->SetFillAmount(splash->fill);
    if (loadingBarText) loadingBarText->text = splash->text;
}

}  // namespace GVX

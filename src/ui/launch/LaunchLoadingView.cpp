/*
 * Hides the shell's bars, wires the settings button, and then polls the launch component each
 * frame to copy its current line into the text.
 */
#include "ui/launch/LaunchLoadingView.h"

#include "app/launch/LaunchLoadingScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/modals/ModalController.h"

namespace GVX {

void LaunchLoadingView::Awake() {
    ShowTopBar = false;
    ShowBottomBar = false;
    SetupScreen();
    loadingText = ScreenParts::Text(gameObject(), "Canvas/LoadingPanel/LoadingText");
    if (ui::Button* settings = ScreenParts::Button(gameObject(), "Canvas/LoadingPanel/Settings"))
        settings->onClick.AddListener([] {
            if (ModalController::Instance) ModalController::Instance->ShowModal(UIConstants::Modal::Settings);
        });
}

void LaunchLoadingView::Update() {
    BaseScreenUI::Update();
    const auto* chain = Object::FindObjectOfType<LaunchLoadingScreen>();
    if (!chain || !loadingText) return;
    // A failure takes the place of the progress text for as long as it is set.
    const std::string& line = chain->failure.empty() ? chain->loadingText : chain->failure;
    // Comparing with the last line written means the text component is touched only when the line
    // changes.
    if (line == shown_) return;
    shown_ = line;
    loadingText->text = line;
}

}  // namespace GVX

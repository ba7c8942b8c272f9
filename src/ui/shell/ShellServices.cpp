/*
 * Supplies the default map flight, defined here because it needs UIController, and a Reset that
 * puts the function hooks back to their defaults. The default flight does nothing while no
 * UIController exists.
 */
#include "ui/shell/ShellServices.h"

#include "ui/shell/UIController.h"

namespace GVX {

namespace {
void panAtOnce() {
    if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::Landing, true);
}
}  // namespace

std::function<void()> ShellServices::PanToMapOverview = panAtOnce;

void ShellServices::Reset() {
    HasValidScreenTutorial = [](UIConstants::Screen) { return false; };
    ShowTutorialForScreen = [](UIConstants::Screen, bool) {};
    ShowTutorialForModal = [](UIConstants::Modal, bool) {};
    HasValidGroupTutorial = [](UIConstants::ScreenGroups) { return false; };
    ShowTutorialForScreenGroup = [](UIConstants::ScreenGroups) {};
    PanToMapOverview = panAtOnce;
    // The recorded address and text are emptied too, whereas the hosts and feedback address keep
    // their configured values.
    lastOpenedUrl.clear();
    clipboard.clear();
    OpenURL = [](const std::string& url) { lastOpenedUrl = url; };
    CopyToClipboard = [](const std::string& t) { clipboard = t; };
    LoadMenuMusic = [] {};
}

}  // namespace GVX

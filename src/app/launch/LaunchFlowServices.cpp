/*
 * Supplies the default hooks and restores them; the scene loaders call done before they return, so
 * a step waiting on one continues at once.
 */
#include "app/launch/LaunchFlowServices.h"

#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"

namespace GVX {

// The back flag is dropped, as the app core's hook takes only the screen.
void LaunchFlowServices::DefaultChangeScreen(UIConstants::Screen screen, bool) { ServerCallServices::ChangeScreen(screen); }

void LaunchFlowServices::DefaultShowModal(UIConstants::Modal modal) { AppControllerServices::OpenModal(modal); }

// Repeats the header's initial values, so a changed default must be changed in both places.
void LaunchFlowServices::Reset() {
    ChangeScreen = &DefaultChangeScreen;
    ShowModal = &DefaultShowModal;
    CurrentScreen = [] { return UIConstants::Screen::None; };
    PanToMapOverview = [] {};
    LoadMainScene = [](Done done) { done(); };
    LoadCutScene = [](const std::string&, Done done) { done(); };
    RestoreMenu = [] {};
    LoadPackOpeningSceneWithPlayers = [](const std::map<std::int32_t, nlohmann::json>&, const std::string&) {};
    EndDueToDisconnect = [] { return false; };
}

}  // namespace GVX

#pragma once
// What the launch flow's steps reach outside start-up: the screens and
// modals of the UI shell, the club map, the scenes (main scene, cut-scenes,
// pack opening), the match start and the match runner. Each is a hook the
// owner installs. The defaults go through the app core's own hooks (screen
// switch, modal, pack-opening scene) or finish at once where a scene would
// be loaded, so a host without scenes still walks every checkpoint.
#include "app/core/GVXConstants.h"
#include "app/records/UIConstants.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace GVX {

struct LaunchFlowServices {
    using Done = std::function<void()>;

    // UIController::ChangeScreen(screen, backFunc).
    static void DefaultChangeScreen(UIConstants::Screen screen, bool backFunc);
    static inline std::function<void(UIConstants::Screen, bool)> ChangeScreen = &DefaultChangeScreen;
    // ModalController::ShowModal(modal).
    static void DefaultShowModal(UIConstants::Modal modal);
    static inline std::function<void(UIConstants::Modal)> ShowModal = &DefaultShowModal;
    // The screen on show now (None before the first change).
    static inline std::function<UIConstants::Screen()> CurrentScreen = [] { return UIConstants::Screen::None; };

    // The club map pans to its overview.
    static inline std::function<void()> PanToMapOverview = [] {};
    // Loads the main scene ("GVXMainScene", single) and then runs done.
    static inline std::function<void(Done)> LoadMainScene = [](Done done) { done(); };
    // Loads a division cut-scene scene additively; done once it has played
    // and the menu scene is back.
    static inline std::function<void(const std::string& scene, Done)> LoadCutScene =
        [](const std::string&, Done done) { done(); };
    // Back in the menu after a scene: scene events, the main screen and
    // camera, the menu music.
    static inline std::function<void()> RestoreMenu = [] {};
    // The pack-opening scene with the players a pack updated ("Initial").
    static inline std::function<void(const std::map<std::int32_t, nlohmann::json>& players, const std::string&)>
        LoadPackOpeningSceneWithPlayers = [](const std::map<std::int32_t, nlohmann::json>&, const std::string&) {};
    // The match runner ended the last match because the connection was lost.
    static inline std::function<bool()> EndDueToDisconnect = [] { return false; };

    // Puts every hook back to its default.
    static void Reset();
};

}  // namespace GVX

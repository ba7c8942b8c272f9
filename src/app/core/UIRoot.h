#pragma once
// The UI root as the app core reaches it: the overlay canvas of the current
// scene with its Wi-Fi icon and modal panel, the screen container, and the
// UI's own operations the core calls (the player cards shown during a match,
// the post-match screen, the screen and modal templates). The UI library
// installs the operations; the headless defaults show nothing, and a
// template that cannot be made loads as nothing.
#include "app/records/PostMatchData.h"
#include "app/records/UIConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace GVX {

class PlayerPossessionEvent;
class PlayerScoredEvent;

struct UIRoot {
    static inline Handle<GameObject> overlayCanvas;
    static inline Handle<GameObject> wifiIcon;
    static inline Handle<GameObject> modalPanel;
    static inline Handle<GameObject> screenContainer;

    // Match-time cards: the controlled player's and a scorer's.
    static inline std::function<void(const PlayerPossessionEvent&)> ShowControledPlayerCard =
        [](const PlayerPossessionEvent&) {};
    static inline std::function<void(const PlayerScoredEvent&)> ShowPlayerScoreCard = [](const PlayerScoredEvent&) {};

    // Makes the post-match screen under the overlay canvas from the match's
    // post-match data and draws it; its continue button runs `onContinue`.
    // Gives the screen's object, or nothing when there is no such screen.
    static inline std::function<GameObject*(GameObject& overlay, const PostMatchData&, std::function<void()> onContinue)>
        MakePostMatchScreen = [](GameObject&, const PostMatchData&, std::function<void()>) -> GameObject* {
        return nullptr;
    };

    // The screen and modal templates ("Screens/<name>Screen", "Modals/<name>Modal",
    // "Modals/<name>") made under the screen container or the modal panel.
    static inline std::function<GameObject*(UIConstants::Screen)> LoadScreen = [](UIConstants::Screen) -> GameObject* {
        return nullptr;
    };
    static inline std::function<GameObject*(UIConstants::Modal)> LoadModal = [](UIConstants::Modal) -> GameObject* {
        return nullptr;
    };
    static inline std::function<GameObject*(const std::string& name)> LoadModalByName =
        [](const std::string&) -> GameObject* { return nullptr; };
};

}  // namespace GVX

#pragma once
// The loader of the player level-up cut-scene's scene ("PlayerLevelUpScene"):
// it sits on the scene's loader object, is given the owned player's ID by
// the resource controller, takes the scene's skip button (hidden until the
// timeline plays), loads the cut-scene from the resources
// ("CutscenePrefabs/PlayerLevelUp"), starts it for that player, moves it
// into its scene and hides the main screen and top bar. A cut-scene that
// cannot start is logged and its scene unloaded again, leaving the menus as
// they were.
#include "app/assets/SceneLoader.h"
#include "match/cutscenes/PlayerLevelUpScene.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <string>

namespace ui {
class Button;
}

namespace GVX {

class PlayerLevelUpSceneLoader : public PlayerSceneLoader {
public:
    static inline const std::string Resource = "CutscenePrefabs/PlayerLevelUp";
    std::int32_t playerID = -1;
    Handle<ui::Button> skipAnimationButton;

    void SetPlayerID(std::int32_t id) override { playerID = id; }
    void LoadScenePrefab() override { LoadPlayerLevelUpPrefab(); }
    void LoadPlayerLevelUpPrefab();
    // The cut-scene that was started; null before, or when it could not be.
    PlayerLevelUpScene* cutscene() const { return cutscene_.get(); }

private:
    void GiveUp();
    Handle<PlayerLevelUpScene> cutscene_;
};

// The level-up component by the name its asset uses ("GVX.PlayerLevelUpScene")
// and the timeline director the cut-scene assets share. Registered once.
void RegisterPlayerLevelUpSceneTypes();

}  // namespace GVX

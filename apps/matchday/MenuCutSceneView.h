#pragma once
// The game's menu cut-scenes in its window. The division changes: after a
// match whose result moves the club up, down or to the title, the
// post-match cut-scene step loads the scene ("PromotedScene",
// "RelegatedScene", "ChampionshipScene") on top of the menus. Its canvas
// (`data/Scenes/<scene>`) stands above the menus with the old and the new
// division's crests and the skip button; its loader starts the cut-scene
// (`data/CutscenePrefabs/...`), whose end unloads the scene, brings the
// menus back and finishes the step. The player level-up ("PlayerLevelUpScene",
// reached by a developer key): the same canvas with the skip button, and
// the cut-scene's own canvas with the player's large card; its end unloads
// the scene and brings the menus back. The people of either stand at the
// cut-scene's model roots in the club's kit, drawn over the menus and
// under the scene's canvas (`Frame`). In a window only: without one there
// is nothing to show them on and the step goes on at once, as after a skip.
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"

#include <functional>
#include <string>

namespace ui {
class Canvas;
}

namespace game {

class MenuCutSceneView {
public:
    // `signal` hears "cutscene:SCENE" when a cut-scene starts playing and
    // "cutscene:end" when its scene is gone.
    static void Install(bool windowed, std::function<void(const std::string&)> signal);
    static void Uninstall();
    // The level-up cut-scene for the first player of the account's line-up
    // (logged and nothing shown without a window or a line-up).
    static void LoadPlayerLevelUp();

    // The people of the cut-scene playing, drawn after the interface's
    // canvases before `canvas` (the scene's own) and before the rest; no
    // scene while none plays. `menuCamera` is looked through when the
    // cut-scene gives no camera.
    struct Picture {
        render::RenderScene* scene = nullptr;
        const ui::Canvas* canvas = nullptr;
    };
    static Picture Frame(int width, int height, const render::Camera& menuCamera);
};

}  // namespace game

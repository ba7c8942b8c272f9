#pragma once
// The game's loading scene ("LoadingScene"): the small scene shown on its
// own while a heavy one (the main scene after a match) loads beside it. It
// holds the scene's canvas (a plate over the whole window with the loading
// text, over the scene loading beside it until that one is active) and the
// object "LoadingController" with the loading scene's controller, which the
// resource controller finds and calls. A window draws the canvas; headless
// the scene holds the same objects.
namespace game {

class LoadingSceneView {
public:
    static void Register();
};

}  // namespace game

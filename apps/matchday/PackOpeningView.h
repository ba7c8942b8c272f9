#pragma once
// The game's pack opening: in a window every opened pack plays its 3D
// cut-scene (the economy's PackOpeningScene) before its contents show;
// without one there is nothing to draw it on and the contents open at once,
// as after a skip. While the cut-scene lives the program draws its scene in
// place of the club map.
#include "platform/render/RenderScene.h"

#include <functional>
#include <string>

namespace game {

class GameScreens;

class PackOpeningView {
public:
    // Puts the cut-scene into the pack-opening hooks (in a window only);
    // `signal` hears its stages as "pack:burst", "pack:walk-out",
    // "pack:currency" and "pack:card" (each one) and "pack:end", and each
    // card once it faces the camera with its rating as "pack:walk-out-rating"
    // and "pack:card-rating".
    static void Install(GameScreens& screens, bool windowed, std::function<void(const std::string&)> signal);
    static void Uninstall();
    // The cut-scene's render scene for a surface of that size; null when
    // no cut-scene shows.
    static render::RenderScene* Scene(int width, int height);
};

}  // namespace game

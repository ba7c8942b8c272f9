#pragma once
// The canvas the in-match tactics screen stands on in the game's matches,
// offline and online: laid out for the menus' 1920 x 1080 above the match
// overlay, with an event system of the match's own for its cards and
// buttons (the menus' goes with the main scene).
class GameObject;

namespace game {

struct TacticsScreenCanvas {
    GameObject* canvas = nullptr;
    GameObject* events = nullptr;
};

TacticsScreenCanvas MakeTacticsScreenCanvas(const char* name);

}  // namespace game

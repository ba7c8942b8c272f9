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

// The canvas, and with `ownEvents` its event system, made now.
TacticsScreenCanvas MakeTacticsScreenCanvas(const char* name, bool ownEvents = true);

// An event system of the match's own. Made before the match's controller,
// it turns a frame's touches into the screens' events before the match
// steps on in that frame: a tap acts on the picture the user saw (a button
// lit then is still the button's to answer), however long the frame.
GameObject* MakeMatchEventSystem();

}  // namespace game

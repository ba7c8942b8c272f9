#pragma once
// The game's panels drawn over its match (emotes, in-match tactics) are
// placed in window pixels from the top-left corner, where the scripted taps
// land: a box of that kind, a scene object placed on it (the UI counts Y up)
// and a line of white bold text filling a box.
#include <string>

class GameObject;
class Transform;

namespace ui {
class Text;
}

namespace game {

struct WindowBox {
    float x, y, width, height;  // pixels from the top-left corner
    bool Holds(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// A new object under the parent, covering the box.
GameObject* PlaceBox(const char* name, Transform* parent, const WindowBox& box);

// A centred line of white bold text filling the parent, `inset` pixels in
// from each side.
ui::Text* FillingLabel(GameObject* parent, const std::string& text, int size, float inset = 0);

}  // namespace game

#pragma once
// The drawing kit of the game's developer tools: one persistent canvas
// above the game's own panels, and plain widgets placed by their top-left
// corner in window pixels (a backdrop, texts, buttons, toggles, number
// fields). Each tool builds its panel under a root of its own and throws
// the root away to rebuild; the toolkit's event system handles the taps
// and the typed text as for every other screen.
#include "platform/Color.h"

#include <functional>
#include <string>

class GameObject;

namespace ui {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace ui

namespace game::dev {

class DevPanel {
public:
    DevPanel(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // A new root for a tool's panel (named after it), above the others.
    GameObject* Root(const std::string& name);
    void Destroy(GameObject*& root);

    // A full-size child that groups widgets (shown and hidden together).
    GameObject* Layer(GameObject* parent, const std::string& name) const;
    void Backdrop(GameObject* parent, float x, float y, float w, float h, Color colour) const;
    ui::Text* Label(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& text, float size, Color colour = {1, 1, 1, 1}) const;
    ui::Button* Button(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                       const std::string& label, std::function<void()> onClick) const;
    ui::Toggle* Toggle(GameObject* parent, const std::string& name, float x, float y, float size, bool on,
                       std::function<void(bool)> onChange) const;
    // A number field showing `text`; `onEnd` gets the text when the edit ends.
    ui::InputField* Field(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                          const std::string& text, std::function<void(const std::string&)> onEnd) const;

private:
    GameObject* place(GameObject* parent, const std::string& name, float x, float y, float w, float h) const;

    int width_, height_;
    GameObject* canvas_ = nullptr;
};

}  // namespace game::dev

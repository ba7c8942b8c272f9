#pragma once
// One row of the in-match settings: a title and buttons keyed by their
// label (a second button with a label the row has is refused). Pressing a
// button paints it green and the row's others grey, runs the others' close
// actions and then its own action. No button is marked at first.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui

namespace overlay {

class SettingsOptionRow : public Component {
public:
    struct Option {
        std::string label;
        ui::Button* button = nullptr;
        std::function<void()> onSelect;
        std::function<void()> onClose;
    };
    static constexpr Color kSelected{108 / 255.0f, 222 / 255.0f, 171 / 255.0f, 1.0f};
    static constexpr Color kUnselected{86 / 255.0f, 86 / 255.0f, 86 / 255.0f, 1.0f};

    // The row's child "Title" and its child "Buttons" (none: the row
    // itself), found when the row wakes or first used.
    ui::Text* title = nullptr;
    Transform* buttonParent = nullptr;
    GameObject* buttonPrefab = nullptr;  // a button with an image and a text child "Text"
    std::string id;                      // the row's tab-system id

    void SetTitle(const std::string& text);
    // The new button; none when the label is taken or there is no template.
    ui::Button* AddButton(const std::string& label, std::function<void()> onSelect);
    void Press(const std::string& label);
    const std::vector<Option>& options() const { return options_; }

protected:
    void Awake() override;

private:
    void FindParts();
    std::vector<Option> options_;
};

}  // namespace overlay

#pragma once
// A companion of the platform's drop-down that hides chosen options: the
// indexes to hide outlive the open list and are applied each time it opens
// (in the frame it opens, after the drop-down made it), and at once while
// it is open. It also translates the open list's labels.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

class GameObject;

namespace ui {
class Dropdown;
}

class DropDownController : public Component {
public:
    std::vector<int> indexesToDisable;

    void EnableOption(int index, bool enable);
    // The option whose text is exactly the label; a label no option has
    // changes nothing.
    void EnableOption(const std::string& label, bool enable);
    void ToggleAllOptions(bool enabled);
    // Each open entry shows the translation of its option's lower-cased text.
    void TranslateDropdown();
    // Hides the disabled entries of the open list and shows the others.
    void ApplyToOpenList();
    // The open list's entry of an option, or none.
    GameObject* EntryOf(int index) const;
    ui::Dropdown* dropdown() const { return dropdown_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    ui::Dropdown* dropdown_ = nullptr;
    Handle<GameObject> appliedTo_;
};

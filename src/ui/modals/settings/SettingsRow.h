#pragma once
// One row of a settings tab: a label and one or more buttons, each with a
// caption, all translation keys (a developer row's texts are shown as they
// are). The row object is made from the tab's row template.
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class SettingsRow {
public:
    std::string RowText;
    std::vector<std::string> ButtonText;
    std::vector<Handle<ui::Button>> RowButtons;
    Handle<ui::Text> rowTextComponent;
    std::vector<Handle<ui::Text>> buttonTextComponent;
    Handle<GameObject> rowObject;

    SettingsRow(std::string label, std::vector<std::string> captions);
    SettingsRow(std::string label, std::string caption);

    void SetRowText(GameObject* parent);
    void SetRowButton(std::size_t index, GameObject* parent);
    // One button: a click runs the listener; any other count wires nothing.
    void AddButtonListener(std::function<void()> listener);
    // Two or more buttons: a click on button i runs listener i.
    void AddMultipleButtonListeners(const std::vector<std::function<void()>>& listeners);
    void UpdateTexts();
};

}  // namespace GVX

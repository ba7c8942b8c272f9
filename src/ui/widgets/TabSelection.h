#pragma once
// A strip of tab buttons (the buttons of the strip object's children) with
// single or multiple selection, shown by each tab's own selected and
// unselected sprites and the caption colour. In a single-selection strip
// a press repaints the tabs and leaves the selection list alone; in a
// multiple-selection one it toggles the pressed tab in and out of it.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace ui {
class Button;
}

namespace GVX {

// The two looks of a tab button: its "selected" sprite and its "disabled"
// (unselected) one. Sits on the button's object.
class TabSprites : public Component {
public:
    std::string selectedSprite;
    std::string disabledSprite;
};

class TabSelection : public Component {
public:
    bool canClickOnMultipleTabs = false;
    bool setClicksInScript = false;
    bool squadScreen = false;
    Color selectedTextColour{1, 1, 1, 1};
    Color deselectedTextColour{1, 1, 1, 1};
    std::vector<ui::Button*> selectedButton;
    std::vector<ui::Button*> tabButtons;

    void SetupTabs();
    void OnTabClick(ui::Button* tab);
    void SetInitialButton(ui::Button* button) { selectedButton.push_back(button); }
    void ClearAllTabs();
    bool IsSelected(const ui::Button* tab) const;

protected:
    void Start() override { SetupTabs(); }

private:
    void ShowSelected(ui::Button* tab, bool selected, bool animate);
    bool setUp_ = false;
};

}  // namespace GVX

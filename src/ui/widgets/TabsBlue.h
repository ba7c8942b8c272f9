#pragma once
// A strip of tab objects shown by colour: the selected tab's image takes
// the selected colour and the others the unselected one, and every direct
// child of a tab (except one named "IGNORE") takes the selected or
// unselected text colour on its text and image.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class GameObject;

class TabsBlue : public Component {
public:
    // The defaults of the text colours: "00EAB7" and "ffffff55".
    static Color DefaultSelectedText();
    static Color DefaultUnselectedText();

    Color tabSelectedColour{1, 1, 1, 1};
    Color unSelectedColour{0.5f, 0.5f, 0.5f, 1};
    Color textSelectedColour{1, 1, 1, 1};
    Color textunSelectedColour{1, 1, 1, 1};
    bool useDefaultSelectedTextCol = true;
    bool useDefaultUnSelectedTextCol = true;
    std::vector<GameObject*> tabs;
    GameObject* defaultTab = nullptr;

    void TabSelected(GameObject* tabPressed);
    // The tab at the position; std::out_of_range outside the list, and
    // std::logic_error for a tab without an image.
    void TabSelectedIndex(int tabIndex);
    void SetToDefaultTab() { TabSelected(defaultTab); }
    void SelectTab(GameObject* tab) { SetTabStatus(tab, true); }
    void UnselectTab(GameObject* tab) { SetTabStatus(tab, false); }
    void SetTabStatus(GameObject* tab, bool isSelected);
    void AddTab(GameObject* toAdd);
    void RemoveTab(GameObject* toRemove);

    Color SelectedTextColour() const;
    Color UnselectedTextColour() const;

private:
    static void ApplyTextColour(GameObject* tab, const Color& colour);
};

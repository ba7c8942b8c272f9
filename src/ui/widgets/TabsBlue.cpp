/*
 * Selection is kept only as colour: no field records which tab is selected. The selecting calls
 * end in SetTabStatus, which paints the tab's own image and then, through ApplyTextColour, its
 * direct children.
 */
#include "ui/widgets/TabsBlue.h"

#include "app/core/Helpers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <stdexcept>

Color TabsBlue::DefaultSelectedText() { return Helpers::HexToColour("00EAB7"); }
Color TabsBlue::DefaultUnselectedText() { return Helpers::HexToColour("ffffff55"); }

// The flag wins over the field: textSelectedColour has no effect until useDefaultSelectedTextCol
// is turned off. The unselected pair works the same way.
Color TabsBlue::SelectedTextColour() const {
    return useDefaultSelectedTextCol ? DefaultSelectedText() : textSelectedColour;
}

Color TabsBlue::UnselectedTextColour() const {
    return useDefaultUnSelectedTextCol ? DefaultUnselectedText() : textunSelectedColour;
}

void TabsBlue::ApplyTextColour(GameObject* tab, const Color& colour) {
    if (!tab) return;
    for (Transform* child : tab->transform()->children()) {
        GameObject* go = child->gameObject();
        if (go->name == "IGNORE") continue;
        if (auto* text = go->GetComponent<ui::Text>()) text->color = colour;
        if (auto* image = go->GetComponent<ui::Image>()) image->color = colour;
    }
}

void TabsBlue::SetTabStatus(GameObject* tab, bool isSelected) {
    if (!tab) return;
    if (auto* image = tab->GetComponent<ui::Image>()) image->color = isSelected ? tabSelectedColour : unSelectedColour;
    ApplyTextColour(tab, isSelected ? SelectedTextColour() : UnselectedTextColour());
}

// A null tab, or one not in the list, leaves every listed tab unselected.
void TabsBlue::TabSelected(GameObject* tabPressed) {
    for (GameObject* tab : tabs) SetTabStatus(tab, tab == tabPressed);
}

void TabsBlue::TabSelectedIndex(int tabIndex) {
    if (tabIndex < 0 || static_cast<std::size_t>(tabIndex) >= tabs.size())
        throw std::out_of_range("No tab at position " + std::to_string(tabIndex));
    // All tabs are checked before the first is painted, so a throw leaves the strip's colours as
    // they were. TabSelected itself accepts null tabs and tabs without an image.
    for (GameObject* tab : tabs)
        if (!tab || !tab->GetComponent<ui::Image>()) throw std::logic_error("A tab of the strip has no image");
    TabSelected(tabs[static_cast<std::size_t>(tabIndex)]);
}

// Null and duplicates are ignored. The new tab keeps its colours until the next selection.
void TabsBlue::AddTab(GameObject* toAdd) {
    if (toAdd && std::find(tabs.begin(), tabs.end(), toAdd) == tabs.end()) tabs.push_back(toAdd);
}

void TabsBlue::RemoveTab(GameObject* toRemove) {
    auto it = std::find(tabs.begin(), tabs.end(), toRemove);
    // Later tabs move down one position, which changes their index for TabSelectedIndex.
    if (it != tabs.end()) tabs.erase(it);
}

/*
 * Start runs SetupTabs, which collects the tab buttons, connects their clicks and paints the
 * initial tab. A click goes to OnTabClick, which decides what changes and leaves the painting to
 * ShowSelected. ClearAllTabs takes the strip back to nothing selected.
 */
#include "ui/widgets/TabSelection.h"

#include "platform/anim/ClipAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>

namespace GVX {

void TabSelection::SetupTabs() {
    tabButtons.clear();
    for (Transform* child : transform()->children())
        if (auto* button = child->gameObject()->GetComponent<ui::Button>()) tabButtons.push_back(button);
    // With setClicksInScript on, no listeners are added, and OnTabClick has to be called from
    // elsewhere.
    if (!setClicksInScript)
        for (ui::Button* tab : tabButtons) {
            // The handle is tested at click time, so a button that has since been destroyed isn't
            // passed on.
            Handle<ui::Button> target(tab);
            tab->onClick.AddListener([this, target] {
                if (target) OnTabClick(target.get());
            });
        }
    setUp_ = true;
    if (!selectedButton.empty()) OnTabClick(selectedButton.front());
}

bool TabSelection::IsSelected(const ui::Button* tab) const {
    return std::find(selectedButton.begin(), selectedButton.end(), tab) != selectedButton.end();
}

// The animate flag counts only on a squad screen and not for the tab named "All". Sprite and
// caption change either way, each only if its part exists.
void TabSelection::ShowSelected(ui::Button* tab, bool selected, bool animate) {
    if (!tab) return;
    tab->transition = ui::Selectable::Transition::None;  // the sprites show the state
    GameObject* go = tab->gameObject();
    if (animate && squadScreen && go->name != "All")
        if (auto* clips = go->GetComponent<ClipAnimation>()) clips->Play(selected ? "SelectTabBtn" : "UnSelectTabBtn");
    if (auto* sprites = go->GetComponent<TabSprites>())
        if (auto* image = go->GetComponent<ui::Image>())
            image->sprite = selected ? sprites->selectedSprite : sprites->disabledSprite;
    if (auto* caption = widgets::Part<ui::Text>(go->transform(), "ButtonText"))
        caption->color = selected ? selectedTextColour : deselectedTextColour;
}

void TabSelection::OnTabClick(ui::Button* tab) {
    if (canClickOnMultipleTabs) {
        if (IsSelected(tab)) {
            ShowSelected(tab, false, true);
            selectedButton.erase(std::find(selectedButton.begin(), selectedButton.end(), tab));
        } else {
            ShowSelected(tab, true, true);
            selectedButton.push_back(tab);
        }
        return;
    }
    // The others are unpainted first and without clips, so exactly one tab of the strip ends up
    // looking selected.
    for (ui::Button* other : tabButtons)
        if (other != tab) ShowSelected(other, false, false);
    ShowSelected(tab, true, false);
}

void TabSelection::ClearAllTabs() {
    // Before SetupTabs has run this does nothing, so a button stored by SetInitialButton survives
    // an early call.
    if (!setUp_) return;
    for (ui::Button* tab : tabButtons) {
        // The clip is played here because ShowSelected is called without animation; this way the
        // "All" tab plays it too.
        if (squadScreen)
            if (auto* clips = tab->gameObject()->GetComponent<ClipAnimation>()) clips->Play("UnSelectTabBtn");
        ShowSelected(tab, false, false);
    }
    selectedButton.clear();
}

}  // namespace GVX

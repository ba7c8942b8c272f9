/*
 * Drives the page dots, the bottom-bar buttons and the landing screen's back button, largely
 * through app-bus events. UpdateNavBar makes NavBar set up its dots and emit NavbarScreenSwipe,
 * whose handler places the highlight. ScreenSelectedOutsideOfButton makes the matching button
 * select itself and emit DeselectButtons, on which the others step back. Each component notes in
 * listening_ whether it subscribed, and OnDestroy unsubscribes only in that case.
 */
#include "ui/shell/MenuBars.h"

#include "app/core/Translation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutFields.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIConstantsTables.h"
#include "ui/shell/UIController.h"

#include <algorithm>

namespace GVX {

void NavBar::Start() {
    const int n = transform()->childCount();
    if (n > 0) {
        if (Transform* t = transform()->Find("Slider")) highlightDot = t->gameObject();
        // The last child is left out: with five children, 0 to 3 become dots. The slider therefore
        // has to stand last in the layout, or it would be switched on and off as a dot.
        for (int i = 0; i < n - 1; ++i) nodeDots.emplace_back(transform()->GetChild(i)->gameObject());
    }
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &NavBar::OnNewScreenEnter);
        bus->AddListener(this, &NavBar::OnScreenSwipe);
        listening_ = true;
    }
    // The bar starts hidden and OnNewScreenEnter shows it, so the subscription has to be in place
    // before any screen arrives.
    gameObject()->SetActive(false);
}

void NavBar::OnDestroy() {
    if (!listening_) return;
    if (EventManager* bus = AppBus()) {
        bus->RemoveListener(this, &NavBar::OnNewScreenEnter);
        bus->RemoveListener(this, &NavBar::OnScreenSwipe);
    }
}

void NavBar::OnNewScreenEnter(const UpdateNavBar& e) {
    const auto group = UIController::GetScreenGroup(e.ScreenID);
    if (group == UIConstants::ScreenGroups::None) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    currentScreenGroup = group;
    const auto& members = UIConstants::MembersOf(group);
    // A group of three screens shows the first three dots and hides the rest. A group with more
    // screens than dots gets no extra ones.
    for (std::size_t i = 0; i < nodeDots.size(); ++i)
        if (nodeDots[i]) nodeDots[i]->SetActive(i < members.size());
    const auto it = std::find(members.begin(), members.end(), e.ScreenID);
    EmitOnAppBus(NavbarScreenSwipe(static_cast<std::int32_t>(it - members.begin()), group));
}

void NavBar::OnScreenSwipe(const NavbarScreenSwipe& e) {
    const auto n = static_cast<float>(UIConstants::MembersOf(e.ScreenGroup).size());
    // One page has no range to move in, and n - 1 would be a division by zero. With four pages,
    // index 0 gives a pivot x of 0, index 1 gives 1/3 and index 3 gives 1.
    if (n < 2 || !highlightDot) return;
    if (auto* rt = highlightDot->GetComponent<ui::RectTransform>())
        rt->SetPivot({static_cast<float>(e.ScreenIndex) / (n - 1), 0});
}

void BottomBarButton::ReadFields(const nlohmann::json& f) {
    // Without the key the list stays empty, and such a button never selects itself from the bus. A
    // second read would append to the list, not replace it.
    if (auto it = f.find("screens"); it != f.end())
        for (const auto& s : *it) screensAssociatedWith.push_back(LayoutFields::ScreenOf(s));
}

void BottomBarButton::Awake() {
    button = GetComponent<ui::Button>();
    // The colours are taken before this button's first selection, so the layout's own values are
    // the ones restored later.
    if (auto* image = GetComponent<ui::Image>()) imageColour_ = image->color;
    if (Transform* t = transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) textColour_ = text->color;
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &BottomBarButton::ButtonDeselected);
        bus->AddListener(this, &BottomBarButton::ButtonPressedOutsideOfScope);
        listening_ = true;
    }
}

void BottomBarButton::OnDestroy() {
    if (!listening_) return;
    if (EventManager* bus = AppBus()) {
        bus->RemoveListener(this, &BottomBarButton::ButtonDeselected);
        bus->RemoveListener(this, &BottomBarButton::ButtonPressedOutsideOfScope);
    }
}

void BottomBarButton::ButtonPressedOutsideOfScope(const ScreenSelectedOutsideOfButton& e) {
    if (screensAssociatedWith.empty()) return;
    if (std::find(screensAssociatedWith.begin(), screensAssociatedWith.end(), e.screenName) == screensAssociatedWith.end())
        return;
    ButtonSelected();
    // The screen is in this button's own list, so ButtonDeselected leaves it selected if the event
    // comes back to it.
    EmitOnAppBus(DeselectButtons(e.screenName));
}

void BottomBarButton::ButtonSelected() {
    if (auto* animator = GetComponent<Animator>()) animator->Play("NavBarSelectBtn", 0, 0.0f);
    // A selected button takes no clicks until ButtonDeselected makes it interactable again.
    if (button) button->SetInteractable(false);
    if (auto* image = GetComponent<ui::Image>()) image->color = imageColour_;
    isButtonSelected = true;
}

void BottomBarButton::ButtonDeselected(const DeselectButtons& e) {
    // Buttons that share the screen keep their mark, and one that is not selected returns early so
    // that it does not play the deselect animation.
    if (std::find(screensAssociatedWith.begin(), screensAssociatedWith.end(), e.screenName) != screensAssociatedWith.end() ||
        !isButtonSelected)
        return;
    if (auto* animator = GetComponent<Animator>()) animator->Play("NavBarDeselectBtn", 0, 0.0f);
    if (auto* image = GetComponent<ui::Image>()) image->color = imageColour_;
    if (Transform* t = transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->color = textColour_;
    isButtonSelected = false;
    if (button) button->SetInteractable(true);
}

void LandingScreenBottomBar::Start() {
    if (Transform* t = transform()->Find("BackBtn")) backBtn = t->gameObject()->GetComponent<ui::Button>();
    if (Transform* t = transform()->Find("BackBtn/ButtonText")) buttonText = t->gameObject()->GetComponent<ui::Text>();
    if (backBtn)
        backBtn->onClick.AddListener([] {
            // CurrentScreen is read at the click, not when the listener is added, so one listener
            // serves whichever screen is then current.
            if (UIController::Instance) UIController::Instance->BackButtonPressed(UIController::CurrentScreen);
        });
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &LandingScreenBottomBar::UpdateTranslations);
        listening_ = true;
    }
}

void LandingScreenBottomBar::OnDestroy() {
    if (!listening_) return;
    if (EventManager* bus = AppBus()) bus->RemoveListener(this, &LandingScreenBottomBar::UpdateTranslations);
}

void LandingScreenBottomBar::UpdateTranslations(const GVX::UpdateTranslations&) {
    // The label is set only on this event; until it arrives, the layout's own text stands.
    if (buttonText) buttonText->text = Translation::GetText("gvx-back");
}

}  // namespace GVX

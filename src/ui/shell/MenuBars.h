#pragma once
// The smaller bars of the menus: the page dots of a screen group
// (`NavBar`), a bottom-bar button that marks itself while one of its screens
// is current (`BottomBarButton`), and the landing screen's bottom bar with
// the back button (`LandingScreenBottomBar`).
#include "app/events/AppEvents.h"
#include "app/records/UIConstants.h"
#include "platform/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class NavBar : public Component {
public:
    std::vector<Handle<GameObject>> nodeDots;
    Handle<GameObject> highlightDot;
    UIConstants::ScreenGroups currentScreenGroup = UIConstants::ScreenGroups::None;

    void OnNewScreenEnter(const UpdateNavBar& e);
    void OnScreenSwipe(const NavbarScreenSwipe& e);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

class BottomBarButton : public Component {
public:
    Handle<ui::Button> button;
    bool isButtonSelected = false;
    std::vector<UIConstants::Screen> screensAssociatedWith;

    void ReadFields(const nlohmann::json& f);
    void ButtonSelected();
    void ButtonDeselected(const DeselectButtons& e);
    void ButtonPressedOutsideOfScope(const ScreenSelectedOutsideOfButton& e);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The untinted colours of the layout, which select and deselect restore.
    Color imageColour_{1, 1, 1, 1}, textColour_{1, 1, 1, 1};
    bool listening_ = false;
};

class LandingScreenBottomBar : public Component {
public:
    Handle<ui::Button> backBtn;
    Handle<ui::Text> buttonText;

    void UpdateTranslations(const GVX::UpdateTranslations&);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace GVX

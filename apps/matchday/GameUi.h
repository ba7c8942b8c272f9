#pragma once
// What the game shows where the menu shell has no screen of its own, drawn
// with the UI toolkit on one persistent canvas above the shell's: plain
// panels (a title, lines of text and buttons) for the developer tools and
// for the screens and modals that have no layout yet, each
// doing what the real one does for the flow: its buttons finish flow steps
// and start requests. Buttons stack at fixed places (ButtonCentre) so that
// scripts can tap them.
#include "platform/ui/UiDrawBuilder.h"
#include "platform/ui/Vec2.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;

namespace game {

struct PanelButton {
    std::string label;
    std::function<void()> onClick;
};

struct Panel {
    std::string name;  // the signal name (a screen's or a modal's)
    std::string title;
    std::vector<std::string> lines;
    std::vector<PanelButton> buttons;
};

class GameUi {
public:
    GameUi(int width, int height);

    void ShowScreen(Panel panel);
    // No panel screen (the shell's screen shows).
    void ClearScreen();
    void ShowModal(Panel panel);
    void CloseModal();
    bool modalOpen() const { return modal_ != nullptr; }
    const std::string& screenName() const { return screenName_; }
    const std::string& modalName() const { return modalName_; }

    ui::UiDrawData Draw() { return builder_.Build(); }
    // Hides the whole game UI (while the match scene shows its own).
    void SetVisible(bool visible);

    // Where the n-th button of a panel stands (window pixels, top-left origin).
    static ui::Vec2 ButtonCentre(int index, int width, int height);

private:
    GameObject* build(const Panel& panel, GameObject* parent, bool modal);
    void clear(GameObject*& root);

    int width_, height_;
    GameObject* canvas_ = nullptr;
    GameObject* screen_ = nullptr;
    GameObject* modal_ = nullptr;
    std::string screenName_, modalName_;
    ui::UiDrawBuilder builder_;
};

}  // namespace game

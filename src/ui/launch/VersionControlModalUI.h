#pragma once
// The version panel as drawn: it tells the user to update the app, with
// the first allowed version in its text, and its one button opens the
// app's page in the store (the game installs where that goes). Start-up
// stays behind it.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class VersionControlModalUI : public Component {
public:
    // Opens the app's store page.
    static inline std::function<void()> OpenStorePage;

    Handle<ui::Text> titleText, contentTextOne, contentTextTwo, buttonText;
    Handle<ui::Button> updateButton;

    void InitReferences();
    void UpdateTranslations();
    void AssignButtonAction();

protected:
    void Awake() override;
};

}  // namespace GVX

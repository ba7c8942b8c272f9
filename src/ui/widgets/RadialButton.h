#pragma once
// A round on/off toggle: a press flips its value and runs the matching
// action; on shows the icon in its colour, off makes it transparent. An
// owner may set the look (and run the action) without changing the value.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace ui {
class Button;
class Image;
}  // namespace ui

class RadialButton : public Component {
public:
    std::function<void()> OnButtonTrue;
    std::function<void()> OnButtonFalse;
    bool buttonValue = true;
    Color onColor{1, 1, 1, 1};
    ui::Button* button = nullptr;
    ui::Image* icon = nullptr;
    std::string baseText;

    void InitRadialButton(const std::string& text, std::function<void()> onTrue, std::function<void()> onFalse,
                          Color colour, bool setTextColor);
    void OnButtonClick();
    void SetButtonState(bool value);
    void AppendExtraText(const std::string& text);
};

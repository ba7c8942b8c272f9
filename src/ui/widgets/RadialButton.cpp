/*
 * Runs one of two actions as a button is toggled and tints the icon to match. InitRadialButton
 * stores the actions, colour and base text that the other methods use.
 */
#include "ui/widgets/RadialButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void RadialButton::InitRadialButton(const std::string& text, std::function<void()> onTrue,
                                    std::function<void()> onFalse, Color colour, bool setTextColor) {
    baseText = text;
    if (auto* label = gameObject()->GetComponentInChildren<ui::Text>(true)) {
        label->text = text;
        if (setTextColor) label->color = colour;
    }
    if (icon) icon->color = colour;
    if (button) button->onClick.AddListener([this] { OnButtonClick(); });
    onColor = colour;
    OnButtonTrue = std::move(onTrue);
    OnButtonFalse = std::move(onFalse);
}

// buttonValue begins as true, so without other changes the first press switches off and runs
// OnButtonFalse.
void RadialButton::OnButtonClick() {
    buttonValue = !buttonValue;
    SetButtonState(buttonValue);
}

void RadialButton::SetButtonState(bool value) {
    if (value) {
        if (OnButtonTrue) OnButtonTrue();
        if (icon) icon->color = onColor;
    } else {
        if (OnButtonFalse) OnButtonFalse();
        // Only the alpha becomes 0; the colour itself stays in onColor for switching on again.
        if (icon) icon->color = {onColor.r, onColor.g, onColor.b, 0};
    }
}

void RadialButton::AppendExtraText(const std::string& text) {
    // Starting from baseText replaces an earlier extra text instead of adding to it.
    if (auto* label = gameObject()->GetComponentInChildren<ui::Text>(true)) label->text = baseText + " " + text;
}

/*
 * Keeps hover and press flags from pointer events and derives the state from them on request. The
 * tint, by contrast, is written to the graphic only by RefreshTint, so code that changes the
 * colours or the flags has to call it afterwards.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    RefreshTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::EffectiveInteractable(gameObject()); }

Selectable::State Selectable::state() const {
    // The order is the priority: disabled hides a press, and a press hides hovering. The flags are
    // kept underneath, so a control released under the pointer returns to Highlighted.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    Color c;
    switch (state()) {
        case State::Normal: c = colors.normalColor; break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    // The multiplier scales alpha too: 0.5 turns a disabled alpha of 0.502 into 0.251.
    float m = colors.colorMultiplier;
    g->tint = {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; RefreshTint(); }
// Leaving does not clear pressed_, so a held control stays Pressed until the pointer goes up.
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; RefreshTint(); }
void Selectable::OnPointerDown(PointerEventData&) { pressed_ = true; RefreshTint(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; RefreshTint(); }

}  // namespace ui

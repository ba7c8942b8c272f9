/*
 * Passes a pointer click on to the onClick listeners while the button is active, enabled and
 * interactable.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace ui

/*
 * Turns each accepted click into one run of the listeners followed by a timed lock.
 */
#include "app/launch/VexoButton.h"

#include "app/launch/AudioController.h"

namespace GVX {

void VexoButton::OnPointerClick(ui::PointerEventData&) {
    // Tested before the listeners run: this is what drops a second tap during the lock.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    SetInteractable(false);
    StartCoroutine(unlockAfterDelay());
}

void VexoButton::OnPointerDown(ui::PointerEventData& e) {
    if (AudioController::Instance) AudioController::Instance->PlayButtonOnclick();
    ui::Button::OnPointerDown(e);
}

Routine VexoButton::unlockAfterDelay() {
    co_await WaitForSeconds{kLockSeconds};
    SetInteractable(true);
}

}  // namespace GVX

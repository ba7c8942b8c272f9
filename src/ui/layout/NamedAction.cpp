/*
 * Splits the action into a verb and an argument at each run and passes it to the screen
 * controller, the modal controller or the enclosing modal. Handled verbs return early, so what
 * reaches the end is logged as an error.
 */
#include "ui/layout/NamedAction.h"

#include "platform/Debug.h"
#include "platform/ui/Button.h"
#include "ui/modals/BaseModalUI.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/UIConstantsTables.h"
#include "ui/shell/UIController.h"

namespace GVX {

void NamedAction::Awake() {
    if (auto* button = GetComponent<ui::Button>()) button->onClick.AddListener([this] { Run(); });
}

void NamedAction::Run() {
    const auto colon = action.find(':');
    // "modal:X" gives "modal" and "X"; "back" has no colon, so the verb is the whole string and
    // the argument is empty.
    const std::string verb = action.substr(0, colon);
    const std::string arg = colon == std::string::npos ? std::string() : action.substr(colon + 1);
    if (verb == "screen") {
        if (auto s = UIConstants::ParseScreen(arg)) {
            // A missing controller is passed over quietly; a name that does not parse reaches the
            // error below.
            if (UIController::Instance) UIController::Instance->ChangeScreen(*s, false);
            return;
        }
    } else if (verb == "modal") {
        if (auto m = UIConstants::ParseModal(arg)) {
            if (ModalController::Instance) ModalController::Instance->ShowModal(*m);
            return;
        }
    } else if (verb == "close-modal") {
        if (auto* modal = GetComponentInParent<BaseModalUI>()) modal->CloseModalSafely();
        return;
    } else if (verb == "back") {
        if (UIController::Instance) UIController::Instance->BackButtonPressed(UIController::CurrentScreen);
        return;
    }
    Debug::LogError("The button \"" + gameObject()->name + "\" names an unknown action \"" + action + "\"");
}

}  // namespace GVX

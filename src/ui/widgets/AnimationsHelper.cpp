/*
 * Passes the call on to the modal component, if there is one.
 */
#include "ui/widgets/AnimationsHelper.h"

#include "ui/modals/BaseModalUI.h"

namespace GVX {

void AnimationsHelper::TriggerCloseModal() {
    if (auto* modal = GetComponent<BaseModalUI>()) modal->CloseModalSafely();
}

}  // namespace GVX

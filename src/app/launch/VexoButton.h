#pragma once
// A button that takes no double taps: a click runs its listeners and leaves
// the button switched off for half a second, so a second tap in that time
// does nothing; a press plays the button click first.
#include "platform/Routine.h"
#include "platform/ui/Button.h"

namespace GVX {

class VexoButton : public ui::Button {
public:
    static constexpr float kLockSeconds = 0.5f;

    void OnPointerClick(ui::PointerEventData& e) override;
    void OnPointerDown(ui::PointerEventData& e) override;

private:
    Routine unlockAfterDelay();
};

}  // namespace GVX

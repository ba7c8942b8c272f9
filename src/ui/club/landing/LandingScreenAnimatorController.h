#pragma once
// The landing screen's arrival of a new timed pack: which slot (1-based) has
// just received a pack and whether its arrival is queued. The values go to
// the object's animation state machine ("QueuePackAnimation",
// "PackSlotId") when it has one; the landing's layout has none, so the
// controller plays the slot view's own arrival effect and, once it has run,
// finishes the arrival: both values cleared and the slot's sound played.
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>

namespace GVX {

class LandingPackSlot;

class LandingScreenAnimatorController : public Component {
public:
    bool queuePackAnimation = false;
    std::int32_t packSlotKey = 0;
    // The slot view of a 1-based slot number (the landing screen sets it).
    std::function<LandingPackSlot*(std::int32_t)> SlotView;

    void SetAnimatorPackValues();
    void ReadyPackAnimationValues(std::int32_t slotKey);
    void ResetAnimatorControllerState();
    // The end of the arrival: both values cleared, the slot's appearing sound.
    void PackAnimationFinished();
    void PlayPackSlotFillSFX();

protected:
    void OnEnable() override;
    void Update() override;

private:
    LandingPackSlot* playing_ = nullptr;
};

}  // namespace GVX

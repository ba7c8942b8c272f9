#pragma once
// The landing screen's way to its four timed match-pack slot views. The
// views themselves belong to the economy, which the club screens do not
// reach; the economy installs a maker that turns a slot object of the
// landing's layout into its view. Without one, a headless slot shows the
// pack's tier name or its "Empty" text.
#include "app/records/TimedPack.h"

#include <cstdint>
#include <functional>
#include <optional>

class GameObject;

namespace GVX {

// One slot view as the landing screen drives it.
class LandingPackSlot {
public:
    virtual ~LandingPackSlot() = default;
    // Binds the slot's key and pack (none: empty); anotherPackUnlocking is
    // true when some slot's timer runs.
    virtual void InitPack(std::int32_t key, const std::optional<TimedPack>& pack, bool anotherPackUnlocking) = 0;
    // A pack has just arrived in this slot: its arrival effect.
    virtual void PlayArrival() {}
    // The arrival effect is still showing.
    virtual bool ArrivalPlaying() const { return false; }
};

namespace LandingPackSlots {

// Turns the slot object (the n-th child of the slots' panel, n from 0) into
// its view, once; the view lives and dies with the object.
using Maker = std::function<LandingPackSlot*(GameObject* slot, int index)>;

void Install(Maker maker);
// Back to the headless slots.
void Uninstall();
// The view of a slot object: the one made before, else a new one.
LandingPackSlot* ViewOf(GameObject* slot, int index);

}  // namespace LandingPackSlots
}  // namespace GVX

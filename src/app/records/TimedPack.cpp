/*
 * Derives a pack's state from its open time and the given server time on each call, so no stored
 * state can go stale.
 */
#include "app/records/TimedPack.h"

#include "app/core/Constants.h"

namespace GVX {

TimedPackState TimedPack::GetTimedPackState(const DateTime& serverTime) const {
    if (PackOpenTime == 0) return TimedPackState::Locked;
    return serverTime >= Constants::UnixEpochTime().AddMilliseconds(PackOpenTime) ? TimedPackState::Opened
                                                                                  : TimedPackState::Opening;
}

}  // namespace GVX

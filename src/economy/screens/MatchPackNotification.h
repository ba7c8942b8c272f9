#pragma once
// The local reminder that an unlocking timed pack can be claimed: one at a
// time, for the first slot that started unlocking (its slot kept in the
// stored preference "NOTIFICATION_MATCH_PACK"), due when the pack's timer
// runs out; claiming or opening that slot's pack cancels it.
#include "app/records/TimedPack.h"

#include <cstdint>

namespace GVX::MatchPackNotification {

// The notification's id among the local notifications.
inline constexpr int Type = 2;

// Schedules it for this unlocking pack unless one is scheduled already.
void Schedule(const TimedPack& pack, std::int32_t slot, std::int64_t nowMs);
// Cancels it unless it belongs to another slot.
void AttemptToCancel(std::int32_t slot);

}  // namespace GVX::MatchPackNotification

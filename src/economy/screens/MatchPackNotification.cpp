/*
 * Uses one stored slot number as the lock for a single local notification: Schedule takes it,
 * AttemptToCancel releases it.
 */
#include "economy/screens/MatchPackNotification.h"

#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Translation.h"
#include "economy/packs/TimedPackCost.h"
#include "platform/Preferences.h"

#include <cstdlib>

namespace GVX::MatchPackNotification {

namespace {
constexpr const char* kSlotKey = "NOTIFICATION_MATCH_PACK";
}

void Schedule(const TimedPack& pack, std::int32_t slot, std::int64_t nowMs) {
    if (Preferences::HasKey(kSlotKey)) return;
    Preferences::SetInt(kSlotKey, slot);
    ServerCallServices::CancelNotification(Type);
    // llabs makes the delay positive whichever sign the time left has, and the division drops part
    // seconds: 90,500 ms gives 90.
    const auto seconds = static_cast<int>(std::llabs(TimedPackCost::GetTimeLeftMs(pack, nowMs)) / 1000);
    AppControllerServices::ScheduleNotification(seconds, Translation::GetText("gvx-pn-title-matchpack"),
                                                Translation::GetText("gvx-pn-matchpack"), Type);
}

void AttemptToCancel(std::int32_t slot) {
    // With no slot stored, the check passes and the cancel still goes out.
    if (Preferences::HasKey(kSlotKey) && Preferences::GetInt(kSlotKey) != slot) return;
    Preferences::DeleteKey(kSlotKey);
    ServerCallServices::CancelNotification(Type);
}

}  // namespace GVX::MatchPackNotification

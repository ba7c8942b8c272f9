#pragma once
// What opening a timed match pack costs and when it may be claimed, on the
// server clock (ms after the Unix epoch). The coins shown are the client's
// reckoning for the slot's modal by the backend's own rules and tiers; the
// backend prices the opening itself.
#include "app/records/TimedPack.h"

#include <cstdint>
#include <string>

namespace GVX::TimedPackCost {

// The tier of a pack ID: its part before the first "#" when that is a tier
// name; for the backend's full IDs ("type#tier#id") the tier of the pack's
// record in the shop catalogue; else the part before the first "#".
std::string TierOf(const std::string& packID);
// The most an opening costs by tier: Bronze 60, Silver 120, Gold 360,
// Diamond 720; any other tier 0.
std::int64_t GetMaxCostForPackType(const std::string& packID);
// Now is at or after the open time.
bool CanOpenPack(const TimedPack& pack, std::int64_t nowMs);
// Now minus the open time (negative while unlocking).
std::int64_t GetTimeLeftMs(const TimedPack& pack, std::int64_t nowMs);
// Locked (timer not started, once now is after the epoch), Opened, Opening.
TimedPackState GetTimedPackState(const TimedPack& pack, std::int64_t nowMs);
// The coins to open it now: the tier's maximum while its timer has not
// run; nothing once it can be opened; twice the rounded minutes left (at
// least 1) while it unlocks.
std::int64_t GetCreditOpenCost(const TimedPack& pack, std::int64_t nowMs);

}  // namespace GVX::TimedPackCost

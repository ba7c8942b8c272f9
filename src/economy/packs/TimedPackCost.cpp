/*
 * Works out a timed pack's state and coin price from its PackOpenTime and a clock value the caller
 * passes in. GetCreditOpenCost tests the special open times first and then charges by the minutes
 * left, with TierOf supplying the tier that the maximum depends on.
 */
#include "economy/packs/TimedPackCost.h"

#include "economy/packs/PackCatalogueRecord.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace GVX::TimedPackCost {

namespace {

constexpr std::array<const char*, 4> kTiers = {"Bronze", "Silver", "Gold", "Diamond"};

bool isTier(const std::string& text) {
    for (const char* tier : kTiers)
        if (text == tier) return true;
    return false;
}

}  // namespace

std::string TierOf(const std::string& packID) {
    std::string first = packID.substr(0, packID.find('#'));
    if (isTier(first)) return first;
    // The backend's full pack ID ("type#tier#id") names no tier: the shop
    // catalogue's record of the pack does.
    if (const auto record = PackCatalogueRecord(packID); record && record->metaData && isTier(record->metaData->SubType))
        return record->metaData->SubType;
    // When neither way finds a tier the raw first part comes back, which GetMaxCostForPackType
    // prices at 0.
    return first;
}

std::int64_t GetMaxCostForPackType(const std::string& packID) {
    const std::string tier = TierOf(packID);
    if (tier == "Bronze") return 60;
    if (tier == "Silver") return 120;
    if (tier == "Gold") return 360;
    if (tier == "Diamond") return 720;
    return 0;
}

bool CanOpenPack(const TimedPack& pack, std::int64_t nowMs) { return nowMs >= pack.PackOpenTime; }

std::int64_t GetTimeLeftMs(const TimedPack& pack, std::int64_t nowMs) { return nowMs - pack.PackOpenTime; }

TimedPackState GetTimedPackState(const TimedPack& pack, std::int64_t nowMs) {
    // An open time of 0 has to be tested first: now is normally past 0, so the general rule below
    // would read the pack as Opened.
    if (pack.PackOpenTime == 0) return CanOpenPack(pack, nowMs) ? TimedPackState::Locked : TimedPackState::Opened;
    return CanOpenPack(pack, nowMs) ? TimedPackState::Opened : TimedPackState::Opening;
}

std::int64_t GetCreditOpenCost(const TimedPack& pack, std::int64_t nowMs) {
    const std::int64_t max = GetMaxCostForPackType(pack.PackID);
    // Both -1 and 0 come before the general CanOpenPack test, which would otherwise price them at
    // nothing.
    if (pack.PackOpenTime == -1) return max;
    if (pack.PackOpenTime == 0) return CanOpenPack(pack, nowMs) ? max : 0;
    if (CanOpenPack(pack, nowMs)) return 0;
    if (pack.PackOpenTime < 0) return max == 0 ? 1 : 2 * max;
    // Minutes left, rounded to the nearest whole minute, halves away from zero.
    const auto minutes = static_cast<std::int64_t>(std::round(static_cast<double>(GetTimeLeftMs(pack, nowMs)) / 60000.0));
    // With 150000 ms left the value is -2.5 minutes, rounded to -3, so 6 coins; 20000 ms rounds to
    // 0 and costs 1.
    return minutes == 0 ? 1 : std::llabs(2 * minutes);
}

}  // namespace GVX::TimedPackCost

#pragma once
// Packs in the timed match-pack slots, and the pack that waits because every
// slot was full. Times are ms after the Unix epoch on the server clock.
#include "platform/DateTime.h"

#include <cstdint>
#include <string>

namespace GVX {

enum class TimedPackState : std::int32_t { Opening = 0, Opened = 1, Locked = 2 };

struct TimedPack {
    std::string PackID;  // full pack ID
    std::int64_t PackOpenTime = 0;

    TimedPack() = default;
    TimedPack(std::string packID, std::int64_t openTime) : PackID(std::move(packID)), PackOpenTime(openTime) {}

    // Locked while no open time is set; Opened once the server clock has
    // reached it, Opening before.
    TimedPackState GetTimedPackState(const DateTime& serverTime) const;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PackID", s.PackID);
        v("PackOpenTime", s.PackOpenTime);
    }
};

struct TimedPackFullSlot {
    std::int32_t PackID = 0;
    std::int64_t ExpirationTime = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PackID", s.PackID);
        v("ExpirationTime", s.ExpirationTime);
    }
};

}  // namespace GVX

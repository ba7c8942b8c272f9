#pragma once
// A 16-bit count of elapsed game days. The difference of two counts is a
// span of whole days, taken in 32 bits so that it never wraps.
#include "platform/DateTime.h"

#include <cstdint>

namespace GVX {

struct GameDaysElapsedShort {
    std::uint16_t gameDaysElapsed = 0;

    GameDaysElapsedShort() = default;
    // No epoch of the count is known, so a date gives a count of 0 as well.
    explicit GameDaysElapsedShort(const DateTime&) {}

    friend TimeSpan operator-(const GameDaysElapsedShort& a, const GameDaysElapsedShort& b) {
        return TimeSpan::FromDays(static_cast<std::int32_t>(a.gameDaysElapsed) -
                                  static_cast<std::int32_t>(b.gameDaysElapsed));
    }
};

}  // namespace GVX

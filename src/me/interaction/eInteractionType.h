#pragma once
// The kinds of kick an interaction pause waits for, and how a pause was
// resolved.
#include <cstdint>

namespace ME {

// Kind of kick a pause waits for, and how it was resolved. The numbers travel
// in state messages and network records.
enum class eInteractionType : std::int32_t {
    Unknown = 0,
    Timeout = 1,
    Shot = 2,
    Pass = 3,
    LongBall = 4,
    FreeKick = 5,
    Penalty = 6,
    Dribble = 7,
    GoalKick = 8,
    Corner = 9
};

}  // namespace ME

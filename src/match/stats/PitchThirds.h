#pragma once
// The pitch divisions the statistics sort positions into: thirds along the
// length, channels across the width, and the penalty area a side attacks.
#include "match/stats/StatsPositionConverter.h"

namespace stats {

class PitchThirds {
public:
    // 1 (x < -17.333332), 2 (x < 17.333336) or 3.
    static int GetPitchThird(float x);
    // 1 (y > 13), 2 (-13 < y <= 13) or 3 (y <= -13).
    static int GetPitchSegment(float y);
    // Inside the penalty area at +52 (attacksPlusX) or at -52, edges included.
    static bool IsInPenaltyArea(const StatsVector& position, bool attacksPlusX);
};

}  // namespace stats

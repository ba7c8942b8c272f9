#pragma once
// The pitch divisions the statistics sort positions into: thirds along the
// length, channels across the width, and the penalty area a side attacks.
#include "match/stats/StatsPositionConverter.h"

namespace stats {

class PitchThirds {
public:
    // The x where the first and the second third end: a third of the
    // 104 m length from the -x goal line, worked out in single precision
    // (-17.333332 and 17.333336). Every thirds test reads these.
    static float XOfFirstThird();
    static float XOfSecondThird();
    // 1 (x < XOfFirstThird), 2 (x < XOfSecondThird) or 3.
    static int GetPitchThird(float x);
    // 1 (y > 13), 2 (-13 < y <= 13) or 3 (y <= -13).
    static int GetPitchSegment(float y);
    // Inside the penalty area at +52 (attacksPlusX) or at -52, edges included.
    static bool IsInPenaltyArea(const StatsVector& position, bool attacksPlusX);
};

}  // namespace stats

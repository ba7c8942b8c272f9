/*
 * Classifies pitch coordinates by plain comparisons and keeps no state; the thirds test takes both
 * its limits from one shared formula.
 */
#include "match/stats/PitchThirds.h"

namespace stats {

namespace {
constexpr float PITCH_LENGTH = 104.0f;
float thirdBoundary(int n) {
    const float third = PITCH_LENGTH / 3.0f;
    // The pitch is centred on x = 0, so n = 1 gives -52 + 34.67 = -17.33 and n = 2 gives -52 +
    // 69.33 = 17.33.
    return -PITCH_LENGTH / 2.0f + static_cast<float>(n) * third;
}
}  // namespace

float PitchThirds::XOfFirstThird() { return thirdBoundary(1); }
float PitchThirds::XOfSecondThird() { return thirdBoundary(2); }

int PitchThirds::GetPitchThird(float x) {
    if (x < XOfFirstThird()) return 1;
    if (x < XOfSecondThird()) return 2;
    return 3;
}

int PitchThirds::GetPitchSegment(float y) {
    if (y > 13.0f) return 1;
    if (y > -13.0f) return 2;
    return 3;
}

bool PitchThirds::IsInPenaltyArea(const StatsVector& p, bool attacksPlusX) {
    if (p.y < -20.16f || p.y > 20.16f) return false;
    return attacksPlusX ? (p.x >= 35.5f && p.x <= 52.0f) : (p.x >= -52.0f && p.x <= -35.5f);
}

}  // namespace stats

#include "match/stats/PitchThirds.h"

namespace stats {

int PitchThirds::GetPitchThird(float x) {
    if (x < -17.333332f) return 1;
    if (x < 17.333336f) return 2;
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

/*
 * Answers where a position lies on the pitch by comparing it with fixed lines; the thirds along
 * the length are delegated to PitchThirds, the rest is worked out here without any state.
 */
#include "match/stats/positions/PitchAreaCalculator.h"

#include "match/stats/PitchThirds.h"

#include <cmath>

namespace stats {



namespace {
constexpr float BOX_FRONT = 35.5f;
constexpr float BOX_HALF_WIDTH = 20.16f;
}  // namespace

float PitchAreaCalculator::GetXOfFirstThird() { return PitchThirds::XOfFirstThird(); }
float PitchAreaCalculator::GetXOfSecondThird() { return PitchThirds::XOfSecondThird(); }

int PitchAreaCalculator::GetPitchThird(const Vector3& position) { return PitchThirds::GetPitchThird(position.x); }

// A position on a dividing line belongs to the higher segment: z = -13 gives 2 and z = 13 gives 3.
int PitchAreaCalculator::GetPitchSegment(const Vector3& position) {
    if (position.z < GetZOfFirstSegment()) return 1;
    if (position.z < GetZOfSecondSegment()) return 2;
    return 3;
}

float PitchAreaCalculator::GetDistanceToOppositionGoal(const Vector3& position, int goalDir) {
    const float gx = goalDir >= 0 ? GetXOfEnd() : GetXOfStart();
    // Height counts too, so a ball in the air is farther away than its spot on the ground.
    const float dx = position.x - gx, dy = position.y, dz = position.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool PitchAreaCalculator::IsPointInPenaltyAreaOrGoalArea(const Vector3& position, int goalDir) {
    if (position.z < -BOX_HALF_WIDTH || position.z > BOX_HALF_WIDTH) return false;
    if (goalDir >= 0) return position.x >= BOX_FRONT && position.x <= GetXOfEnd();
    return position.x >= GetXOfStart() && position.x <= -BOX_FRONT;
}

}  // namespace stats

#pragma once
// Pitch geometry for the statistics: which third of the pitch (along its
// length) or segment (across it) a position lies in, the distance to a goal
// and the penalty-box test. Positions are scene-style vectors: x along the
// pitch (goal lines at -52 and 52 m), z across it (touchlines at -39 and 39 m).
#include "platform/Vector3.h"

namespace stats {

class PitchAreaCalculator {
public:
    static float GetXOfStart() { return -52.0f; }
    static float GetXOfFirstThird();
    static float GetXOfSecondThird();
    static float GetXOfEnd() { return 52.0f; }
    static float GetZOfPitchBottom() { return -39.0f; }
    static float GetZOfFirstSegment() { return -13.0f; }
    static float GetZOfSecondSegment() { return 13.0f; }

    // 1, 2 or 3 along the pitch, from the negative-x end.
    static int GetPitchThird(const Vector3& position);
    // 1, 2 or 3 across the pitch, from the negative-z touchline.
    static int GetPitchSegment(const Vector3& position);
    // To (52, 0, 0) for a goal direction of 0 or more, else to (-52, 0, 0).
    static float GetDistanceToOppositionGoal(const Vector3& position, int goalDir);
    // Inside the penalty box of the goal attacked with that direction, edges included.
    static bool IsPointInPenaltyAreaOrGoalArea(const Vector3& position, int goalDir);
};

}  // namespace stats

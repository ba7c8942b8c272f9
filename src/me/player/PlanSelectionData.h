#pragma once
// The scratch of one on-ball plan selection: the best score so far, which
// scorer produced it, and the variance below it that still counts. The
// player calls it cPlayer::cPlanData.
#include <cstdint>

namespace ME {

struct PlanSelectionData {
    enum class eHighestScorer : std::int32_t {
        NONE = 0, BACK_PASS = 1, FORWARD_PASS = 2, LONG_BALL = 3, CROSS = 4, CLEARANCE_1 = 5, CLEARANCE_2 = 6,
        CLEARANCE_3 = 7, SPACE_BALL = 8, SHOOT = 9, DRIBBLE = 10
    };

    float highScore = 0.0f;
    eHighestScorer highestScorer = eHighestScorer::NONE;
    float scoreVariance = 0.0f;

    // The lowest score an option may have and still be chosen.
    float MinimumValidScore() const { return highScore - scoreVariance; }
};

}  // namespace ME

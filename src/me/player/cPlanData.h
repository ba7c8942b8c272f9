#pragma once
// The running best of one on-ball plan selection: the highest score so far,
// which scorer gave it, and how far below it a candidate may score and still
// be worth building.
#include <cstdint>

namespace ME {

struct cPlanData {
    enum class eHighestScorer : std::int32_t {
        NONE = 0, BACK_PASS = 1, FORWARD_PASS = 2, LONG_BALL = 3, CROSS = 4, CLEARANCE_1 = 5, CLEARANCE_2 = 6,
        CLEARANCE_3 = 7, SPACE_BALL = 8, SHOOT = 9, DRIBBLE = 10
    };

    float highScore = 0.0f;
    eHighestScorer highestScorer = eHighestScorer::NONE;
    float scoreVariance = 0.0f;

    float MinimumValidScore() const { return highScore - scoreVariance; }
};

}  // namespace ME

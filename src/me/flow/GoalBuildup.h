#pragma once
// How a goal was built up, for the replay cameras.
namespace ME {

enum class eGoalBuildup : int { OPEN_PLAY = 0, CORNER = 1, PENALTY = 2 };

struct GoalBuildup {
    eGoalBuildup buildupType = eGoalBuildup::OPEN_PLAY;
    // For a corner: the ball was on the positive y side before it.
    bool positiveY = false;
};

}  // namespace ME

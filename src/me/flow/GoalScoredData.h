#pragma once
// One goal, kept in the match's goal list in order of scoring; the goal
// replays take the last one.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

class GoalScoredData : public RefCounted {
public:
    float time = 0.0f;      // simulation time of the goal
    Ref<v3d> position;      // where the ball crossed the goal line; a copy of its own
    bool sentToClients = false;

    // Keeps a copy of position, so later changes to the source do not move it.
    GoalScoredData(float time_, v3d* position_);
};

}  // namespace ME

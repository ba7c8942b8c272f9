#pragma once
// One entry of the possession timeline: which side had the ball, for how long.
#include "me/geometry/meConst.h"

namespace ME {

struct cDomination {
    TeamID homeAway = TeamID::UNDEFINED;
    float time = 0.0f;  // simulation seconds

    cDomination() = default;
    cDomination(TeamID homeAway_, float time_) : homeAway(homeAway_), time(time_) {}
};

}  // namespace ME

#pragma once
// One penalty shoot-out kick.
#include "me/geometry/meConst.h"

namespace ME {

struct cTimeAndShot {
    float time = 0.0f;   // the kick state's time
    bool goal = false;   // scored
    TeamID teamID = TeamID::UNDEFINED;  // the kicking side
};

}  // namespace ME

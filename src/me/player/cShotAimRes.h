#pragma once
// The aim of a shot: where the ball is struck to, how hard and how, where it
// was aimed before the errors, the errors themselves and the pressure on the
// shooter.
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

struct cShotAimRes {
    Ref<v3d> pos;
    float speed = 0.0f;
    cSoccerEngine::shotTypes shotType = cSoccerEngine::shotTypes::NULL_;
    Ref<v3d> aimPos;
    float errorH = 0.0f;
    float errorV = 0.0f;
    float pressure = 0.0f;
};

}  // namespace ME

#pragma once
// Placing the ball for the next kick: the same touch as a control, ending at
// a position.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/cActionKick.h"

namespace ME {

class cPlayer;

class cActionPositionBall : public cActionKick {
public:
    Ref<v3d> velocity;
    Ref<v3d> position;
    Ref<v3d> targetPos;
    cPlayer* targetPlayer = nullptr;  // not owned
    float time = 0.0f;
    Ref<v3d> ballOffset;

    cActionPositionBall() : cActionKick(Type::POSITION_BALL) {}
};

}  // namespace ME

#pragma once
// A first touch that takes the ball to a control point: the player's
// approach, the point, what he turns to face, a team-mate who waits for it,
// when the touch is made and where the ball sits relative to him then.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/cActionKick.h"

namespace ME {

class cPlayer;

class cActionControl : public cActionKick {
public:
    Ref<v3d> velocity;
    Ref<v3d> endPosition;
    Ref<v3d> targetPos;
    cPlayer* targetPlayer = nullptr;  // not owned
    float time = 0.0f;
    Ref<v3d> ballOffset;

    cActionControl() : cActionKick(Type::CONTROL) {}
};

}  // namespace ME

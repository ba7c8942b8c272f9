#pragma once
// How a kicker gets ready for a kick: the turn (whether the ball point ends
// on the pitch, the facing reached and the time it takes), the foot, where
// he stands relative to the ball and where he is when the kick can be made;
// the pass scorer adds the receiver, where he takes the ball and when.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/cPlayer.h"

#include <cstdint>

namespace ME {

struct cTurnRes {
    bool success = false;
    float targetAngle = 0.0f;
    float time = 0.0f;

    cTurnRes() = default;
    cTurnRes(bool success_, float targetAngle_, float time_) : success(success_), targetAngle(targetAngle_), time(time_) {}
};

class cFootTurnRes : public RefCounted {
public:
    cPlayer::Foot foot = cPlayer::Foot::RIGHT;
    cTurnRes turn;
    Ref<v3d> offsetFromBall = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    Ref<v3d> playerPos;
    Ref<v3d> receiverPos;
    cPlayer* receiver = nullptr;  // not owned
    float interceptTime = 0.1f;

    cFootTurnRes() = default;
};

}  // namespace ME

#pragma once
// A pass along the ground to a team-mate: the receiver, the point played to
// (none: his receive point for the speed range), the speed range and the
// kinds of pass it is. A user's pass input adds the ball target and asks for
// a full-depth chase.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/player/InterceptTarget.h"
#include "me/player/cActionKick.h"

namespace ME {

class cPlayer;

class cActionPass : public cActionKick {
public:
    cPlayer* receiver = nullptr;  // not owned
    Ref<v3d> passPos;
    cRange passType;
    bool alongGround = false;
    bool backpass = false;
    bool freeKick = false;
    Ref<InterceptTarget> ballTarget;
    bool fullDepth = false;

    // Only the lowest bit of freeKick counts.
    cActionPass(cPlayer* receiver_, v3d* passPos_, cRange passType_, cPlayer::Foot foot_, bool alongGround_,
                PlayerAnimation animID_, bool backpass_, int freeKick_)
        : cActionKick(Type::PASS), receiver(receiver_), passPos(passPos_), passType(passType_),
          alongGround(alongGround_), backpass(backpass_), freeKick((freeKick_ & 1) != 0) {
        foot = foot_;
        animID = animID_;
    }
};

}  // namespace ME

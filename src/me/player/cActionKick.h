#pragma once
// What every action that touches the ball carries beyond its kind: the
// kicking foot, the animation it is played with, the height class of the
// touch and the ball's height when it was decided.
#include "me/player/PlayerAnimation.h"
#include "me/player/cAction.h"
#include "me/player/cControlInfo.h"
#include "me/player/cPlayer.h"

#include <cstdint>

namespace ME {

class cActionKick : public cAction {
public:
    cPlayer::Foot foot = cPlayer::Foot::RIGHT;
    PlayerAnimation animID = PlayerAnimation::NONE;
    controlHeight height = controlHeight::FOOT;
    float ballPosY = 0.0f;

    explicit cActionKick(Type type_) : cAction(type_) {}
};

}  // namespace ME

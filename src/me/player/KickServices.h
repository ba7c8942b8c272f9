#pragma once
// The player's kick services that turning to a target and lining up for a
// kick stand on: where he stands relative to the ball for a kick
// (getOffsetFromBall), how long he needs to reach a point
// (getInterceptPointTime) and the move to the kicking spot (lineUpForKick).
// They belong to the pass and interception code. Each call here reaches the
// player's own operation when the player has it, and otherwise fails loudly,
// so nothing quietly stands in for a missing piece.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/PlayerFoot.h"

#include <stdexcept>
#include <string>

namespace ME::kick {

[[noreturn]] inline void notBuilt(const char* operation) {
    throw std::logic_error(std::string(operation) + " is not built yet");
}

// The kicker's ground offset from the ball for a kick at that facing; with
// animate set his ball-interaction animation is timed for the kick.
template <class Player>
Ref<v3d> offsetFromBall(Player& p, float facing, PlayerFoot foot, PlayerAnimation animation, float turnTime,
                        bool animate) {
    if constexpr (requires { Ref<v3d>(p.getOffsetFromBall(facing, foot, animation, turnTime, animate)); })
        return Ref<v3d>(p.getOffsetFromBall(facing, foot, animation, turnTime, animate));
    else
        notBuilt("cPlayer::getOffsetFromBall");
}

// Seconds the player needs to reach the point from his motion at the interval.
template <class Player>
float interceptPointTime(Player& p, v3d* point, float interval) {
    if constexpr (requires { static_cast<float>(p.getInterceptPointTime(point, interval)); })
        return static_cast<float>(p.getInterceptPointTime(point, interval));
    else
        notBuilt("cPlayer::getInterceptPointTime");
}

// Moves the kicker to the spot so that he arrives at the interval.
template <class Player>
void lineUpForKick(Player& p, v3d* position, float interval) {
    if constexpr (requires { p.lineUpForKick(position, interval); })
        p.lineUpForKick(position, interval);
    else
        notBuilt("cPlayer::lineUpForKick");
}

}  // namespace ME::kick

#pragma once
// How long an animation lasts and how long after its start it touches the
// ball, from the animation clip table. The scene controller answers these
// for the whole engine; every role reads the same clip table, so every role
// times falls, kicks and touches alike.
#include "me/player/PlayerAnimation.h"

namespace ME {

struct AnimationTiming {
    // FOULED and FALL_OVER last 5 s; a kind without a clip lasts 0.
    static float GetAnimationLength(PlayerAnimation animationID);
    // The time from the start to the ball contact of the contact kinds; 0
    // for every other kind and for a clip that makes no contact. A keeper's
    // kick is timed from the animator's clip events, which only a match
    // scene has; without one its delay is 0.
    static float GetAnimationDelay(PlayerAnimation animationID);
};

}  // namespace ME

#pragma once
// When the screen wipe before a restart starts: at an offside stop, when
// the ball is seen leaving the pitch, and a second before a kick, a goal
// kick, a penalty or a free kick is taken (once per state on display);
// never while a cut-scene plays or while the viewer can act in the state.
// The wipe itself is the overlay's (asked through MatchCameraRig).
#include "match/scene/PresentationFrame.h"

namespace ME {

class cState;

class MatchRestartWipe {
public:
    // Half the pitch along and across (metres): the ball is off the pitch beyond.
    static constexpr float PITCH_HALF_LENGTH = 52.5f;
    static constexpr float PITCH_HALF_WIDTH = 34.0f;

    // Whether the wipe should start now, at the speed level shown.
    bool ShouldIStartSwipe(const PresentationFrame& frame, int speedLevel);

    // The state on display, or the one after it, is an offside stop.
    static bool CurrentStateOffside(const cState* shown);
    static bool NextStateOffside(const cState* shown);
    static bool IsPointOnPitch(float x, float y);

    // The time of the state the last wipe was started for; none yet: -1.
    float lastStateSwiped() const { return lastStateSwiped_; }
    void Reset() { lastStateSwiped_ = -1.0f; }

private:
    float lastStateSwiped_ = -1.0f;
};

}  // namespace ME

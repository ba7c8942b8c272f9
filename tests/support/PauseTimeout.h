#pragma once
// A pause nobody answers holds generation for ever in a headless match (there
// is no device to answer it). Whole-match drivers of the tests watch the
// match's generated time each frame and, after `patience` frames in which it
// did not move, time out the next unresolved pause, as the headless runner
// does; with `clearLive` they also drop the live pause flags the pause left.
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"

namespace enginetest {

// Times out the next unresolved pause, if any, and with `clearLive` drops the
// live pause flags it left, as the headless runner does for a pause nobody
// answers.
inline void timeOutNextPause(ME::cMatch& m, bool clearLive = true) {
    if (ME::InteractionPause* pause = m.interactions->GetNextUnresolvedPause()) pause->TimedOut();
    if (clearLive) {
        m.interactions->liveData.prePause = false;
        m.interactions->liveData.pause = false;
    }
}

struct PauseTimeout {
    int patience = 12;
    bool clearLive = true;
    float generated = -1.0f;
    int still = 0;

    // Call once a frame, after the match's update.
    void frame(ME::cMatch& m) {
        if (m.time != generated) {
            generated = m.time;
            still = 0;
            return;
        }
        if (++still <= patience) return;
        timeOutNextPause(m, clearLive);
        still = 0;
    }
};

}  // namespace enginetest

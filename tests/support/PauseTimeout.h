#pragma once
// A pause nobody answers holds generation for ever in a headless match (there
// is no device to answer it). Whole-match drivers of the tests watch the
// match's generated time each frame and, after `patience` frames in which it
// did not move, time out the next unresolved pause, as the headless runner
// does; with `clearLive` they also drop the live pause flags the pause left.
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// As PauseTimeout, but the patience of a pause counts from the frame
// generation first stopped at its time, and a pause made again after a
// rollback keeps that count: a rollback answers within one frame, so the
// pauses it makes again are timed out at the frames they first were (or at
// once, when those have passed), as the match server times a pause out by
// the clients' playback, which a rollback does not move. How far generation
// has got by a frame is then the same with a rollback as without.
struct FirstSeenPauseTimeout {
    int patience = 12;
    bool clearLive = true;
    int frames = 0;
    std::vector<std::pair<float, int>> firstSeen;  // pause time, frame it first held generation

    // Call once a frame, after the match's update.
    void frame(ME::cMatch& m) {
        ++frames;
        timeOutDue(m);
    }
    // Times out the next unresolved pause once its patience is used up;
    // says whether it did.
    bool timeOutDue(ME::cMatch& m) {
        ME::InteractionPause* pause = m.interactions->GetNextUnresolvedPause();
        if (!pause) return false;
        auto seen = std::find_if(firstSeen.begin(), firstSeen.end(),
                                 [&](const auto& p) { return p.first == pause->pauseTime; });
        if (seen == firstSeen.end()) seen = firstSeen.insert(firstSeen.end(), {pause->pauseTime, frames});
        if (frames - seen->second <= patience) return false;
        timeOutNextPause(m, clearLive);
        return true;
    }
};

}  // namespace enginetest

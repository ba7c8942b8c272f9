#pragma once
// The half-time break holds generation until the scene controller (or, on
// the match server, the end of its half-time pause) lets the second half
// start. Headless drivers of a whole match have neither, so they release the
// break once generation is held at it, as the scene's frame step does when it
// sees the break: released earlier, between two frames of generation, the
// second half would start after a number of break states that depends on
// where the frames fell.
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"

namespace enginetest {

inline void releaseHalfTime(ME::cMatch& m) {
    if (m.halfTimeRun || m.stateHistory.empty()) return;
    const ME::cState& last = *m.stateHistory.back();
    if (last.prevEngineState == ME::engineStates::HALF_END_DEPART_END) m.halfTimeRun = true;
}

}  // namespace enginetest

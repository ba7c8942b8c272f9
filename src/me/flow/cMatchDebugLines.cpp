// The debug lines queued on the match, drawn the way a headless engine
// draws: into the calling thread's DebugLineRecorder, where the developer
// views and tests read them. The simulation never reads either.
#include "me/flow/cMatch.h"

#include "me/geometry/DebugLineRecorder.h"

namespace ME {

namespace {

constexpr float kDebugLineLife = 10.0f;  // s a queued line stays drawn

}  // namespace

void cMatch::DrawQueuedDebugLines(float viewTime) {
    DebugLineRecorder& recorder = DebugLineRecorder::current();
    for (const MatchDebugSettings::pitchDebugLine& line : debugLines) {
        if (!line.start || !line.end) continue;
        recorder.add({line.start->vx, line.start->vy, line.end->vx, line.end->vy, line.color, viewTime,
                      kDebugLineLife});
    }
    debugLines.clear();
}

}  // namespace ME

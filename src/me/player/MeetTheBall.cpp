/*
 * Starts one timed move and replaces it when the velocity read back is too high.
 */
#include "me/player/MeetTheBall.h"

#include "me/geometry/v3d.h"
#include "me/player/cPlayer.h"

namespace ME {

void runToMeetTheBall(cPlayer& p, v3d* point, float time) {
    const float top = p.maxSpeed(true);
    p.removeRun();
    // The negated test also sends a NaN time down this branch.
    if (!(time > 0.0f)) {
        p.move(point, 1, top, time, 0.0f, 1.0f);
        return;
    }
    p.move(point, 2, top, time, 0.0f, 1.0f);
    if (v3d::length(p.getVelocity(time)) > top + 2.0f) {
        p.removeRun();
        p.move(point, 1, top, time, 0.0f, 1.0f);
    }
}

}  // namespace ME

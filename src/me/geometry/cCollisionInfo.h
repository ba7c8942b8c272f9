#pragma once
// Results of the sampled flight tests: the working record of one search
// along the samples and the first hit it found.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <array>

namespace ME {

// Earliest hit on the current step between two samples.
struct collideData {
    float ratio = 1.0f;  // fraction along the step; 1 means none
    Ref<v3d> pos;        // the ball's centre at the hit
    Ref<v3d> normal;     // unit normal of the struck surface
    int postIndex = -1;  // KEY post key, -1 none

    collideData() = default;
};

// First hit along the samples: a goal frame or a line.
struct cCollisionInfo {
    float t = 0.0f;  // relative to the current simulation time
    Ref<v3d> pPos;   // ball position at the hit (for a line, the crossing)
    // Velocity to continue with: for a line the ball's velocity at t; for
    // the frame half of its mirror image on the struck surface.
    Ref<v3d> pVel;
    // Lines only: [0] 0 goal line, 1 touchline, 2 goal-line crossing between
    // the posts and under the bar; [1] 1 for the +x/+y line, 0 for the -x/-y one.
    std::array<int, 2> boundaryInfo = {0, 0};
    bool hitBoundary = false;  // true for a line, false for the frame
    Ref<v3d> p1, p2;           // line: the crossing and the sample after it
    Ref<v3d> pos, vel;         // frame: ball centre at the hit, velocity before it
    int postIndex = -1;        // -1 line; 0 the -y post, 1 the +y post, 2 bar or corner

    cCollisionInfo() = default;
};

}  // namespace ME

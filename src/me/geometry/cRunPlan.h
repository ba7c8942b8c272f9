#pragma once
// The closed-form phases shared by the relative and absolute planners: a
// move toward a destination split into at most three phases of constant
// acceleration (along the line to the destination plus a sideways braking
// that brings the person back onto the line on arrival).
#include "me/geometry/v3d.h"

namespace ME {

struct cRunPlan {
    struct Vec {
        float x = 0.0f, y = 0.0f, z = 0.0f;
    };

    int count = 0;       // phases in use (2 or 3)
    float dur[3] = {};   // phase durations, s
    Vec acc[3];          // phase accelerations
    float total = 0.0f;  // length of the whole plan, s

    // Sideways braking over ts: acceleration aL for tL seconds that returns
    // the sideways offset of velocity lat to 0 at ts.
    static void sideways(const Vec& lat, float ts, Vec& aL, float& tL);

    // By speed: reach `speed`, then hold it until arrival. A standing start
    // (|w|^2 < 1e-7) is written into w as 1 m/s toward the destination.
    static cRunPlan bySpeed(v3d* p0, v3d* w, v3d* dest, float speed, float acc);
    // In a time: arrive exactly after t.
    static cRunPlan inTime(v3d* p0, v3d* w, v3d* dest, float t, float acc);

    // Preconditions the closed forms divide by.
    static void requirePositive(float value, const char* what) {
        if (!(value > 0.0f)) notPositive(what);
    }
    [[noreturn]] static void notPositive(const char* what);
};

}  // namespace ME

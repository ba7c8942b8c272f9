#pragma once
// The closed-form phases shared by the relative and absolute planners: a
// move toward a destination split into at most three phases of constant
// acceleration (along the line to the destination plus a sideways braking
// that brings the person back onto the line on arrival).
#include "me/geometry/v3d.h"

#include <cmath>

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

    // The along-line part of a plan by speed: from speed u along the line,
    // over dist, toward top speed `speed` at acceleration acc. tA is how long
    // the speed changes (the whole plan where the destination comes before
    // the speed is reached), a the signed acceleration along the line, total
    // the plan's length before its floor of 0.01 s. Written here once for the
    // planner and for the searches that need the length alone: the same
    // operations in the same order give both the same bits.
    struct AlongLine {
        float tA;
        float a;
        float total;
    };
    [[gnu::always_inline]] static AlongLine alongLine(float u, float dist, float speed, float acc) {
        float tA = (speed - u) / acc;
        float a = acc;
        if (tA < 0.0f) {
            tA = -tA;
            a = -acc;
        }
        const float D = u * tA + a * tA * tA / 2.0f;
        float T;
        if (speed == 0.0f || D < dist) {
            T = tA;
            if (speed > 0.0f) T += (dist - D) / speed;
        } else {
            // The destination comes before the speed is reached.
            const float disc = u * u + 2.0f * a * dist;
            T = (std::sqrt(disc > 0.0f ? disc : 0.0f) - u) / a;
            tA = T;
        }
        return {tA, a, T};
    }

    // Preconditions the closed forms divide by.
    static void requirePositive(float value, const char* what) {
        if (!(value > 0.0f)) notPositive(what);
    }
    [[noreturn]] static void notPositive(const char* what);
};

}  // namespace ME

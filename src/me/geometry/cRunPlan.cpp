#include "me/geometry/cRunPlan.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {
using Vec = cRunPlan::Vec;

float len(const Vec& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vec scaled(const Vec& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
Vec plus(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec unit(const Vec& v) {
    const float l = len(v);
    if (l == 0.0f) return {};
    return {v.x / l, v.y / l, v.z / l};
}
Vec of(const v3d* v) { return {v->vx, v->vy, v->vz}; }

// Direction d from p0 toward dest (or along w for a zero-length move), the
// speed u along it and the sideways rest of w.
struct Line {
    Vec d;
    float dist = 0.0f;
    float u = 0.0f;
    Vec lat;
};

[[gnu::always_inline]] inline Line lineAlong(const Vec& d, float dist, const Vec& w) {
    Line l;
    l.dist = dist;
    l.d = d;
    l.u = w.x * l.d.x + w.y * l.d.y + w.z * l.d.z;
    l.lat = {w.x - l.u * l.d.x, w.y - l.u * l.d.y, w.z - l.u * l.d.z};
    return l;
}

[[gnu::always_inline]] inline Line lineOf(const Vec& diff, float dist, const Vec& w, bool longEnough) {
    return lineAlong(longEnough ? Vec{diff.x / dist, diff.y / dist, diff.z / dist} : unit(w), dist, w);
}

// The sideways braking, written into the planners that use it.
[[gnu::always_inline]] inline void sidewaysOf(const Vec& lat, float ts, const Vec& from, const Vec& to, float hardest,
                                              Vec& aL, float& tL) {
    cRunPlan::sidewaysBraking(lat, ts, from, to, hardest, aL, tL);
}
// The plan's first two sections around tL, where the sideways braking aL
// ends: a push along the line for t1 with the sideways braking beside it,
// split at whichever of the two ends first.
void splitAtSidewaysEnd(cRunPlan& plan, float t1, const Vec& along, float tL, const Vec& aL) {
    plan.acc[0] = plus(along, aL);
    if (t1 < tL) {
        plan.dur[0] = t1;
        plan.dur[1] = tL - t1;
        plan.acc[1] = aL;
    } else {
        plan.dur[0] = tL;
        plan.dur[1] = t1 - tL;
        plan.acc[1] = along;
    }
}

}  // namespace

void cRunPlan::notPositive(const char* what) {
    throw std::invalid_argument(std::string("run planner: ") + what + " must be positive");
}

void cRunPlan::sideways(const Vec& lat, float ts, const Vec& from, const Vec& to, float hardest, Vec& aL,
                        float& tL) {
    sidewaysOf(lat, ts, from, to, hardest, aL, tL);
}

cRunPlan cRunPlan::bySpeed(v3d* p0, v3d* w, v3d* dest, float speed, float acc) {
    requirePositive(acc, "acceleration");
    if (!(speed >= 0.0f)) throw std::invalid_argument("run planner: speed must not be negative");
    const Vec diff{dest->vx - p0->vx, dest->vy - p0->vy, dest->vz - p0->vz};
    const float dist = len(diff);
    // The unit vector toward the destination, divided out once: the
    // standing start's direction (unit(diff), whose length is dist) and the
    // line's are the same quotients.
    Vec toward;
    if (dist != 0.0f) toward = {diff.x / dist, diff.y / dist, diff.z / dist};
    if (w->vx * w->vx + w->vy * w->vy + w->vz * w->vz < 1e-7f) {
        w->vx = toward.x;
        w->vy = toward.y;
        w->vz = toward.z;
    }
    const Vec w0 = of(w);
    const Line line = lineAlong(dist > 1e-7f ? toward : unit(w0), dist, w0);
    const float u = line.u;

    const Vec from = of(p0);
    const Vec to = of(dest);
    const AlongLine phase = cruiseAlongLine(u, dist, speed, acc, line.lat, from, to);
    const float tA = phase.tA;
    const float a = phase.a;
    const float T = phase.total;
    const float ts = T > 0.01f ? T : 0.01f;
    Vec aL;
    float tL;
    sidewaysOf(line.lat, ts, from, to, acc, aL, tL);

    const Vec along = scaled(line.d, a);
    cRunPlan plan;
    plan.count = 3;
    plan.dur[0] = tA < tL ? tA : tL;
    plan.dur[1] = std::fabs(tA - tL);
    plan.dur[2] = ts - plan.dur[0] - plan.dur[1];
    plan.acc[0] = plus(along, aL);
    plan.acc[1] = tL > tA ? aL : along;
    plan.acc[2] = {};
    plan.total = ts;
    return plan;
}

cRunPlan cRunPlan::inTime(v3d* p0, v3d* w, v3d* dest, float t, float acc) {
    requirePositive(t, "time");
    requirePositive(acc, "acceleration");
    const Vec diff{dest->vx - p0->vx, dest->vy - p0->vy, dest->vz - p0->vz};
    const float dist = len(diff);
    const Line line = lineOf(diff, dist, of(w), dist != 0.0f);
    const float u = line.u;

    // Sideways: the offset returns to 0 at t. Over a long time the even
    // braking is gentle (6 m/s sideways over a corner's 21 s wait is braked
    // at 1 m/s^2 and carried 20 m out, through the boards); where braking at
    // 3 m/s^2, as the other runs brake what is sideways, is the harder, he
    // brakes so. Where either would carry him through the boards, he
    // brakes harder (cRunPlan::atTheBoards).
    Vec aL = scaled(line.lat, -(3.125f / t));
    float tL = 0.4f * t;
    if (const float l = len(line.lat); l > kNoSideways) {
        float brake = 3.125f / t * l;
        if (const float q = l / 3.0f / t; q < 0.32f) {
            firmSideways(line.lat, l, q, t, aL, tL);
            brake = 3.0f;
        }
        atTheBoards(line.lat, l, t, brake, of(p0), of(dest), acc, aL, tL);
    }

    cRunPlan plan;
    const float room = dist > 0.01f ? dist : 0.01f;
    if (dist < u * t / 2.0f && room < u * t / 2.0f) {
        // Coming on so fast that an even braking over t would carry him
        // through the point and back (he turns round before t): over a long
        // time that is many metres past it, through the boards at a restart's
        // wait. He brakes to rest at the point instead, as hard as the
        // distance asks (a braking plan keeps its value), and stands there
        // until t. A point he is on already is given a centimetre to stop in.
        const float tb = 2.0f * room / u;
        const Vec brake = scaled(line.d, -(u / tb));
        plan.count = 3;
        splitAtSidewaysEnd(plan, tb, brake, tL, aL);
        plan.dur[2] = t - plan.dur[0] - plan.dur[1];
        plan.acc[2] = {};
        plan.total = t;
        return plan;
    }

    float a;
    float t1;
    bool cruise;
    if (dist >= (acc * t / 2.0f + u) * t || dist < u * t) {
        a = 2.0f * (dist - u * t) / (t * t);
        t1 = t;
        cruise = false;
    } else {
        const float under = t * t - 2.0f * (dist - u * t) / acc;
        const float c = std::sqrt(under > 0.0f ? under : 0.0f);
        a = acc;
        t1 = t - c;
        cruise = true;
    }
    // A braking plan keeps its value; only a hard push is limited.
    const Vec along = scaled(line.d, a < 60.0f ? a : 60.0f);
    splitAtSidewaysEnd(plan, t1, along, tL, aL);
    if (cruise) {
        plan.count = 3;
        plan.dur[2] = t - plan.dur[0] - plan.dur[1];
        plan.acc[2] = {};
    } else {
        plan.count = 2;
    }
    plan.total = t;
    if (plan.fastest(w) > topSpeed) {
        // No footballer covers that in the time: he runs there at top speed
        // instead, pushing as hard as the plan in the time did, and gets
        // there when he gets there.
        float push = cruise ? acc : (a < 60.0f ? a : 60.0f);
        if (!(push >= acc)) push = acc;
        return bySpeed(p0, w, dest, topSpeed, push);
    }
    return plan;
}

float cRunPlan::fastest(const v3d* w) const {
    float vx = w->vx, vy = w->vy, vz = w->vz;
    float top = 0.0f;
    for (int k = 0; k < count; ++k) {
        vx += acc[k].x * dur[k];
        vy += acc[k].y * dur[k];
        vz += acc[k].z * dur[k];
        const float s = std::sqrt(vx * vx + vy * vy + vz * vz);
        if (s > top) top = s;
    }
    return top;
}

}  // namespace ME

#pragma once
// The interception query's test run on plain values: the player's section in
// force, his reaction and the phases of a plan to the ball point, worked out
// with the very closed forms of the run and its sections, term for term and
// in the same order, so that it gives the bits a test run of pooled objects
// gives, without making a single shared object (see pitch/cInterceptPoint.cpp
// for when the query may use it).
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRunPlan.h"
#include "me/geometry/cSimClock.h"
#include "me/geometry/v3d.h"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace ME {

struct InterceptPlainSection {
    using Vec = cRunPlan::Vec;
    float t = 0.0f;
    Vec pos, vel, acc;

    Vec positionAt(float dt) const {
        const float h = dt * dt * 0.5f;
        const float x = pos.x + vel.x * dt + acc.x * h;
        const float y = pos.y + vel.y * dt + acc.y * h;
        const float z = pos.z + vel.z * dt + acc.z * h;
        return {x, y, z};
    }
    Vec velocityAt(float dt) const {
        const float x = vel.x + acc.x * dt;
        const float y = vel.y + acc.y * dt;
        const float z = vel.z + acc.z * dt;
        return {x, y, z};
    }
};

// At most the section in force, the reaction and the three phases of a plan.
struct InterceptPlainRun {
    using Vec = cRunPlan::Vec;
    std::array<InterceptPlainSection, 5> sections{};
    int count = 0;
    float stop = 0.0f;

    static Vec valuesOf(const v3d* v) { return {v->vx, v->vy, v->vz}; }

    const InterceptPlainSection& last() const { return sections[static_cast<std::size_t>(count - 1)]; }
    Vec endPosition() const { return last().positionAt(stop - last().t); }
    Vec endVelocity() const { return last().velocityAt(stop - last().t); }
    // A section of duration dt from the run's stop, flattened as the run's own appends flatten it.
    void addSection(float dt, Vec pos, Vec vel, Vec acc) {
        if (count == static_cast<int>(sections.size()))
            throw std::logic_error("interceptPoint: the test run on plain values is full");
        pos.z = 0.0f;
        vel.z = 0.0f;
        acc.z = 0.0f;
        sections[static_cast<std::size_t>(count++)] = InterceptPlainSection{stop, pos, vel, acc};
        stop += dt;
    }
    // Planning by speed toward dest from the run's end, as the run's own does.
    float moveTo(Vec dest, float topSpeed, float acc) {
        // The planner reads and writes vectors; these are its scratch, no shared objects.
        v3d from;
        v3d w;
        const cRunPlan plan = planFromEnd(dest, topSpeed, acc, from, w);
        addSection(plan.dur[0], valuesOf(&from), valuesOf(&w), plan.acc[0]);
        for (int k = 1; k < plan.count; ++k) {
            const InterceptPlainSection& prev = last();
            addSection(plan.dur[k], prev.positionAt(plan.dur[k - 1]), prev.velocityAt(plan.dur[k - 1]), plan.acc[k]);
        }
        return plan.total;
    }
    // What moveTo(dest, topSpeed, acc) returns, for a query that reads
    // nothing else of the run: the same plan from the same end, without the
    // sections it would append (still refused where they would not fit).
    float moveToTotal(Vec dest, float topSpeed, float acc) const {
        return moveToTotal(dest, topSpeed, acc, end());
    }
    // The run's end, the position and velocity at its stop: a run asked for
    // many plans keeps it rather than working it out for each.
    struct End {
        End() = default;
        End(Vec p, Vec v) : pos(p), vel(v), standing(v.x * v.x + v.y * v.y + v.z * v.z < 1e-7f) {}
        Vec pos;
        Vec vel;
        // Whether a plan from here starts standing (the planner's test of
        // the velocity), the same for every plan from this end.
        bool standing = false;
    };
    End end() const { return End{endPosition(), endVelocity()}; }
    // moveToTotal from the run's end as `end()` gave it.
    [[gnu::always_inline]] float moveToTotal(Vec dest, float topSpeed, float acc, const End& end) const {
        const float total = totalBySpeed(end, dest, topSpeed, acc);
        // A plan by speed always has three phases.
        if (count + 3 > static_cast<int>(sections.size()))
            throw std::logic_error("interceptPoint: the test run on plain values is full");
#ifndef NDEBUG
        v3d from;
        v3d w;
        const cRunPlan plan = planFrom(end, dest, topSpeed, acc, from, w);
        assert(plan.count == 3 && std::bit_cast<std::uint32_t>(plan.total) == std::bit_cast<std::uint32_t>(total) &&
               "interceptPoint: the plan's length differs from the planner's");
#endif
        return total;
    }
    // The length of the planner's plan by speed (cRunPlan::bySpeed) toward
    // dest (on the ground) from `end`, alone: the same operations in the same
    // order up to it, without the phases, which the length does not read
    // (the sideways braking only where the cruise reads it). The planner's refusals are its own.
    [[gnu::always_inline]] static float totalBySpeed(const End& end, Vec dest, float speed, float acc) {
        cRunPlan::requirePositive(acc, "acceleration");
        if (!(speed >= 0.0f)) throw std::invalid_argument("run planner: speed must not be negative");
        dest.z = 0.0f;
        const Vec& p0 = end.pos;
        const Vec diff{dest.x - p0.x, dest.y - p0.y, dest.z - p0.z};
        const float dist = std::sqrt(diff.x * diff.x + diff.y * diff.y + diff.z * diff.z);
        Vec toward;
        if (dist != 0.0f) toward = {diff.x / dist, diff.y / dist, diff.z / dist};
        // A standing start moves toward the destination.
        const Vec w = end.standing ? toward : end.vel;
        Vec d = toward;
        if (!(dist > 1e-7f)) {
            const float l = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
            d = l == 0.0f ? Vec{} : Vec{w.x / l, w.y / l, w.z / l};
        }
        const float u = w.x * d.x + w.y * d.y + w.z * d.z;
        const Vec lat{w.x - u * d.x, w.y - u * d.y, w.z - u * d.z};
        const float T = cRunPlan::cruiseAlongLine(u, dist, speed, acc, lat, p0, dest).total;
        return T > 0.01f ? T : 0.01f;
    }
    // The position query at simulation time simTime + t.
    Vec position(float t) const {
        const float T = cSimClock::simTime + t;
        const int i = cNewRun::positionSectionIndex(
            count, T, [this](int k) { return sections[static_cast<std::size_t>(k)].t; });
        const InterceptPlainSection& s = sections[static_cast<std::size_t>(i)];
        const float dt = T - s.t;
        return s.positionAt(dt > 0.0f ? dt : 0.0f);
    }

private:
    // The planner's plan toward dest (on the ground) from the run's end and
    // velocity there, written into from and w, as the planner leaves them.
    cRunPlan planFromEnd(Vec dest, float topSpeed, float acc, v3d& from, v3d& w) const {
        return planFrom(end(), dest, topSpeed, acc, from, w);
    }
    static cRunPlan planFrom(const End& end, Vec dest, float topSpeed, float acc, v3d& from, v3d& w) {
        dest.z = 0.0f;
        const Vec p0 = end.pos;
        const Vec w0 = end.vel;
        from.vx = p0.x;
        from.vy = p0.y;
        from.vz = p0.z;
        w.vx = w0.x;
        w.vy = w0.y;
        w.vz = w0.z;
        v3d to(dest.x, dest.y, dest.z);
        return cRunPlan::bySpeed(&from, &w, &to, topSpeed, acc);
    }
};

}  // namespace ME

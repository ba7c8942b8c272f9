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
#include <cstddef>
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
        Vec pos;
        Vec vel;
    };
    End end() const { return End{endPosition(), endVelocity()}; }
    // moveToTotal from the run's end as `end()` gave it.
    float moveToTotal(Vec dest, float topSpeed, float acc, const End& end) const {
        v3d from;
        v3d w;
        const cRunPlan plan = planFrom(end, dest, topSpeed, acc, from, w);
        if (count + plan.count > static_cast<int>(sections.size()))
            throw std::logic_error("interceptPoint: the test run on plain values is full");
        return plan.total;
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

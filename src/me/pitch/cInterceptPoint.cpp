#include "me/pitch/cInterceptPoint.h"

#include "me/geometry/cMatchList.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRunPlan.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/cSimClock.h"
#include "me/pitch/cPerson.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace ME {

namespace {

// The section of the run in force at simulation time t: the one before the
// first that starts after it, the first when that is the first. (A run holds
// some hundreds of sections, so the run's own search does the finding.)
const cRunSection& sectionAt(const cNewRun& run, float t) {
    if (run.sections.empty()) throw std::logic_error("interceptPoint: the player's absolute run has no sections");
    const std::size_t after = run.firstStartingAfter(t, 0);
    return *run.sections[after > 0 ? after - 1 : 0];
}

// The test run up to `until` (after the decision) in ten equal segments,
// half transparent: red for HOME and blue for AWAY when the player gets
// there, yellow for HOME and cyan for AWAY when he does not.
void drawTestRun(cNewRun& test, float until, bool success, const InterceptLimits& limits) {
    constexpr int kSegments = 10;
    const bool home = limits.side == TeamID::HOME;
    const std::array<float, 3> rgb = success ? (home ? std::array<float, 3>{1.0f, 0.0f, 0.0f}
                                                     : std::array<float, 3>{0.0f, 0.0f, 1.0f})
                                             : (home ? std::array<float, 3>{1.0f, 1.0f, 0.0f}
                                                     : std::array<float, 3>{0.0f, 1.0f, 1.0f});
    Ref<v3d> from = v3d::clone(test.position(0.0f));
    for (int k = 1; k <= kSegments; ++k) {
        Ref<v3d> to = v3d::clone(test.position(until * static_cast<float>(k) / static_cast<float>(kSegments)));
        limits.debugLines->emplace_back(from, to, rgb[0], rgb[1], rgb[2], 0.5f);
        from = to;
    }
}

}  // namespace

float interceptAcceleration(float freshness, bool goalkeeper) {
    return goalkeeper ? 10.0f * (0.97f + 0.03f * freshness) : 10.0f * (0.9f + 0.1f * freshness);
}

namespace {

// The test run is the thread's own, made once and emptied for each query
// rather than made and dropped (the query runs some thousands of times a
// state and nothing keeps the run past it).
Ref<cNewRun>& reusedTestRun() {
    thread_local Ref<cNewRun> reused;
    return reused;
}

// The query on a test run of pooled objects.
InterceptPointResult onPooledTestRun(cPerson* person, const InterceptLimits& limits, v3d* ballPos, float time,
                                     float T0, const cRunSection& inForce, bool showDebugLine) {
    InterceptPointResult result;
    const float A = limits.accel;
    const float S = limits.topSpeed;

    // A new run draws its first section and three vectors from the pools,
    // dropped at once by the emptying; a query after the first draws and
    // drops the same.
    Ref<cNewRun>& reused = reusedTestRun();
    if (!reused) {
        reused = makeRef<cNewRun>();
    } else {
        Ref<v3d> pos = v3d::cache.Get();
        Ref<v3d> vel = v3d::cache.Get();
        Ref<v3d> acc = v3d::cache.Get();
        Ref<cRunSection> first = cRunSection::cache.Get(0.0f, pos, vel, acc);
    }
    // The test run: the player's section in force at the decision, alone, up to the decision.
    Ref<cNewRun> test = reused;
    test->restartEmpty();
    test->appendSection(
        makeRef<cRunSection>(inForce.t, v3d::clone(inForce.pos), v3d::clone(inForce.vel), v3d::clone(inForce.acc)));
    test->stop = T0;

    float a = 0.0f;
    if (limits.reactionTime > 0.0f) {
        // The defender carries on as he was for his reaction time.
        test->addSection(limits.reactionTime, test->endPosition(), test->endVelocity(), nullptr);
        a = limits.reactionTime;
    }
    if (person->getIndyType(0.0f) != indyTypes::NONE) {
        const float busyUntil = person->run ? person->run->stop : 0.0f;
        if (time <= busyUntil) return result;
        a = std::max(a, busyUntil);
    }
    // The run plans on the ground; the caller's point keeps its height.
    Ref<v3d> target = v3d::clone(ballPos);
    a += test->moveTo(target, S, A);

    result.timeUntilIntercept = a - time;
    if (a <= time) {
        result.success = true;
        result.nearestPoint = ballPos;
    } else {
        result.nearestPoint = test->position(time);
    }
    if (showDebugLine) drawTestRun(*test, result.success ? a : time, result.success, limits);
    return result;
}

// ---- the same query on plain values
//
// Every vector and section the pooled test run uses is drawn from the pools.
// When both pools are empty at the start of a query, every one of those draws
// makes a new object that nobody else holds (nothing in the query puts an
// object back into a pool), and all of them are dropped unseen: the old test
// run's at the next emptying, the temporaries at once. Only the point on the
// run handed back outlives the query. The query's result then depends on
// the numbers alone, and working them out on plain values, with the same
// closed forms in the same order, gives the same bits without a single
// allocation. With an object in either pool a draw may hand out a vector
// someone else still holds, whose values the test run then changes; that
// query takes the pooled run as before. (Between matches of the built-in
// fixture the vector pool is empty at the start of some 99 % of queries and
// the section pool always.)

using Vec = cRunPlan::Vec;

Vec valuesOf(const v3d* v) { return {v->vx, v->vy, v->vz}; }

// One section of the test run: the closed forms of a run section, term for term.
struct PlainSection {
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

// The test run on plain values: at most the section in force, the reaction
// and the three phases of a plan.
struct PlainTestRun {
    std::array<PlainSection, 5> sections{};
    int count = 0;
    float stop = 0.0f;

    const PlainSection& last() const { return sections[static_cast<std::size_t>(count - 1)]; }
    Vec endPosition() const { return last().positionAt(stop - last().t); }
    Vec endVelocity() const { return last().velocityAt(stop - last().t); }
    // A section of duration dt from the run's stop, flattened as the run's own appends flatten it.
    void addSection(float dt, Vec pos, Vec vel, Vec acc) {
        if (count == static_cast<int>(sections.size()))
            throw std::logic_error("interceptPoint: the test run on plain values is full");
        pos.z = 0.0f;
        vel.z = 0.0f;
        acc.z = 0.0f;
        sections[static_cast<std::size_t>(count++)] = PlainSection{stop, pos, vel, acc};
        stop += dt;
    }
    // Planning by speed toward dest from the run's end, as the run's own does.
    float moveTo(Vec dest, float topSpeed, float acc) {
        dest.z = 0.0f;
        const Vec p0 = endPosition();
        // The planner reads and writes vectors; these are its scratch, no shared objects.
        const Vec w0 = endVelocity();
        v3d from(p0.x, p0.y, p0.z);
        v3d w(w0.x, w0.y, w0.z);
        v3d to(dest.x, dest.y, dest.z);
        const cRunPlan plan = cRunPlan::bySpeed(&from, &w, &to, topSpeed, acc);
        addSection(plan.dur[0], valuesOf(&from), valuesOf(&w), plan.acc[0]);
        for (int k = 1; k < plan.count; ++k) {
            const PlainSection& prev = last();
            addSection(plan.dur[k], prev.positionAt(plan.dur[k - 1]), prev.velocityAt(plan.dur[k - 1]), plan.acc[k]);
        }
        return plan.total;
    }
    // The position query at simulation time simTime + t.
    Vec position(float t) const {
        const float T = cSimClock::simTime + t;
        const int i = cNewRun::positionSectionIndex(
            count, T, [this](int k) { return sections[static_cast<std::size_t>(k)].t; });
        const PlainSection& s = sections[static_cast<std::size_t>(i)];
        const float dt = T - s.t;
        return s.positionAt(dt > 0.0f ? dt : 0.0f);
    }
};

bool poolsEmpty() { return v3d::cache.cacheTotal == 0 && cRunSectionCache::cacheTotal == 0; }

InterceptPointResult onPlainValues(cPerson* person, const InterceptLimits& limits, v3d* ballPos, float time,
                                   float T0, const cRunSection& inForce) {
    // The pooled run would be emptied here, letting go of the last query's sections.
    Ref<cNewRun>& reused = reusedTestRun();
    if (!reused) reused = makeRef<cNewRun>();
    reused->restartEmpty();

    InterceptPointResult result;
    PlainTestRun test;
    test.sections[0] = PlainSection{inForce.t, valuesOf(inForce.pos), valuesOf(inForce.vel), valuesOf(inForce.acc)};
    test.count = 1;
    test.stop = T0;

    float a = 0.0f;
    if (limits.reactionTime > 0.0f) {
        test.addSection(limits.reactionTime, test.endPosition(), test.endVelocity(), Vec{});
        a = limits.reactionTime;
    }
    if (person->getIndyType(0.0f) != indyTypes::NONE) {
        const float busyUntil = person->run ? person->run->stop : 0.0f;
        if (time <= busyUntil) return result;
        a = std::max(a, busyUntil);
    }
    a += test.moveTo(valuesOf(ballPos), limits.topSpeed, limits.accel);

    result.timeUntilIntercept = a - time;
    if (a <= time) {
        result.success = true;
        result.nearestPoint = ballPos;
    } else {
        const Vec p = test.position(time);
        result.nearestPoint = v3d::cache.Get(p.x, p.y, p.z);
    }
    return result;
}

#ifndef NDEBUG
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool sameResult(const InterceptPointResult& a, const InterceptPointResult& b) {
    if (a.success != b.success || !sameBits(a.timeUntilIntercept, b.timeUntilIntercept)) return false;
    if (!a.nearestPoint || !b.nearestPoint) return !a.nearestPoint && !b.nearestPoint;
    if (a.success) return a.nearestPoint.get() == b.nearestPoint.get();
    return sameBits(a.nearestPoint->vx, b.nearestPoint->vx) && sameBits(a.nearestPoint->vy, b.nearestPoint->vy) &&
           sameBits(a.nearestPoint->vz, b.nearestPoint->vz);
}
#endif

}  // namespace

InterceptPointResult interceptPointWith(cPerson* person, const InterceptLimits& limits, v3d* ballPos, float time,
                                        float interval, bool showDebugLine) {
    if (!person || !ballPos) throw std::invalid_argument("interceptPoint: a person and a ball point are needed");
    if (showDebugLine && !limits.debugLines)
        throw std::invalid_argument("interceptPoint: debug lines asked for without a list to put them in");
    person->tempInterceptDist = -10000.0f;
    const float T0 = limits.stateTime + interval;
    const cRunSection& inForce = sectionAt(*person->newRun, T0);
    // The drawn test run needs its objects; otherwise, with nothing to take
    // from the pools, the numbers alone (see above).
    if (showDebugLine || !poolsEmpty())
        return onPooledTestRun(person, limits, ballPos, time, T0, inForce, showDebugLine);
    InterceptPointResult result = onPlainValues(person, limits, ballPos, time, T0, inForce);
    // Debug builds play the pooled run after it (the pools are still empty)
    // and check that both give the same.
    assert(poolsEmpty() && "interceptPoint: the query on plain values put an object into a pool");
    assert(sameResult(result, onPooledTestRun(person, limits, ballPos, time, T0, inForce, false)) &&
           "interceptPoint: the query on plain values differs from the pooled test run");
    return result;
}

InterceptPointResult interceptPointOldWith(cPerson* person, const InterceptLimits& limits, v3d* ballPos, float time,
                                           float tolerance, float interval, v3d* pos, v3d* vel) {
    if (!person || !ballPos) throw std::invalid_argument("interceptPointOld: a person and a ball point are needed");
    InterceptPointResult result;
    const float S = limits.topSpeed;
    const float A = limits.accel;

    Ref<v3d> p = pos;
    Ref<v3d> v = vel;
    if (!p) {
        if (person->getIndyType(0.0f) != indyTypes::NONE && person->run) {
            // Busy until the relative run's stop: start from there.
            p = person->run->position(person->run->stop);
            v = person->run->velocity(person->run->stop);
            time -= person->run->stop;
        } else {
            p = person->getPosition(interval);
            v = person->getVelocity(interval);
        }
    }
    if (!v) v = v3d::cache.Get();

    Ref<v3d> d = v3d::sub(ballPos, p, true);
    d->vz = 0.0f;
    const float D = v3d::length(d);
    if (D == 0.0f) {
        result.success = true;
        result.timeUntilIntercept = 0.0f;
        result.nearestPoint = ballPos;
        return result;
    }
    if (D * D > (S * time) * (S * time)) return result;

    const float u = std::min(S, v3d::dot(d, v) / D);  // speed toward the point
    const float T1 = (S - u) / A;
    const float reachT1 = u * T1 + A * T1 * T1 / 2.0f;
    const float farthest = time <= T1 ? u * time + A * time * time / 2.0f : reachT1 + (time - T1) * (u + A * T1);
    if (D >= farthest + tolerance) return result;
    float nearest = 0.0f;
    if (u > 0.0f) {
        const float T2 = (S + u) / A;
        nearest = time <= T2 ? u * time - A * time * time / 2.0f
                             : u * T2 - A * T2 * T2 / 2.0f + (time - T2) * (u - A * T2);
    }
    if (!(nearest - tolerance < D)) return result;

    // Earliest arrival at the farthest reach.
    const float arrival = D <= reachT1 ? (std::sqrt(u * u + 2.0f * A * D) - u) / A : T1 + (D - reachT1) / S;
    result.success = true;
    result.timeUntilIntercept = arrival - time;
    result.nearestPoint = ballPos;
    return result;
}

}  // namespace ME

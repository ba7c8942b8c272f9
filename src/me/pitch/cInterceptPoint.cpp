#include "me/pitch/cInterceptPoint.h"

#include "me/geometry/SectionClone.h"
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
    SectionClone c = cloneSectionVectors(inForce);
    test->appendSection(makeRef<cRunSection>(inForce.t, c.pos, c.vel, c.acc));
    test->stop = T0;

    float a = 0.0f;
    if (limits.reactionTime > 0.0f) {
        // The defender carries on as he was for his reaction time.
        // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
        Ref<v3d> vel = test->endVelocity();
        Ref<v3d> end = test->endPosition();
        test->addSection(limits.reactionTime, end, vel, nullptr);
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
using PlainSection = InterceptPlainSection;
using PlainTestRun = InterceptPlainRun;

Vec valuesOf(const v3d* v) { return InterceptPlainRun::valuesOf(v); }

bool poolsEmpty() { return v3d::cache.cacheTotal == 0 && cRunSectionCache::cacheTotal == 0; }

// The test run's start, the same for every question of a query: the section
// in force, then the reaction; `lead` is where the plan's time begins.
PlainTestRun plainPrefix(const InterceptLimits& limits, float T0, const cRunSection& inForce, float& lead) {
    PlainTestRun test;
    test.sections[0] = PlainSection{inForce.t, valuesOf(inForce.pos), valuesOf(inForce.vel), valuesOf(inForce.acc)};
    test.count = 1;
    test.stop = T0;
    lead = 0.0f;
    if (limits.reactionTime > 0.0f) {
        test.addSection(limits.reactionTime, test.endPosition(), test.endVelocity(), Vec{});
        lead = limits.reactionTime;
    }
    return test;
}

// The pooled run would be emptied at the start of a query on plain values,
// letting go of the last query's sections. One without sections has been
// emptied since it last had any (a new run is as an emptied one), and nothing
// else holds it to write into it, so emptying it again would change nothing.
[[gnu::always_inline]] inline void emptyReusedTestRun() {
    Ref<cNewRun>& reused = reusedTestRun();
    if (!reused) reused = makeRef<cNewRun>();
    if (!reused->sections.empty()) reused->restartEmpty();
}

// The success and the time of the query on plain values; busy when the
// person is on an action of his own, which ends at busyUntil. Without the
// point nothing reads the run past its plan's length.
[[gnu::always_inline]] inline InterceptTiming plainTiming(const PlainTestRun& prefix,
                                                          const PlainTestRun::End& prefixEnd, float lead, bool busy,
                                                          float busyUntil, const InterceptLimits& limits,
                                                          v3d* ballPos, float time) {
    InterceptTiming timing;
    float a = lead;
    if (busy) {
        if (time <= busyUntil) return timing;
        a = std::max(a, busyUntil);
    }
    a += prefix.moveToTotal(valuesOf(ballPos), limits.topSpeed, limits.accel, prefixEnd);
    timing.timeUntilIntercept = a - time;
    timing.success = a <= time;
    return timing;
}

// The rest of the query from that start.
InterceptPointResult onPlainValues(const PlainTestRun& prefix, const PlainTestRun::End& prefixEnd, float lead,
                                   bool busy, float busyUntil, const InterceptLimits& limits, v3d* ballPos,
                                   float time, bool wantPoint) {
    emptyReusedTestRun();
    InterceptPointResult result;
    if (!wantPoint) {
        const InterceptTiming timing =
            plainTiming(prefix, prefixEnd, lead, busy, busyUntil, limits, ballPos, time);
        result.success = timing.success;
        result.timeUntilIntercept = timing.timeUntilIntercept;
        if (timing.success) result.nearestPoint = ballPos;
        return result;
    }
    float a = lead;
    if (busy) {
        if (time <= busyUntil) return result;
        a = std::max(a, busyUntil);
    }
    PlainTestRun test = prefix;
    a += test.moveTo(valuesOf(ballPos), limits.topSpeed, limits.accel);

    result.timeUntilIntercept = a - time;
    if (a <= time) {
        result.success = true;
        result.nearestPoint = ballPos;
    } else if (wantPoint) {
        const Vec p = test.position(time);
        result.nearestPoint = v3d::cache.Get(p.x, p.y, p.z);
    }
    return result;
}

#ifndef NDEBUG
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool sameResult(const InterceptPointResult& a, const InterceptPointResult& b, bool withPoint = true) {
    if (a.success != b.success || !sameBits(a.timeUntilIntercept, b.timeUntilIntercept)) return false;
    if (!withPoint) return true;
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
    if (!showDebugLine) return InterceptQuery(person, limits, interval).ask(ballPos, time, true);
    // The drawn test run needs its objects.
    person->tempInterceptDist = -10000.0f;
    const float T0 = limits.stateTime + interval;
    return onPooledTestRun(person, limits, ballPos, time, T0, sectionAt(*person->newRun, T0), true);
}

InterceptQuery::InterceptQuery(cPerson* person, const InterceptLimits& limits, float interval)
    : person_(person), limits_(limits), T0_(limits.stateTime + interval), inForce_(nullptr) {
    if (!person) throw std::invalid_argument("interceptPoint: a person and a ball point are needed");
}

[[gnu::always_inline]] inline void InterceptQuery::begin(v3d* ballPos) {
    if (!ballPos) throw std::invalid_argument("interceptPoint: a person and a ball point are needed");
    person_->tempInterceptDist = -10000.0f;
    if (!inForce_) inForce_ = &sectionAt(*person_->newRun, T0_);
    // The section in force is the one a fresh look finds.
    assert(inForce_ == &sectionAt(*person_->newRun, T0_) && "interceptPoint: the run changed within a query");
}

void InterceptQuery::prepare() {
    if (!prepared_) {
        prefix_ = plainPrefix(limits_, T0_, *inForce_, lead_);
        prefixEnd_ = prefix_.end();
        busy_ = person_->getIndyType(0.0f) != indyTypes::NONE;
        busyUntil_ = person_->run ? person_->run->stop : 0.0f;
        prepared_ = true;
    }
    assert(busy_ == (person_->getIndyType(0.0f) != indyTypes::NONE) &&
           busyUntil_ == (person_->run ? person_->run->stop : 0.0f) &&
           "interceptPoint: the person's own action changed within a query");
}

InterceptTiming InterceptQuery::askTiming(v3d* ballPos, float time) {
    begin(ballPos);
    if (!poolsEmpty()) {
        const InterceptPointResult r = onPooledTestRun(person_, limits_, ballPos, time, T0_, *inForce_, false);
        return InterceptTiming{r.success, r.timeUntilIntercept};
    }
    prepare();
    emptyReusedTestRun();
    const InterceptTiming timing = plainTiming(prefix_, prefixEnd_, lead_, busy_, busyUntil_, limits_, ballPos, time);
    // Debug builds play the pooled run after it (the pools are still empty)
    // and check that both give the same.
#ifndef NDEBUG
    assert(poolsEmpty() && "interceptPoint: the query on plain values put an object into a pool");
    const InterceptPointResult pooled = onPooledTestRun(person_, limits_, ballPos, time, T0_, *inForce_, false);
    assert(pooled.success == timing.success && sameBits(pooled.timeUntilIntercept, timing.timeUntilIntercept) &&
           "interceptPoint: the query on plain values differs from the pooled test run");
#endif
    return timing;
}

InterceptPointResult InterceptQuery::ask(v3d* ballPos, float time, bool wantPoint) {
    begin(ballPos);
    // With nothing to take from the pools, the numbers alone (see above).
    if (!poolsEmpty()) return onPooledTestRun(person_, limits_, ballPos, time, T0_, *inForce_, false);
    prepare();
    InterceptPointResult result =
        onPlainValues(prefix_, prefixEnd_, lead_, busy_, busyUntil_, limits_, ballPos, time, wantPoint);
    // Debug builds play the pooled run after it (the pools are still empty)
    // and check that both give the same.
    assert(poolsEmpty() && "interceptPoint: the query on plain values put an object into a pool");
    assert(sameResult(result, onPooledTestRun(person_, limits_, ballPos, time, T0_, *inForce_, false), wantPoint) &&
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

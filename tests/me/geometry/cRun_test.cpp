#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/cSimClock.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

void expectVec(v3d* v, float x, float y, float z, float tol = 1e-4f) {
    EXPECT_NEAR(v->vx, x, tol);
    EXPECT_NEAR(v->vy, y, tol);
    EXPECT_NEAR(v->vz, z, tol);
}

void expectSame(v3d* a, v3d* b, float tol = 1e-4f) { expectVec(a, b->vx, b->vy, b->vz, tol); }

// Sections at 0, 0.3 and 1.0 s, each with its own velocity and acceleration;
// positions join up so the path is continuous.
Ref<cRun> threeSectionRun() {
    Ref<cRun> run = makeRef<cRun>(V(0, 0), V(2, 0), 2.0f, V(1, 0));
    Ref<v3d> p1 = cRun::position(run, 0.3f);
    Ref<v3d> v1 = cRun::velocity(run, 0.3f);
    cRun::addSection(run, 0.3f, v3d::clone(p1), v3d::clone(v1), V(0, 2));
    Ref<v3d> p2 = cRun::position(run, 1.0f);
    Ref<v3d> v2 = cRun::velocity(run, 1.0f);
    cRun::addSection(run, 1.0f, v3d::clone(p2), v3d::clone(v2), V(-1, 0));
    return run;
}

// Closed form on one section, for reference values.
void onSection(float x0, float v0, float a, float dt, float& x, float& v) {
    x = x0 + v0 * dt + a * dt * dt / 2.0f;
    v = v0 + a * dt;
}

}  // namespace

TEST(RunQueries, TimeClampSearchAndShortcut) {
    Ref<cRun> run = threeSectionRun();
    // Reference by hand: section 0 x: 2t + t^2/2; at 0.3: x 0.645, vx 2.3.
    float x, v;
    onSection(0.0f, 2.0f, 1.0f, 0.3f, x, v);
    Ref<v3d> p = cRun::position(run, 0.3f);
    expectVec(p, x, 0, 0);
    // Inside the second section.
    Ref<v3d> q = run->position(0.5f);
    expectVec(q, x + v * 0.2f, 0 + 2.0f * 0.2f * 0.2f / 2.0f, 0);
    Ref<v3d> qv = run->velocity(0.5f);
    expectVec(qv, v, 0.4f, 0);

    // At exactly 0: a copy of the first section's vectors.
    Ref<v3d> p0 = cRun::position(run, 0.0f);
    EXPECT_NE(p0.get(), run->sections[0]->pos.get());
    expectVec(p0, 0, 0, 0);
    expectVec(cRun::velocity(run, 0.0f), 2, 0, 0);

    // After stop: frozen at the end, with the velocity the run has there.
    Ref<v3d> end = cRun::position(run, 2.0f);
    Ref<v3d> endVel = cRun::velocity(run, 2.0f);
    expectSame(cRun::position(run, 50.0f), end);
    expectSame(cRun::velocity(run, 50.0f), endVel);
    EXPECT_GT(std::fabs(endVel->vx) + std::fabs(endVel->vy), 0.1f);

    // positionVar clamps only on request.
    Ref<v3d> unclamped = V(0, 0);
    cRun::positionVar(run, 3.0f, unclamped, false);
    const cRunSection& last = *run->sections[2];
    onSection(last.pos->vx, last.vel->vx, last.acc->vx, 2.0f, x, v);
    EXPECT_NEAR(unclamped->vx, x, 1e-4f);
    Ref<v3d> clamped = V(0, 0);
    cRun::positionVar(run, 3.0f, clamped, true);
    expectSame(clamped, end);

    // A negative time is evaluated on the last section.
    Ref<v3d> neg = cRun::position(run, -0.5f);
    onSection(last.pos->vx, last.vel->vx, last.acc->vx, -1.5f, x, v);
    EXPECT_NEAR(neg->vx, x, 1e-4f);

    Ref<v3d> velInto = V(9, 9, 9);
    run->velVar(0.5f, velInto);
    expectSame(velInto, qv);
}

TEST(RunQueries, BoundaryBelongsToTheSectionStartingThere) {
    // A jump at 1 s: the section starting there answers at exactly 1 s.
    Ref<cRun> run = makeRef<cRun>(V(0, 0), V(1, 0), 3.0f);
    cRun::addSection(run, 1.0f, V(10, 10), V(0, 5));
    cRun::addSection(run, 2.0f, V(20, 20), V(-5, 0));
    expectVec(cRun::position(run, 1.0f), 10, 10, 0);
    expectVec(cRun::velocity(run, 1.0f), 0, 5, 0);
    expectVec(cRun::position(run, 2.0f), 20, 20, 0);
    expectVec(cRun::position(run, 1.999f), 10, 14.995f, 0);
    expectVec(cRun::position(run, 0.999f), 0.999f, 0, 0);
}

TEST(RunQueries, StopZeroIsNotFrozen) {
    Ref<cRun> run = makeRef<cRun>(V(1, 1), V(3, 0), 0.0f);
    expectVec(cRun::position(run, 10.0f), 31, 1, 0);
    Ref<cRun> standing = cRun::standStill(V(4, 5), 0.0f);
    EXPECT_FLOAT_EQ(standing->stop, 0.1f);
    expectVec(cRun::position(standing, 10.0f), 4, 5, 0);
    EXPECT_FLOAT_EQ(cRun::standStill(V(0, 0), 3.0f)->stop, 3.0f);
}

TEST(RunEditing, ChopStartRebasesWithoutChangingThePath) {
    Ref<cRun> original = threeSectionRun();
    Ref<cRun> run = cRun::copy(original);
    ASSERT_TRUE(cRun::chopStart(run, 0.4f));
    ASSERT_EQ(run->numSections, 2);
    EXPECT_FLOAT_EQ(run->sections[0]->t, 0.0f);
    EXPECT_FLOAT_EQ(run->sections[1]->t, 0.6f);
    EXPECT_FLOAT_EQ(run->stop, 1.6f);
    expectSame(run->sections[0]->pos, cRun::position(original, 0.4f));
    expectSame(run->sections[0]->vel, cRun::velocity(original, 0.4f));
    for (float t : {0.0f, 0.1f, 0.59f, 0.6f, 1.0f, 1.6f}) {
        expectSame(cRun::position(run, t), cRun::position(original, t + 0.4f));
        expectSame(cRun::velocity(run, t), cRun::velocity(original, t + 0.4f));
    }
}

TEST(RunEditing, ChopStartAtOrAfterStopChangesNothing) {
    for (float at : {2.0f, 2.5f}) {
        Ref<cRun> run = threeSectionRun();
        Ref<cRun> before = cRun::copy(run);
        EXPECT_FALSE(cRun::chopStart(run, at));
        EXPECT_EQ(run->numSections, 3);
        EXPECT_FLOAT_EQ(run->stop, 2.0f);
        cDebugMatch::breakFlag = true;
        run->equals(before);
        EXPECT_TRUE(cDebugMatch::breakFlag) << "a difference was reported";
    }
}

TEST(RunEditing, ChopEnd) {
    Ref<cRun> run = threeSectionRun();
    cRun::chopEnd(run, 0.5f);
    EXPECT_EQ(run->numSections, 2);
    EXPECT_FLOAT_EQ(run->stop, 0.5f);

    // Before every start: the first section stays and stop takes the time.
    cDebugMatch::breakFlag = true;
    cRun::chopEnd(run, -1.0f);
    EXPECT_FALSE(cDebugMatch::breakFlag) << "a negative time is reported to the debug hook";
    EXPECT_EQ(run->numSections, 1);
    EXPECT_EQ(run->sections.size(), 1u);
    EXPECT_FLOAT_EQ(run->stop, -1.0f);

    // The method form keeps the first section too.
    Ref<cRun> other = threeSectionRun();
    cDebugMatch::breakFlag = true;
    other->chopEnd(-5.0f);
    EXPECT_TRUE(cDebugMatch::breakFlag);
    EXPECT_EQ(other->numSections, 1);
    // A later stop is not raised.
    Ref<cRun> third = threeSectionRun();
    cRun::chopEnd(third, 9.0f);
    EXPECT_EQ(third->numSections, 3);
    EXPECT_FLOAT_EQ(third->stop, 2.0f);
}

TEST(RunEditing, ScaleStretchesTimeNotPath) {
    Ref<cRun> original = threeSectionRun();
    Ref<cRun> run = cRun::copy(original);
    cRun::scale(run, 2.0f);
    EXPECT_FLOAT_EQ(run->stop, 4.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(run->sections[i]->t, original->sections[i]->t * 2.0f);
        expectVec(run->sections[i]->vel, original->sections[i]->vel->vx / 2, original->sections[i]->vel->vy / 2, 0);
        expectVec(run->sections[i]->acc, original->sections[i]->acc->vx / 4, original->sections[i]->acc->vy / 4, 0);
    }
    for (float t : {0.1f, 0.3f, 0.7f, 1.5f, 2.0f})
        expectSame(cRun::position(run, 2.0f * t), cRun::position(original, t));
}

TEST(RunEditing, ScaleSectionsFromOneSectionOn) {
    Ref<cRun> original = threeSectionRun();
    Ref<cRun> run = cRun::copy(original);
    cRun::scaleSections(run, 3.0f, 1);
    EXPECT_FLOAT_EQ(run->sections[0]->t, 0.0f);
    EXPECT_FLOAT_EQ(run->sections[1]->t, 0.3f);
    EXPECT_NEAR(run->sections[2]->t, 0.3f + 0.7f * 3.0f, 1e-5f);
    EXPECT_NEAR(run->stop, 0.3f + 1.7f * 3.0f, 1e-5f);
    expectSame(run->sections[0]->vel, original->sections[0]->vel);
    for (float t : {0.35f, 0.8f, 1.9f})
        expectSame(cRun::position(run, 0.3f + (t - 0.3f) * 3.0f), cRun::position(original, t));
    // From a section the run does not have: nothing to stretch.
    cRun::scaleSections(run, 2.0f, 3);
    EXPECT_NEAR(run->stop, 5.4f, 1e-5f);
    EXPECT_THROW(cRun::scaleSections(run, 2.0f, -1), std::invalid_argument);
}

TEST(RunEditing, CopyIsDeepAndReusesTarget) {
    Ref<cRun> run = threeSectionRun();
    run->used = false;
    Ref<cRun> c = cRun::copy(run);
    ASSERT_EQ(c->numSections, 3);
    EXPECT_FALSE(c->used);
    EXPECT_FLOAT_EQ(c->stop, run->stop);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(c->sections[i]->pos.get(), run->sections[i]->pos.get());
        EXPECT_NE(c->sections[i]->vel.get(), run->sections[i]->vel.get());
        EXPECT_NE(c->sections[i]->acc.get(), run->sections[i]->acc.get());
    }
    cDebugMatch::breakFlag = true;
    c->equals(run);
    EXPECT_TRUE(cDebugMatch::breakFlag);
    c->sections[1]->pos->vx += 1.0f;
    c->equals(run);
    EXPECT_FALSE(cDebugMatch::breakFlag);

    // Into a longer target: its surplus sections stop being part of it, and a
    // section added afterwards follows the copied ones.
    Ref<cRun> shortRun = makeRef<cRun>(V(5, 5), V(0, 1), 1.0f);
    Ref<cRun> target = cRun::copy(run);
    Ref<cRunSection> reused = target->sections[0];
    Ref<cRun> same = cRun::copy(shortRun, target);
    EXPECT_EQ(same.get(), target.get());
    EXPECT_EQ(target->sections[0].get(), reused.get());
    EXPECT_EQ(target->numSections, 1);
    EXPECT_FLOAT_EQ(target->stop, 1.0f);
    cRun::addSection(target, 1.0f, V(5, 6), V(0, 0));
    ASSERT_EQ(target->numSections, 2);
    expectVec(cRun::position(target, 1.5f), 5, 6, 0);
}

// A new copy draws from the vector pool what it always drew: three vectors
// for the new run's first section, then a clone of each vector of every
// section, the first section's taking the place of the three. From an empty
// pool it draws nothing from it, and every vector of the copy is its own.
TEST(RunEditing, ANewCopyDrawsFromThePoolAsBefore) {
    auto bits = [](const v3d* v) {
        return std::vector<std::uint32_t>{std::bit_cast<std::uint32_t>(v->vx), std::bit_cast<std::uint32_t>(v->vy),
                                          std::bit_cast<std::uint32_t>(v->vz)};
    };
    for (int pooled : {0, 2, 3, 5, 12, 20}) {
        SCOPED_TRACE(pooled);
        v3d::cache.cache.clear();
        v3d::cache.cacheTotal = 0;
        Ref<cRun> run = threeSectionRun();
        run->sections[0]->t = 0.25f;
        run->used = false;
        std::vector<Ref<v3d>> inPool;
        for (int i = 0; i < pooled; ++i) {
            inPool.push_back(makeRef<v3d>());
            v3d::cache.Add(inPool.back().get());
        }
        Ref<cRun> c = cRun::copy(run);
        const int drawn = std::min(pooled, 12);
        EXPECT_EQ(v3d::cache.cacheTotal, pooled - drawn);
        ASSERT_EQ(c->numSections, 3);
        ASSERT_EQ(c->sections.size(), 3u);
        EXPECT_FLOAT_EQ(c->stop, run->stop);
        EXPECT_FALSE(c->used);
        for (int i = 0; i < 3; ++i) {
            const cRunSection& a = *c->sections[static_cast<std::size_t>(i)];
            const cRunSection& b = *run->sections[static_cast<std::size_t>(i)];
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.t), std::bit_cast<std::uint32_t>(b.t));
            EXPECT_EQ(bits(a.pos), bits(b.pos));
            EXPECT_EQ(bits(a.vel), bits(b.vel));
            EXPECT_EQ(bits(a.acc), bits(b.acc));
            // Drawn from the top of the pool, the first three thrown away; a
            // section's three clones come from its three draws (their order
            // among the three is pinned down in DrawOrder_test.cpp).
            std::array<v3d*, 3> held = {a.pos.get(), a.vel.get(), a.acc.get()};
            std::vector<v3d*> expected;
            for (int k = 0; k < 3; ++k) {
                const int draw = 3 + 3 * i + k;
                if (draw < pooled) expected.push_back(inPool[static_cast<std::size_t>(pooled - 1 - draw)].get());
            }
            std::vector<v3d*> fromPool;
            for (v3d* v : held) {
                if (v->refCount() == 1) continue;  // a new vector, the copy's alone
                EXPECT_EQ(v->refCount(), 2u);       // the copy and inPool
                fromPool.push_back(v);
            }
            std::sort(expected.begin(), expected.end());
            std::sort(fromPool.begin(), fromPool.end());
            EXPECT_EQ(fromPool, expected);
        }
        for (int draw = 0; draw < std::min(pooled, 3); ++draw)
            EXPECT_EQ(inPool[static_cast<std::size_t>(pooled - 1 - draw)]->refCount(), 1u);
    }
    // A run with no section in use copies to none, from an empty pool too.
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
    Ref<cRun> run = threeSectionRun();
    run->numSections = 0;
    Ref<cRun> c = cRun::copy(run);
    EXPECT_EQ(c->numSections, 0);
    EXPECT_TRUE(c->sections.empty());
}

TEST(RunEditing, CombineAppendsConstantVelocityStretches) {
    Ref<cRun> a = makeRef<cRun>(V(0, 0), V(1, 0), 2.0f);
    Ref<cRun> b = makeRef<cRun>(V(50, 50), V(0, 3), 1.5f, V(7, 7));
    Ref<cRun> c = cRun::combine({a, b});
    EXPECT_EQ(c.get(), a.get());
    EXPECT_EQ(a->numSections, 2);
    EXPECT_FLOAT_EQ(a->stop, 3.5f);
    EXPECT_FLOAT_EQ(a->sections[1]->t, 2.0f);
    expectVec(cRun::position(a, 3.5f), 2, 4.5f, 0);
    EXPECT_EQ(cRun::combine({}).get(), nullptr);
}

TEST(RunBuilders, SimpleBuilders) {
    Ref<v3d> from = V(1, 1);
    Ref<cRun> r = cRun::createRunFromTo(from, V(4, 5), 2.0f);
    EXPECT_EQ(r->sections[0]->pos.get(), from.get());
    EXPECT_FLOAT_EQ(r->stop, 2.5f);
    expectVec(cRun::position(r, r->stop), 4, 5, 0);
    EXPECT_THROW(cRun::createRunFromTo(from, V(4, 5), 0.0f), std::invalid_argument);

    Ref<cRun> s = cRun::runToStop(V(0, 0), V(0, 6), 3.0f);
    EXPECT_FLOAT_EQ(s->stop, 2.0f);
    expectVec(cRun::velocity(s, 2.0f), 0, 0, 0);
    expectVec(cRun::position(s, 2.0f), 0, 6, 0);

    // From rest: no braking direction, and nothing divides by the zero speed.
    Ref<cRun> rest = cRun::runToStop(V(2, 2), V(0, 0), 3.0f);
    EXPECT_FLOAT_EQ(rest->stop, 0.0f);
    expectVec(rest->sections[0]->acc, 0, 0, 0);
}

TEST(RunBuilders, SlowToStop) {
    Ref<cRun> run = makeRef<cRun>(V(0, 0), V(4, 0), 1.0f);
    cRun::slowToStop(run, 8.0f, 2.0f);
    EXPECT_EQ(run->numSections, 3);
    EXPECT_FLOAT_EQ(run->stop, 1.0f + 0.5f + 2.0f);
    expectVec(cRun::position(run, run->stop), 5, 0, 0);
    expectVec(cRun::velocity(run, 2.0f), 0, 0, 0);

    // A person at rest stays put with finite values.
    Ref<cRun> standing = cRun::standStill(V(3, 3), 1.0f);
    cRun::slowToStop(standing, 8.0f, 0.5f);
    EXPECT_FLOAT_EQ(standing->stop, 1.5f);
    for (const Ref<cRunSection>& s : standing->sections) {
        EXPECT_FALSE(std::isnan(s->acc->vx) || std::isnan(s->acc->vy));
    }
    expectVec(cRun::position(standing, 1.5f), 3, 3, 0);
}

TEST(RunBuilders, StopAtEnd) {
    // One or two sections never qualify.
    Ref<cRun> one = makeRef<cRun>(V(0, 0), V(6, 0), 10.0f);
    EXPECT_FALSE(cRun::stopAtEnd(one, 9.0f));
    cRun::addSection(one, 1.0f, V(6, 0), V(6, 0));
    EXPECT_FALSE(cRun::stopAtEnd(one, 9.0f));
    EXPECT_EQ(one->numSections, 2);

    // Three sections, the last 10 s at 6 m/s: brake from 1/3 s before the old end.
    Ref<cRun> run = makeRef<cRun>(V(0, 0), V(6, 0), 12.0f);
    cRun::addSection(run, 1.0f, V(6, 0), V(6, 0));
    cRun::addSection(run, 2.0f, V(12, 0), V(6, 0));
    Ref<v3d> oldEnd = cRun::position(run, 12.0f);
    ASSERT_TRUE(cRun::stopAtEnd(run, 9.0f));
    EXPECT_EQ(run->numSections, 5);
    EXPECT_NEAR(run->sections[3]->t, 12.0f - 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(run->stop, 12.0f + 1.0f / 3.0f, 1e-5f);
    expectSame(cRun::position(run, run->stop), oldEnd, 1e-3f);
    expectVec(cRun::velocity(run, run->stop), 0, 0, 0, 1e-4f);

    // No room to brake: false, and alwaysStopAtEnd adds a standing end.
    Ref<cRun> tight = makeRef<cRun>(V(0, 0), V(6, 0), 0.2f);
    cRun::addSection(tight, 0.05f, V(0.3f, 0), V(6, 0));
    cRun::addSection(tight, 0.1f, V(0.6f, 0), V(6, 0));
    EXPECT_FALSE(cRun::stopAtEnd(tight, 9.0f));
    EXPECT_FALSE(cRun::alwaysStopAtEnd(tight, 9.0f));
    EXPECT_EQ(tight->numSections, 4);
    expectVec(tight->sections[3]->vel, 0, 0, 0);
}

TEST(RunBuilders, FollowingRun) {
    Ref<cRun> run = makeRef<cRun>(V(1, 2), V(0, 5), 3.0f);
    Ref<cRun> same = cRun::createFollowingRun(run);
    EXPECT_NE(same.get(), run.get());
    EXPECT_FLOAT_EQ(same->stop, 3.0f);
    Ref<v3d> at = V(10, 10);
    Ref<cRun> moved = cRun::createFollowingRun(run, {{"followStartPos", at}, {"lag", 2.0f}});
    EXPECT_FLOAT_EQ(moved->stop, 0.0f);
    expectVec(moved->sections[0]->pos, 10, 10, 0);
    expectVec(moved->sections[0]->vel, 0, 3, 0);
    // A lag at or above the speed leaves the speed alone.
    Ref<cRun> slow = cRun::createFollowingRun(run, {{"lag", 5.0f}});
    expectVec(slow->sections[0]->vel, 0, 5, 0);
}

TEST(RunPlanners, MoveToBySpeed) {
    // From rest: taken as 1 m/s toward the destination.
    Ref<v3d> vel = V(0, 0);
    Ref<cRun> run = cRun::moveTo(V(0, 0), V(20, 0), vel, 6.0f, 10.0f);
    EXPECT_EQ(run->numSections, 3);
    EXPECT_EQ(run->sections[0]->vel.get(), vel.get());
    expectVec(vel, 1, 0, 0);
    EXPECT_NEAR(run->stop, 3.5416667f, 1e-4f);
    EXPECT_NEAR(run->sections[1]->t, 0.5f, 1e-5f);
    expectVec(cRun::position(run, 0.5f), 1.75f, 0, 0);
    expectVec(cRun::position(run, run->stop), 20, 0, 0, 1e-3f);
    expectVec(cRun::velocity(run, run->stop), 6, 0, 0);

    // No velocity given: the same standing start, in a new vector.
    Ref<cRun> fresh = cRun::moveTo(V(0, 0), V(0, 20), nullptr, 6.0f, 10.0f);
    EXPECT_NEAR(fresh->stop, 3.5416667f, 1e-4f);

    // Speed 0 only brakes to rest along the line, wherever that ends.
    Ref<cRun> brake = cRun::moveTo(V(0, 0), V(30, 0), V(5, 0), 0.0f, 10.0f);
    EXPECT_NEAR(brake->stop, 0.5f, 1e-5f);
    expectVec(cRun::position(brake, 5.0f), 1.25f, 0, 0);

    // To the start point itself: along the velocity, at least 0.01 s.
    Ref<cRun> here = cRun::moveTo(V(3, 3), V(3, 3), V(0, 6), 6.0f, 10.0f);
    EXPECT_GE(here->stop, 0.01f);
    expectVec(cRun::velocity(here, here->stop), 0, 6, 0);

    // Destination before the speed is reached: arrives still accelerating.
    Ref<cRun> near = cRun::moveTo(V(0, 0), V(2, 0), V(1, 0), 12.0f, 10.0f);
    expectVec(cRun::position(near, near->stop), 2, 0, 0, 1e-3f);
    EXPECT_LT(cRun::velocity(near, near->stop)->vx, 12.0f);
}

TEST(RunPlanners, MoveToBringsSidewaysMotionBackOnLine) {
    struct Case {
        float vx, vy, speed;
    };
    // Small and large sideways speeds take the two braking forms.
    for (Case c : {Case{2, 0.5f, 6}, Case{0, 4, 8}, Case{-3, 1, 5}, Case{1, -9, 9}}) {
        Ref<cRun> run = cRun::moveTo(V(0, 0), V(25, 0), V(c.vx, c.vy), c.speed, 10.0f);
        Ref<v3d> end = cRun::position(run, run->stop);
        EXPECT_NEAR(end->vy, 0.0f, 1e-3f) << c.vx << "," << c.vy;
        EXPECT_NEAR(end->vx, 25.0f, 1e-2f) << c.vx << "," << c.vy;
    }
}

// The sideways braking reverses the sideways velocity and keeps it to the
// end: cruising at the speed asked along the line, he was faster than it (a
// sprint at 11.92 m/s back to a kick-off place, set off across the line at
// 6.9 m/s, ran 12.08 m/s), and so he was where the speed along the line was
// reached before the braking was over (a celebration's run on the
// scorer's path, 12.3 m/s). He is no faster than the speed asked, or than
// he set off, and still arrives; with more sideways speed than half the
// speed allows, the cruise along the line is half of it.
TEST(RunPlanners, MoveToWithSidewaysMotionIsNoFasterThanItsSpeed) {
    struct Case {
        float toX, toY, vx, vy, speed;
    };
    for (Case c : {Case{27.44f, 9.91f, 1.31f, 6.73f, 11.917f}, Case{25, 0, 2, 0.5f, 6}, Case{25, 0, 0, 4, 8},
                   Case{40, 0, 1, -6, 9}, Case{-30, 12, 6, 5, 12}, Case{20, 4, 11, -4, 12}}) {
        SCOPED_TRACE(std::to_string(c.vx) + "," + std::to_string(c.vy) + " at " + std::to_string(c.speed));
        Ref<cRun> run = cRun::moveTo(V(0, 0), V(c.toX, c.toY), V(c.vx, c.vy), c.speed, 8.0f);
        expectVec(cRun::position(run, run->stop), c.toX, c.toY, 0, 2e-2f);
        const float start = std::hypot(c.vx, c.vy);
        for (int k = 0; k <= 40; ++k) {
            const float t = run->stop * 0.025f * static_cast<float>(k);
            EXPECT_LE(v3d::length(cRun::velocity(run, t)), std::max(start, c.speed) + 2e-2f) << "at " << t << " s";
        }
    }
    // A walk ordered on a player running across the line at 7 m/s.
    Ref<cRun> walk = cRun::moveTo(V(0, 0), V(10, 0), V(0, 7), 2.0f, 8.0f);
    expectVec(cRun::position(walk, walk->stop), 10, 0, 0, 2e-2f);
    EXPECT_NEAR(cRun::velocity(walk, walk->stop)->vx, 1.0f, 1e-3f);
}

TEST(RunPlanners, MoveToTime) {
    struct Case {
        float dist, t, a;
        int sections;
        float firstAcc;
        float arrive;
    };
    // Moves a footballer manages (the faster ones are below).
    const Case cases[] = {
        {5, 1, 5, 2, 10, 5},         // full acceleration falls short: one phase
        {5, 1, 30, 3, 30, 5},        // accelerate 0.1835 s, then cruise
        {0.6f, 0.1f, 30, 2, 60, 0.3f},  // needs 120 m/s^2: limited to 60, arrives short
    };
    for (const Case& c : cases) {
        Ref<cRun> run = cRun::moveToTime(V(0, 0), V(c.dist, 0), V(0, 0), c.t, c.a);
        EXPECT_EQ(run->numSections, c.sections) << c.dist << "/" << c.a;
        EXPECT_FLOAT_EQ(run->stop, c.t);
        EXPECT_NEAR(run->sections[0]->acc->vx, c.firstAcc, 1e-4f);
        EXPECT_NEAR(cRun::position(run, c.t)->vx, c.arrive, 1e-3f) << c.dist << "/" << c.a;
    }
    Ref<cRun> two = cRun::moveToTime(V(0, 0), V(5, 0), V(0, 0), 1.0f, 30.0f);
    EXPECT_NEAR(two->sections[1]->t, 1.0f - std::sqrt(1.0f - 1.0f / 3.0f), 1e-5f);

    // Sideways start of 3.125 m/s: braked at 9.7656 m/s^2 for 0.4 s, on line at 1 s.
    Ref<cRun> side = cRun::moveToTime(V(0, 0), V(5, 0), V(0, 3.125f), 1.0f, 30.0f);
    EXPECT_NEAR(side->sections[0]->acc->vy, -9.765625f, 1e-4f);
    EXPECT_NEAR(cRun::position(side, 1.0f)->vy, 0.0f, 1e-4f);
    EXPECT_NEAR(cRun::velocity(side, 0.4f)->vy, 3.125f - 9.765625f * 0.4f, 1e-4f);

    // Braking plans keep their value: arrive exactly while slowing.
    Ref<cRun> slow = cRun::moveToTime(V(0, 0), V(3, 0), V(8, 0), 1.0f, 10.0f);
    EXPECT_NEAR(cRun::position(slow, 1.0f)->vx, 3.0f, 1e-4f);

    // A zero start velocity stays zero.
    Ref<v3d> w = V(0, 0);
    cRun::moveToTime(V(0, 0), V(0, 0), w, 1.0f, 10.0f);
    expectVec(w, 0, 0, 0);
}

// A run in a time accelerates as hard as its distance asks: a touch of 1.8
// m in 0.17 s from 5.5 m/s ended at 15.4 m/s (and a run onto a long ball of
// 10 m in 1.17 s at 16.6 m/s), faster than any footballer. Such a move is
// run at the top speed, as hard as the time asked (to 60 m/s^2), and
// arrives later; a move a footballer manages in its time is as before.
TEST(RunPlanners, AMoveInATimeNoFootballerManagesIsRunAtTopSpeedAndArrivesLater) {
    struct Case {
        float toX, toY, vx, vy, t, acc;
    };
    const Case cases[] = {
        {10, 0, 0, 0, 1, 10},              // one phase at 20 m/s^2 would end at 20 m/s
        {10, 0, 0, 0, 1, 30},              // accelerate, then cruise at 12.7 m/s
        {40, 0, 0, 0, 1, 30},              // needs 80 m/s^2: at 60 it reaches 60 m/s
        {1.8f, 0, 5.5f, 0, 0.17f, 9.95f},  // the touch that lines up a shot
        {1.44f, 0.4f, 5.8f, -1, 0.153f, 9.9f},
        {10.14f, 0, 0.9f, 0, 1.167f, 9.95f},  // the run onto a long ball
        {6, 8, 3, -4, 0.6f, 9.9f},         // set off across the line
        {-5, 2, 14, 0, 0.5f, 9.9f},        // already faster than a sprint, turned back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.toX) + "," + std::to_string(c.toY) + " in " + std::to_string(c.t));
        const float start = std::hypot(c.vx, c.vy);
        Ref<cRun> run = cRun::moveToTime(V(0, 0), V(c.toX, c.toY), V(c.vx, c.vy), c.t, c.acc);
        EXPECT_GT(run->stop, c.t);
        expectVec(cRun::position(run, run->stop), c.toX, c.toY, 0, 2e-2f);
        for (int k = 0; k <= 50; ++k) {
            const float t = run->stop * 0.02f * static_cast<float>(k);
            EXPECT_LE(v3d::length(cRun::velocity(run, t)), std::max(start, 12.0f) + 2e-2f) << "at " << t << " s";
        }
        // The absolute run appends the same plan and says how long it takes.
        Ref<cNewRun> abs = makeRef<cNewRun>(V(0, 0), 0.0f);
        abs->teleport(V(-c.vx, -c.vy), V(c.vx, c.vy), 1.0f);  // at the origin with that velocity at 1 s
        const float from = abs->stop;
        EXPECT_FLOAT_EQ(abs->moveToTime(V(c.toX, c.toY), c.t, c.acc), run->stop);
        EXPECT_NEAR(abs->stop, from + run->stop, 1e-4f);
    }
    // Pushed as hard as the time asked: from rest to top speed in 0.2 s.
    Ref<cRun> hard = cRun::moveToTime(V(0, 0), V(40, 0), V(0, 0), 1.0f, 30.0f);
    EXPECT_NEAR(cRun::velocity(hard, 0.2f)->vx, 12.0f, 2e-2f);
    // A standing start is taken as 1 m/s toward the destination, as by speed.
    const float tA = 11.0f / 60.0f;
    EXPECT_NEAR(hard->stop, tA + (40.0f - (tA + 30.0f * tA * tA)) / 12.0f, 1e-3f);

    // At exactly a footballer's pace the plan is the one in the time.
    Ref<cRun> edge = cRun::moveToTime(V(0, 0), V(6, 0), V(0, 0), 1.0f, 12.0f);
    EXPECT_FLOAT_EQ(edge->stop, 1.0f);
    EXPECT_NEAR(cRun::velocity(edge, 1.0f)->vx, 12.0f, 1e-4f);
}

// A run in a time whose present speed would carry the person past the point
// well before the time is up: an even braking over the whole time turns him
// round beyond it (a defender 8 m from his corner place at 8 m/s, given the
// 21 s of the ball's fetch, went 44 m past it through the stand and back).
// He brakes to rest at the point and stands there until the time is up,
// whatever his sideways motion; one that only just gets there still arrives
// moving, as before.
TEST(RunPlanners, ARunInATimeThatWouldPassItsPointStopsThereAndStands) {
    struct Case {
        float dist, u, side, t;
        float endSpeed;  // along the line at t
    };
    const Case cases[] = {
        {8, 8, 0, 21.17f, 0},  // the corner's long wait
        {3, 8, 0, 1, 0},       // a short one: the even braking went 0.2 m past
        {8, 8, 2.5f, 21.17f, 0},
        {0, 5, 0, 2, 0},       // on the point already
        {6, 8, 0, 1, 4},       // passes the point at t only: the even braking stands
    };
    for (const Case& c : cases) {
        Ref<cRun> run = cRun::moveToTime(V(0, 0), V(c.dist, 0), V(c.u, c.side), c.t, 10.0f);
        float furthest = 0.0f;
        for (int k = 0; k <= 400; ++k) furthest = std::max(furthest, cRun::position(run, c.t * k / 400.0f)->vx);
        EXPECT_LE(furthest, c.dist + 0.011f) << c.dist << " m at " << c.u << " m/s in " << c.t << " s";
        EXPECT_NEAR(cRun::position(run, c.t)->vx, c.dist < 0.01f ? 0.01f : c.dist, 1e-3f) << c.dist;
        EXPECT_NEAR(cRun::position(run, c.t)->vy, 0.0f, 1e-3f) << c.dist;
        EXPECT_NEAR(cRun::velocity(run, c.t)->vx, c.endSpeed, 1e-3f) << c.dist;
        EXPECT_FLOAT_EQ(run->stop, c.t);
    }
}

// What is sideways at the start of a long plan is braked at 3 m/s^2, as the
// other runs brake it, not evenly over a share of the plan: over a corner's
// wait of 21 s a defender running 7 m/s across the way to his place was
// braked at 1 m/s^2 and carried 23 m off it, through the boards behind the
// goal line; one standing on his place at 4.6 m/s across it drifted 15 m;
// a walk of 72 m to a kick-off place begun at 4 m/s, 3.65 m/s of it across,
// braked that at 0.08 m/s^2 and went 32 m beyond the touch line. He gets no
// further off the line than braking at 3 m/s^2 takes him, and still gets
// there: in the time asked, or at the speed asked. Where the even braking
// over the time is the harder (a short time), it is kept.
TEST(RunPlanners, ALongPlanBrakesWhatIsSidewaysAsHardAsAnyOther) {
    struct Case {
        float toX, toY, vx, vy;
        float t;      // the time of a run in a time; 0 for a run by speed
        float speed;  // the speed of a run by speed
    };
    const Case cases[] = {
        {-3.2f, -11.0f, -7.05f, 0.09f, 21.2f, 0},  // the corner's wait, by a run in a time
        {-1.0f, -0.8f, -4.5f, -2.0f, 19.8f, 0},    // on his place already
        {20.0f, 5.0f, 0.0f, -6.0f, 8.0f, 0},
        {58.3f, 41.9f, 3.7f, -1.83f, 0, 1.17f},    // the walk to a kick-off place
        {100.0f, 0.0f, 0.0f, 2.5f, 0, 1.0f},      // a walk of 100 s begun at a jog across
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.toX) + "," + std::to_string(c.toY) + " from " + std::to_string(c.vx) + "," +
                     std::to_string(c.vy));
        Ref<cRun> run = c.t > 0.0f ? cRun::moveToTime(V(0, 0), V(c.toX, c.toY), V(c.vx, c.vy), c.t, 10.0f)
                                   : cRun::moveTo(V(0, 0), V(c.toX, c.toY), V(c.vx, c.vy), c.speed, 10.0f);
        if (c.t > 0.0f) {
            EXPECT_FLOAT_EQ(run->stop, c.t);
        }
        expectVec(cRun::position(run, run->stop), c.toX, c.toY, 0, 2e-2f);
        // The sideways speed at the start, across the line to the point.
        const float len = std::hypot(c.toX, c.toY);
        const float nx = -c.toY / len, ny = c.toX / len;
        const float side = c.vx * nx + c.vy * ny;
        float furthest = 0.0f;
        for (int k = 0; k <= 1000; ++k) {
            Ref<v3d> p = cRun::position(run, run->stop * static_cast<float>(k) / 1000.0f);
            furthest = std::max(furthest, std::fabs(p->vx * nx + p->vy * ny));
        }
        EXPECT_LE(furthest, side * side / 6.0f + 0.05f);
    }
    // A short time: the even braking over 0.4 of it, as before.
    Ref<cRun> quick = cRun::moveToTime(V(0, 0), V(5, 0), V(0, 4), 1.0f, 30.0f);
    EXPECT_NEAR(quick->sections[0]->acc->vy, -12.5f, 1e-4f);
    EXPECT_NEAR(cRun::position(quick, 1.0f)->vy, 0.0f, 1e-4f);
}

// What is sideways at a plan's start is braked at 3 m/s^2, which stops a
// sideways 8 m/s in 10.7 m: a footballer sent from the goal line's side of
// the box to a ball by the corner flag while running out towards the goal
// line went on 10.7 m across, through the boards 3.7 m behind the line,
// before he turned. Where the boards come first he brakes as hard as
// stopping at them needs (up to the run's acceleration; from behind them,
// going out, at that), in each planner; where 3 m/s^2 keeps him inside,
// or the run goes behind the boards on purpose (to the tunnel), it stands.
TEST(RunPlanners, WhatIsSidewaysStopsAtTheBoards) {
    cSimClock::simTime = 0.0f;
    enum class Plan { BySpeed, InTime, ToEndSpeed };
    struct Case {
        const char* what;
        Plan plan;
        float x, y, vx, vy, toX, toY;
        float acc;
        float sideways;  // the plan's first sideways acceleration along the start's sideways speed (0: not looked at)
        float beyond;    // the furthest he may get beyond the boards, m
    };
    const Case cases[] = {
        {"by speed to a ball by the corner flag", Plan::BySpeed, 50.7f, 8.1f, 8.1f, 0.0f, 55.5f, 41.7f, 10.0f, 0, 0.05f},
        {"in a time to a corner's place", Plan::InTime, 50.0f, -2.0f, 7.5f, 0.0f, 44.0f, 18.0f, 10.0f, 0, 0.05f},
        {"to an end speed along the touch line", Plan::ToEndSpeed, -50.0f, 36.0f, 0.0f, 8.0f, -10.0f, 36.0f, 6.0f, 0,
         0.05f},
        {"from behind the boards, going out, across", Plan::BySpeed, 56.5f, 0.0f, 5.0f, 0.0f, 53.0f, 30.0f, 10.0f,
         -10.0f, 0.8f + 1.25f},
        {"to the tunnel behind the boards, through their gap", Plan::BySpeed, 10.0f, -45.0f, 0.0f, -6.0f, 30.0f,
         -60.0f, 10.0f, -3.0f, 20.0f},
        {"braking at 3 m/s^2 keeps him inside", Plan::BySpeed, 40.0f, 0.0f, 6.0f, 0.0f, 40.0f, 30.0f, 10.0f, -3.0f,
         -9.0f},
        {"on the tunnel side", Plan::BySpeed, 0.0f, -42.0f, 0.0f, -7.0f, 30.0f, -42.0f, 10.0f, 0, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // He reaches (x, y) at (vx, vy) as the plan starts.
        Ref<cNewRun> run = makeRef<cNewRun>(V(c.x, c.y), 0.0f);
        run->teleport(V(c.x - c.vx * 0.01f, c.y - c.vy * 0.01f), V(c.vx, c.vy), 0.01f);
        const float start = run->stop;
        switch (c.plan) {
            case Plan::BySpeed: run->moveTo(V(c.toX, c.toY), 7.0f, c.acc); break;
            case Plan::InTime: run->moveToTime(V(c.toX, c.toY), 15.0f, c.acc); break;
            case Plan::ToEndSpeed: run->moveToX(V(c.toX, c.toY), 0.0f, 8.0f, c.acc); break;
        }
        expectVec(run->endPosition(), c.toX, c.toY, 0, 2e-2f);
        if (c.sideways != 0.0f) {
            // A plan by speed appends three sections; the first of them.
            const float len = std::hypot(c.toX - c.x, c.toY - c.y);
            const float dx = (c.toX - c.x) / len, dy = (c.toY - c.y) / len;
            const float u = c.vx * dx + c.vy * dy;
            const float sx = c.vx - u * dx, sy = c.vy - u * dy;
            const float side = std::hypot(sx, sy);
            const cRunSection& first = *run->sections[static_cast<std::size_t>(run->sectionsCount() - 3)];
            EXPECT_NEAR((first.acc->vx * sx + first.acc->vy * sy) / side, c.sideways, 1e-3f);
        }
        float beyond = -1e9f;
        for (int k = 0; k <= 2000; ++k) {
            Ref<v3d> p = run->position(start + (run->stop - start) * static_cast<float>(k) / 2000.0f);
            beyond = std::max({beyond, std::fabs(p->vx) - 55.7f, p->vy - 42.7f, -47.3f - p->vy});
        }
        EXPECT_LE(beyond, c.beyond);
    }
}

TEST(RunPlanners, BadPreconditionsAreRefused) {
    EXPECT_THROW(cRun::moveTo(V(0, 0), V(5, 0), V(0, 0), 6.0f, 0.0f), std::invalid_argument);
    EXPECT_THROW(cRun::moveTo(V(0, 0), V(5, 0), V(0, 0), -1.0f, 10.0f), std::invalid_argument);
    EXPECT_THROW(cRun::moveToTime(V(0, 0), V(5, 0), V(0, 0), 0.0f, 10.0f), std::invalid_argument);
    EXPECT_THROW(cRun::moveToTime(V(0, 0), V(5, 0), V(0, 0), 1.0f, std::nanf("")), std::invalid_argument);
}

TEST(RunSectionPool, LimitReuseAndText) {
    cRunSectionCache::cache.clear();
    cRunSectionCache::cacheTotal = 0;
    Ref<cRunSection> made = cRunSection::cache.Get();
    EXPECT_EQ(made->pos.get(), nullptr);
    {
        // From the empty pool: a new section holding the very vectors given.
        Ref<v3d> p = V(1, 2, 0), v = V(3, 0), a = V(0, -1);
        Ref<cRunSection> fresh = cRunSection::cache.Get(0.25f, p, v, a);
        EXPECT_NE(fresh.get(), made.get());
        EXPECT_EQ(fresh->refCount(), 1u);
        EXPECT_FLOAT_EQ(fresh->t, 0.25f);
        EXPECT_EQ(fresh->pos.get(), p.get());
        EXPECT_EQ(fresh->vel.get(), v.get());
        EXPECT_EQ(fresh->acc.get(), a.get());
        EXPECT_EQ(p->refCount(), 2u);
        EXPECT_FALSE(fresh->sentToClients);
        EXPECT_EQ(cRunSectionCache::cacheTotal, 0);
    }

    Ref<cRunSection> s = makeRef<cRunSection>(1.5f, V(1, 2, 3), V(0, 0), V(0, 0));
    s->sentToClients = true;
    cRunSection::cache.Add(s);
    EXPECT_EQ(cRunSectionCache::cacheTotal, 1);
    Ref<cRunSection> back = cRunSection::cache.Get(2.0f, V(1, 0), V(0, 0), V(0, 0));
    EXPECT_EQ(back.get(), s.get());
    EXPECT_FLOAT_EQ(back->t, 2.0f);
    EXPECT_FALSE(back->sentToClients);

    for (int i = 0; i < 2001; ++i) cRunSection::cache.Add(makeRef<cRunSection>());
    EXPECT_EQ(cRunSectionCache::cacheTotal, cRunSectionCache::CACHE_LIMIT);
    cRunSectionCache::cache.clear();
    cRunSectionCache::cacheTotal = 0;

    Ref<cRunSection> t = makeRef<cRunSection>(0.5f, V(1, 2.5f, 0), V(-1, 0, 0), V(0, 0, 0));
    EXPECT_EQ(t->toString(), "0.5 1 2.5 0 -1 0 0 0 0 0");
}

// The draw that takes over the caller's handles leaves the section and its
// vectors as the draw that shares them does once the caller lets go: the
// same section from the pool or a new one, the very vectors, the same counts.
TEST(RunSectionPool, HandedOverHandlesEndAsSharedOnes) {
    for (const bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "from a pool with a section" : "from the empty pool");
        struct Drawn {
            Ref<cRunSection> section;
            cRunSection* pooledSection;
            Ref<v3d> p, v, a;
        };
        auto draw = [&](bool handOver) {
            cRunSectionCache::cache.clear();
            cRunSectionCache::cacheTotal = 0;
            Drawn d;
            d.pooledSection = nullptr;
            if (pooled) {
                Ref<cRunSection> old = makeRef<cRunSection>(9.0f, V(9, 9), V(9, 9), V(9, 9));
                d.pooledSection = old.get();
                cRunSection::cache.Add(old);
            }
            d.p = V(1, 2, 0);
            d.v = V(3, 0);
            d.a = V(0, -1);
            Ref<v3d> p = d.p, v = d.v, a = d.a;
            if (handOver) {
                d.section = cRunSection::cache.Get(0.75f, std::move(p), std::move(v), std::move(a));
                if (!pooled) {
                    EXPECT_EQ(p.get(), nullptr);
                    EXPECT_EQ(a.get(), nullptr);
                }
            } else {
                d.section = cRunSection::cache.Get(0.75f, p, v, a);
            }
            return d;
        };
        const Drawn shared = draw(false);
        const Drawn handed = draw(true);
        for (const Drawn* d : {&shared, &handed}) {
            EXPECT_EQ(cRunSectionCache::cacheTotal, 0);
            if (pooled) {
                EXPECT_EQ(d->section.get(), d->pooledSection);
            }
            EXPECT_FLOAT_EQ(d->section->t, 0.75f);
            EXPECT_FALSE(d->section->sentToClients);
            EXPECT_EQ(d->section->pos.get(), d->p.get());
            EXPECT_EQ(d->section->vel.get(), d->v.get());
            EXPECT_EQ(d->section->acc.get(), d->a.get());
            EXPECT_EQ(d->p->refCount(), 2u);
            EXPECT_EQ(d->v->refCount(), 2u);
            EXPECT_EQ(d->a->refCount(), 2u);
        }
    }
    cRunSectionCache::cache.clear();
    cRunSectionCache::cacheTotal = 0;
}

TEST(RunSectionPool, VectorPoolReleaseOfARun) {
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
    Ref<cRun> run = threeSectionRun();
    Ref<v3d> lastPos = run->sections[2]->pos;
    const float lastX = lastPos->vx;
    v3d::cache.Add(run.get());
    // Every section but the last gives back its three vectors, zeroed.
    EXPECT_EQ(v3d::cache.cacheTotal, 6);
    expectVec(run->sections[1]->pos, 0, 0, 0);
    EXPECT_FLOAT_EQ(lastPos->vx, lastX);
    // A section's vectors go back acceleration, position, velocity, so the
    // pool hands them out again the other way round, the later section's first.
    for (int k = 1; k >= 0; --k) {
        const cRunSection& s = *run->sections[static_cast<std::size_t>(k)];
        EXPECT_EQ(v3d::cache.Get().get(), s.vel.get());
        EXPECT_EQ(v3d::cache.Get().get(), s.pos.get());
        EXPECT_EQ(v3d::cache.Get().get(), s.acc.get());
    }
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
}

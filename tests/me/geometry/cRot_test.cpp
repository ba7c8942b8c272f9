#include "me/geometry/cRot.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRotSection.h"

#include "me/pitch/cPerson.h"
#include "me/player/cPlayer.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

using namespace ME;

namespace {

constexpr float kPi = cRot::PI;
constexpr float kTwoPi = cRot::TWO_PI;

// Shortest signed difference between two facings.
float angDiff(float a, float b) { return cRot::clamp(a - b); }

// The angular velocity just before and just after every inner section start
// agree: a turn never jumps in speed.
void expectContinuousSpin(const cRot& r, float tol) {
    for (int i = 1; i < r.numSections; ++i) {
        const float t = r.sections[i]->t;
        const float eps = 1e-4f;
        if (t <= eps || (r.stop > 0.0f && t + eps >= r.stop)) continue;
        EXPECT_NEAR(r.angvel(t - eps), r.angvel(t + eps), tol) << "at section " << i << " t=" << t;
    }
}

}  // namespace

TEST(cRotQuery, EmptyZeroTimeStopAndNegativeTimes) {
    cRot empty;
    EXPECT_EQ(empty.angle(1.0f), 0.0f);
    EXPECT_EQ(empty.angvel(1.0f), 0.0f);

    // At exactly 0 the stored angle comes back unwrapped; any other time wraps.
    cRot r(4.0f, 1.0f, 0.0f, 2.0f);
    EXPECT_EQ(r.angle(0.0f), 4.0f);
    EXPECT_NEAR(r.angle(0.5f), 4.5f - kTwoPi, 1e-6f);
    // Frozen after stop.
    EXPECT_FLOAT_EQ(r.angle(5.0f), r.angle(2.0f));
    EXPECT_FLOAT_EQ(r.angvel(5.0f), 1.0f);

    // Without an end the last section keeps turning.
    cRot spin(0.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(spin.angle(3.0f), 3.0f, 1e-6f);
    EXPECT_NEAR(spin.angle(4.0f), 4.0f - kTwoPi, 1e-6f);

    // A time before the first start is evaluated on the last section.
    cRot two(0.0f, 0.0f, 0.0f, 0.0f);
    two.addSection(1.0f, 2.0f, 0.0f, 1.0f);
    EXPECT_NEAR(two.angle(-0.25f), 1.0f - 2.5f, 1e-6f);
    EXPECT_NEAR(two.angle(1.25f), 1.5f, 1e-6f);
    EXPECT_EQ(two.numSections, 2);
}

TEST(cRotAngles, WrapKeepsPiAndSurvivesHugeOrInfiniteValues) {
    struct Case { float in, out; };
    const Case cases[] = {
        {kPi, kPi}, {-kPi, -kPi}, {3.2f, 3.2f - kTwoPi}, {-3.2f, -3.2f + kTwoPi},
        {7.0f, 7.0f - kTwoPi}, {-20.0f, -20.0f + 3 * kTwoPi}, {0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(cRot::clamp(c.in), c.out, 1e-5f) << c.in;

    // These would never leave a plain whole-turn loop.
    const float huge = cRot::clamp(1e9f);
    EXPECT_GE(huge, -kPi);
    EXPECT_LE(huge, kPi);
    EXPECT_TRUE(std::isinf(cRot::clamp(std::numeric_limits<float>::infinity())));
}

TEST(cRotAngles, FastestOnlyFlipsAPositiveTurnAgainstASpin) {
    EXPECT_FLOAT_EQ(cRot::fastest(-1.0f, 2.0f, 30.0f), -1.0f);
    EXPECT_FLOAT_EQ(cRot::fastest(3.0f, -5.0f, 30.0f), 3.0f - kTwoPi);
    EXPECT_FLOAT_EQ(cRot::fastest(1.0f, 5.0f, 30.0f), 1.0f);   // same way as the spin
    EXPECT_FLOAT_EQ(cRot::fastest(1.0f, -5.0f, 30.0f), 1.0f);  // not beyond pi
    EXPECT_FLOAT_EQ(cRot::fastest(-3.0f, 5.0f, 30.0f), -3.0f); // negative turns stay
}

TEST(cRotMoveTo, RestToRestCruise) {
    Ref<cRot> r = cRot::moveTo(0.0f, 1.0f, 0.0f, 0.0f, 0, 3.0f, 30.0f);
    ASSERT_EQ(r->numSections, 3);
    EXPECT_EQ(r->flag, 1);
    EXPECT_NEAR(r->sections[1]->t, 0.1f, 1e-6f);
    EXPECT_NEAR(r->sections[2]->t, 0.1f + 0.7f / 3.0f, 1e-5f);
    EXPECT_NEAR(r->stop, 0.43333f, 1e-4f);
    EXPECT_NEAR(r->angle(r->stop), 1.0f, 1e-5f);
    EXPECT_NEAR(r->angvel(r->stop), 0.0f, 1e-5f);
    EXPECT_NEAR(r->angvel(0.2f), 3.0f, 1e-6f);
}

TEST(cRotMoveTo, NoTurnNeeded) {
    Ref<cRot> r = cRot::moveTo(0.7f, 0.7f, 0.0f, 0.0f, 0, 3.0f, 30.0f);
    EXPECT_EQ(r->numSections, 1);
    EXPECT_EQ(r->stop, 0.0f);
    EXPECT_EQ(r->flag, 0);
    EXPECT_FLOAT_EQ(r->angle(1.0f), 0.7f);
}

// A turn long enough to cruise at the top speed lands on the target with the
// asked end speed and no jump in angular speed.
TEST(cRotMoveTo, CruisingTurnsLandOnTheTarget) {
    struct Case { float ang, ang1, w0, w1; };
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 0.0f},    // rest to rest
        {1.0f, 2.0f, 5.0f, 0.0f},    // start speed above the limit is capped
        {0.0f, 0.3f, 2.9f, 2.9f},    // already spinning, ends spinning
        {0.0f, -1.0f, 0.0f, 0.0f},   // the negative way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ang << " -> " << c.ang1 << " w0 " << c.w0 << " w1 " << c.w1);
        Ref<cRot> r = cRot::moveTo(c.ang, c.ang1, c.w0, c.w1, 0, 3.0f, 30.0f);
        EXPECT_EQ(r->flag, 1);
        ASSERT_EQ(r->numSections, 3);
        EXPECT_NEAR(angDiff(r->angle(r->stop), c.ang1), 0.0f, 2e-4f);
        const float w1 = std::fabs(c.w1) > 2.9999f ? 2.9999f * cRot::sign(c.w1) : c.w1;
        EXPECT_NEAR(r->angvel(r->stop), w1, 2e-3f);
        expectContinuousSpin(*r, 1e-2f);
    }
}

// When the turn is too short to reach the top speed, the second section starts
// at the signed top speed V itself, not at the lower peak the first section
// reaches; peers build the same rotation, so it does not land on the target.
TEST(cRotMoveTo, LoweredPeakSlowsFromTheSignedTopSpeed) {
    struct Case { float ang, ang1, w0, w1; };
    const Case cases[] = {
        {0.0f, 0.2f, 0.0f, 0.0f},
        {0.0f, 0.01f, 0.0f, 0.0f},
        {0.0f, -0.2f, 0.0f, 0.0f},
        {0.0f, 0.15f, 1.0f, 2.0f},
        {3.0f, -3.0f, 0.0f, 0.0f},  // across pi the short (positive) way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ang << " -> " << c.ang1 << " w0 " << c.w0 << " w1 " << c.w1);
        const float delta = cRot::clamp(c.ang1 - c.ang);
        const float dir = cRot::sign(delta);
        const float V = dir * 3.0f;
        const float a = dir * 30.0f;
        const float t1 = (V - c.w0) / a;
        const float t3 = (c.w1 - V) / (-a);
        const float D = V * t3 + c.w0 * t1 + a * t1 * t1 / 2.0f - a * t3 * t3 / 2.0f;
        const float f = std::sqrt(std::max(V * V - a * (D - delta), 0.0f)) * dir;
        const float g = (V - f) / a;

        Ref<cRot> r = cRot::moveTo(c.ang, c.ang1, c.w0, c.w1, 0, 3.0f, 30.0f);
        EXPECT_EQ(r->flag, 1);
        ASSERT_EQ(r->numSections, 2);
        EXPECT_EQ(r->sections[0]->ang, c.ang);
        EXPECT_EQ(r->sections[0]->vel, c.w0);
        EXPECT_EQ(r->sections[0]->acc, a);
        EXPECT_FLOAT_EQ(r->sections[1]->t, t1 - g);
        EXPECT_EQ(r->sections[1]->vel, V);
        EXPECT_EQ(r->sections[1]->acc, -a);
        EXPECT_FLOAT_EQ(r->sections[1]->ang, c.ang + c.w0 * (t1 - g) + a * (t1 - g) * (t1 - g) / 2.0f);
        EXPECT_FLOAT_EQ(r->stop, (t1 - g) + (t3 - g));
    }
    // 0 -> 0.2 from rest: up for 0.0816 s to 0.1 rad, then 0.0816 s more from
    // 3 rad/s slowing at 30: 0.1 + 3 x 0.0816 - 15 x 0.0816^2 = 0.245 rad.
    Ref<cRot> r = cRot::moveTo(0.0f, 0.2f, 0.0f, 0.0f, 0, 3.0f, 30.0f);
    EXPECT_NEAR(r->stop, 0.163299f, 1e-5f);
    EXPECT_NEAR(r->angle(r->stop), 0.244949f, 1e-5f);
    EXPECT_NEAR(r->angvel(r->stop), 0.55051f, 1e-4f);
}

// A turn too short for the present spin follows its closed form: slow down for
// b, then turn at V with the acceleration; only where that form gives no
// number or a negative time is the turn planned by plain kinematics.
TEST(cRotMoveTo, TooShortForThePresentSpin) {
    struct Literal { float ang1, w0; };
    for (const Literal& c : {Literal{0.05f, 2.9f}, Literal{-0.05f, -2.9f}}) {
        SCOPED_TRACE(c.ang1);
        const float dir = cRot::sign(c.ang1);
        const float a = dir * 30.0f;
        const float V = dir * 3.0f;
        const float w1 = 0.0f;
        const float m = c.w0 + w1 - a * (c.w0 - w1);
        const float o = (a * a - a) / 2.0f;
        const float k = (c.w0 - w1) * (c.w0 - w1) / 2.0f - w1 * (c.w0 - w1) / a - c.ang1;
        const float b = (std::sqrt(std::max(m * m - 4.0f * o * k, 0.0f)) - m) / (2.0f * o);
        Ref<cRot> r = cRot::moveTo(0.0f, c.ang1, c.w0, w1, 0, 3.0f, 30.0f);
        EXPECT_EQ(r->flag, 1);
        ASSERT_EQ(r->numSections, 2);
        EXPECT_EQ(r->sections[0]->acc, -a);
        EXPECT_FLOAT_EQ(r->sections[1]->t, b);
        EXPECT_EQ(r->sections[1]->vel, V);
        EXPECT_EQ(r->sections[1]->acc, a);
        EXPECT_FLOAT_EQ(r->sections[1]->ang, c.w0 * b - a * b * b / 2.0f);
        EXPECT_FLOAT_EQ(r->stop, b + (c.w0 - a * b - w1) / (-a));
    }
    EXPECT_NEAR(cRot::moveTo(0.0f, 0.05f, 2.9f, 0.0f, 0, 3.0f, 30.0f)->sections[1]->t, 0.0966667f, 1e-5f);

    // The closed form answers 0 -> 0.02 from rest to 2.5 rad/s with a negative
    // time, and with an acceleration of 1 it divides by zero: both are planned
    // by kinematics, landing on the target at the end speed.
    struct Mended { float ang1, w0, w1, A; };
    for (const Mended& c : {Mended{0.02f, 0.0f, 2.5f, 30.0f}, Mended{0.05f, 2.9f, 0.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.ang1 << " A " << c.A);
        Ref<cRot> r = cRot::moveTo(0.0f, c.ang1, c.w0, c.w1, 0, 3.0f, c.A);
        ASSERT_EQ(r->numSections, 2);
        EXPECT_GE(r->sections[1]->t, 0.0f);
        EXPECT_GE(r->stop, 0.0f);
        EXPECT_TRUE(std::isfinite(r->stop));
        EXPECT_NEAR(angDiff(r->angle(r->stop), c.ang1), 0.0f, 2e-4f);
        EXPECT_NEAR(r->angvel(r->stop), c.w1, 2e-3f);
        expectContinuousSpin(*r, 1e-2f);
    }
}

TEST(cRotMoveToTime, ArrivesInExactlyTheTime) {
    struct Case { float ang, ang1, w0, T; };
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 0.4f},   // accelerate, then hold the speed
        {0.0f, 0.1f, 0.0f, 0.4f},
        {0.0f, -1.0f, 0.0f, 0.4f},
        {0.0f, 0.2f, 3.0f, 0.4f},   // spin would pass the target: slow to it and hold
        {3.0f, -3.0f, 0.0f, 0.4f},  // across pi
        {0.5f, 0.5f, 0.0f, 0.4f},   // no turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ang << " -> " << c.ang1 << " w0 " << c.w0);
        Ref<cRot> r = cRot::moveToTime(c.ang, c.ang1, c.w0, c.T, 0, 30.0f, 60.0f);
        EXPECT_EQ(r->flag, 1);
        EXPECT_FLOAT_EQ(r->stop, c.T);
        EXPECT_NEAR(angDiff(r->angle(c.T), c.ang1), 0.0f, 1e-4f);
    }
    // The spin case holds still once it has arrived.
    Ref<cRot> slow = cRot::moveToTime(0.0f, 0.2f, 3.0f, 0.4f, 0, 30.0f, 60.0f);
    EXPECT_EQ(slow->numSections, 2);
    EXPECT_EQ(slow->angvel(0.39f), 0.0f);
}

TEST(cRotMoveToTime, WayChoiceAndAccelerationLimit) {
    // 2.0 rad never goes the long way, even against a strong spin.
    Ref<cRot> shortWay = cRot::moveToTime(0.0f, 2.0f, -10.0f, 1.0f, 0, 30.0f, 1000.0f);
    EXPECT_NEAR(shortWay->angle(1.0f), 2.0f, 1e-4f);
    EXPECT_GT(shortWay->angvel(0.99f), 0.0f);
    // 2.5 rad against a strong spin goes round the other way.
    Ref<cRot> longWay = cRot::moveToTime(0.0f, 2.5f, -10.0f, 1.0f, 0, 30.0f, 1000.0f);
    EXPECT_NEAR(angDiff(longWay->angle(1.0f), 2.5f), 0.0f, 1e-4f);
    EXPECT_LT(longWay->angvel(0.5f), 0.0f);

    // Too little acceleration allowed: the turn falls short.
    Ref<cRot> limited = cRot::moveToTime(0.0f, 3.0f, 0.0f, 0.2f, 0, 30.0f, 10.0f);
    EXPECT_FLOAT_EQ(limited->sections[0]->acc, 10.0f);
    EXPECT_LT(limited->angle(0.2f), 3.0f);

    // Asked to go round the positive way to a target just behind, from rest.
    Ref<cRot> asked = cRot::moveToTime(0.0f, -0.5f, 0.0f, 1.0f, 1, 30.0f, 60.0f);
    for (const Ref<cRotSection>& s : asked->sections) {
        EXPECT_TRUE(std::isfinite(s->t) && std::isfinite(s->ang) && std::isfinite(s->vel) && std::isfinite(s->acc));
    }
    EXPECT_NEAR(angDiff(asked->angle(1.0f), -0.5f), 0.0f, 1e-4f);
    EXPECT_GT(asked->angvel(0.5f), 0.0f);
}

TEST(cRotTurnTime, TimesMatchTheTurnTheyDescribe) {
    // Speeding up for 0.1 s, then 0.85 rad at 3 rad/s.
    EXPECT_NEAR(cRot::turnTime(0.0f, 1.0f, 0.0f, 3.0f, 30.0f, 0), 0.1f + 0.85f / 3.0f, 1e-5f);
    EXPECT_EQ(cRot::turnTime(1.0f, 1.0f, 2.0f, 3.0f, 30.0f, 0), 0.0f);

    // Either way round takes the same time, long turns and short ones alike.
    for (float d : {0.05f, 0.1f, 0.14f, 0.5f, 2.0f}) {
        SCOPED_TRACE(d);
        const float pos = cRot::turnTime(0.0f, d, 0.0f, 3.0f, 30.0f, 0);
        const float neg = cRot::turnTime(0.0f, -d, 0.0f, 3.0f, 30.0f, 0);
        EXPECT_GT(pos, 0.0f);
        EXPECT_NEAR(neg, pos, 1e-5f);
        // Turning for that long reaches the target (turnDist agrees).
        EXPECT_NEAR(cRot::turnDist(0.0f, 0.0f, pos, 1, 3.0f, 30.0f), d, 1e-4f);
        EXPECT_NEAR(cRot::turnDist(0.0f, 0.0f, neg, -1, 3.0f, 30.0f), -d, 1e-4f);
    }

    // A forced way round a target just behind takes the long way, across pi.
    const float forced = cRot::turnTime(3.0f, -3.0f, 0.0f, 3.0f, 30.0f, -1);
    EXPECT_NEAR(forced, 0.1f + (6.0f - 0.15f) / 3.0f, 1e-4f);
}

TEST(cRotTurnTime, ReachableArcs) {
    // Long enough for a whole turn: the edge lies just behind the start.
    EXPECT_NEAR(cRot::turnDist(0.5f, 0.0f, 10.0f, 1, 3.0f, 30.0f), 0.5f - 0.00001f, 1e-6f);
    EXPECT_NEAR(cRot::turnDist(0.5f, 0.0f, 10.0f, -1, 3.0f, 30.0f), 0.5f + 0.00001f, 1e-6f);
    const cRot::Arc arc = cRot::turnDistArc(3.0f, 0.0f, 0.2f, 3.0f, 30.0f);
    EXPECT_NEAR(arc[0], 3.0f - 0.45f, 1e-5f);
    EXPECT_NEAR(arc[1], 3.45f - kTwoPi, 1e-5f);  // wrapped across pi

    cRot r;
    float target = 99.0f;
    EXPECT_EQ(r.turnTimeArc(0.1f, 0.0f, 1.0f, 0.0f, target, 3.0f, 30.0f), 0.0f);
    EXPECT_FLOAT_EQ(target, 0.1f);
    // Outside: the nearer edge is the target.
    const float t = r.turnTimeArc(-0.5f, 0.0f, 1.0f, 0.0f, target, 3.0f, 30.0f);
    EXPECT_FLOAT_EQ(target, 0.0f);
    EXPECT_NEAR(t, cRot::turnTime(-0.5f, 0.0f, 0.0f, 3.0f, 30.0f, 0), 1e-6f);
    r.turnTimeArc(1.3f, 0.0f, 1.0f, 0.0f, target, 3.0f, 30.0f);
    EXPECT_FLOAT_EQ(target, 1.0f);
}

TEST(cRotAngles, ArcsAcrossPi) {
    EXPECT_TRUE(cRot::insideArc(0.3f, 0.3f, 1.0f));   // includes its start
    EXPECT_FALSE(cRot::insideArc(1.0f, 0.3f, 1.0f));  // excludes its end
    EXPECT_TRUE(cRot::insideArc(kPi, 3.0f, -3.0f));   // arc across pi
    EXPECT_FALSE(cRot::insideArc(0.0f, 3.0f, -3.0f));

    EXPECT_FLOAT_EQ(cRot::clampToArc(-0.2f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(cRot::clampToArc(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(cRot::clampToArc(0.5f, 0.0f, 1.0f), 0.5f);

    EXPECT_TRUE(cRot::arcOverlap(0.0f, 1.0f, 0.5f, 2.0f));
    EXPECT_FALSE(cRot::arcOverlap(0.0f, 1.0f, 1.5f, 2.0f));
    cRot::Arc a = {0.0f, 1.0f};
    EXPECT_TRUE(cRot::arcIntersection(a, {0.5f, 2.0f}));
    EXPECT_FLOAT_EQ(a[0], 0.5f);
    EXPECT_FLOAT_EQ(a[1], 1.0f);
    cRot::Arc apart = {0.0f, 1.0f};
    EXPECT_FALSE(cRot::arcIntersection(apart, {1.5f, 2.0f}));
    EXPECT_FLOAT_EQ(apart[0], 0.0f);

    const cRot::Arc up = cRot::getKickArc(kPi / 4.0f, 1);
    EXPECT_NEAR(up[0], kPi / 4.0f, 1e-6f);
    EXPECT_NEAR(up[1], 3.0f * kPi / 4.0f, 1e-6f);
    const cRot::Arc down = cRot::getKickArc(kPi / 4.0f, -1);
    EXPECT_NEAR(down[0], -3.0f * kPi / 4.0f, 1e-5f);
    EXPECT_NEAR(down[1], -kPi / 4.0f, 1e-5f);

    EXPECT_NEAR(cRot::pitchAngle(0.5f, -1), 0.5f + kPi - kTwoPi, 1e-6f);
    EXPECT_FLOAT_EQ(cRot::pitchAngle(0.5f, 1), 0.5f);
}

TEST(cRotAngles, VectorsAndAnglesAgree) {
    // Angle 0 faces -y, pi/2 faces +x.
    Ref<v3d> facingX = cRot::angleToVector(kPi / 2.0f);
    EXPECT_NEAR(facingX->vx, 1.0f, 1e-6f);
    EXPECT_NEAR(facingX->vy, 0.0f, 1e-6f);
    Ref<v3d> o = makeRef<v3d>(1.0f, 1.0f, 0.0f);
    Ref<v3d> south = makeRef<v3d>(1.0f, -4.0f, 0.0f);
    EXPECT_NEAR(cRot::vectorToAngle(o, south), 0.0f, 1e-6f);
    Ref<v3d> north = makeRef<v3d>(1.0f, 3.0f, 0.0f);
    EXPECT_NEAR(std::fabs(cRot::vectorToAngle(o, north)), kPi, 1e-6f);
}

TEST(cRotEdit, ChopStartRebasesWithoutChangingThePath) {
    Ref<cRot> r = cRot::moveTo(0.0f, 1.0f, 0.0f, 0.0f, 0, 3.0f, 30.0f);
    Ref<cRot> c = r->copy();
    ASSERT_TRUE(c->chopStart(0.2f));
    EXPECT_EQ(c->sections[0]->t, 0.0f);
    EXPECT_NEAR(c->stop, r->stop - 0.2f, 1e-6f);
    EXPECT_EQ(c->numSections, 2);  // the first section lay wholly before the cut
    for (float t : {0.05f, 0.1f, 0.2f}) EXPECT_NEAR(c->angle(t), r->angle(t + 0.2f), 1e-5f) << t;
    EXPECT_FALSE(c->chopStart(c->stop));
    cRot empty;
    EXPECT_FALSE(empty.chopStart(-1.0f));
}

TEST(cRotEdit, ChopEndKeepsTheFirstSection) {
    Ref<cRot> r = cRot::moveTo(0.0f, 1.0f, 0.0f, 0.0f, 0, 3.0f, 30.0f);
    r->chopEnd(0.2f);
    EXPECT_EQ(r->numSections, 2);
    EXPECT_EQ(r->sections.size(), 2u);
    EXPECT_FLOAT_EQ(r->stop, 0.2f);
    r->chopEnd(-1.0f);  // a negative cut still leaves an answer
    EXPECT_EQ(r->numSections, 1);
    EXPECT_EQ(r->angle(0.0f), 0.0f);
}

TEST(cRotEdit, CombineCopyAndEquals) {
    Ref<cRot> a = cRot::constRot(0.0f, 1.0f, 1.0f);
    Ref<cRot> b = cRot::constRot(1.0f, -1.0f, 0.5f);
    a->combine(b);
    EXPECT_EQ(a->numSections, 2);
    EXPECT_FLOAT_EQ(a->sections[1]->t, 1.0f);
    EXPECT_FLOAT_EQ(a->stop, 1.5f);
    EXPECT_NEAR(a->angle(1.5f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(b->sections[0]->t, 0.0f);  // the appended rotation is left alone
    a->combine(a);  // combining with itself doubles it
    EXPECT_EQ(a->numSections, 4);
    EXPECT_FLOAT_EQ(a->stop, 3.0f);

    a->flag = 1;
    a->debugAng1 = 0.25f;
    a->sections[0]->sentToClients = true;
    Ref<cRot> c = a->copy();
    EXPECT_EQ(c->numSections, 4);
    EXPECT_EQ(c->flag, 1);
    EXPECT_FLOAT_EQ(c->debugAng1, 0.25f);
    EXPECT_FALSE(c->sections[0]->sentToClients);
    EXPECT_NE(c->sections[0].get(), a->sections[0].get());
    cDebugMatch::breakFlag = true;
    c->equals(a);
    EXPECT_TRUE(cDebugMatch::breakFlag);  // nothing reported
    c->sections[2]->vel = 7.0f;
    EXPECT_FLOAT_EQ(a->sections[2]->vel, 1.0f);  // deep
    c->equals(a);
    EXPECT_FALSE(cDebugMatch::breakFlag);

    // Into a target: its sections are reused and the surplus dropped.
    Ref<cRot> target = cRot::moveTo(0.0f, 1.0f, 0.0f, 0.0f, 0, 3.0f, 30.0f);
    cRotSection* reused = target->sections[0].get();
    Ref<cRot> small = cRot::constRot(2.0f, 0.0f, 1.0f);
    Ref<cRot> out = small->copy(target);
    EXPECT_EQ(out.get(), target.get());
    EXPECT_EQ(target->numSections, 1);
    EXPECT_EQ(target->sections.size(), 1u);
    EXPECT_EQ(target->sections[0].get(), reused);
    EXPECT_FLOAT_EQ(target->angle(0.5f), 2.0f);
    EXPECT_EQ(target->flag, 0);
}

TEST(cRotBuild, SlowToStopAndAverage) {
    Ref<cRot> still = cRot::slowToStop(1.0f, 0.0f, 30.0f);
    EXPECT_EQ(still->stop, 0.0f);
    EXPECT_FLOAT_EQ(still->angle(5.0f), 1.0f);
    EXPECT_EQ(still->flag, 0);

    Ref<cRot> r = cRot::slowToStop(0.0f, -2.0f, 4.0f);
    EXPECT_FLOAT_EQ(r->stop, 0.5f);
    EXPECT_NEAR(r->angle(r->stop), -0.5f, 1e-6f);
    EXPECT_NEAR(r->angvel(0.25f), -1.0f, 1e-6f);
    EXPECT_NEAR(r->angvel(r->stop), 0.0f, 1e-6f);
    EXPECT_NEAR(r->averageAngvel(), -1.0f, 1e-5f);
    EXPECT_EQ(still->averageAngvel(), 0.0f);
}

TEST(cRotBuild, RotFromAbsoluteRunFollowsItsHeadingInTwentySixSteps) {
    cMatch::simTime = 3.0f;
    Ref<cNewRun> run = makeRef<cNewRun>(makeRef<v3d>(0.0f, 0.0f, 0.0f), 0.0f);
    run->addSection(20.0f, makeRef<v3d>(0.0f, 0.0f, 0.0f), makeRef<v3d>(4.0f, 0.0f, 0.0f));
    Ref<cRot> r = cRot::rotFromRun(run, 0.0f, 1.0f);  // the limit does not shorten it
    float expectedStop = 0.0f;
    for (int i = 0; i < 26; ++i) expectedStop += 0.4f;
    EXPECT_FLOAT_EQ(r->stop, expectedStop);
    EXPECT_EQ(r->flag, 1);
    // Facing +x is pi/2.
    EXPECT_NEAR(r->angle(r->stop), kPi / 2.0f, 1e-4f);
    EXPECT_NEAR(r->angle(0.4f), kPi / 2.0f, 1e-4f);
    cMatch::simTime = 0.0f;
}

TEST(cRotBuild, FacingFollowsAPersonsRun) {
    cMatch::simTime = 0.0f;
    cPlayer runner;
    runner.teleport(makeRef<v3d>(0.0f, 0.0f, 0.0f), makeRef<v3d>(0.0f, 0.0f, 0.0f), 0.0f);
    runner.moveTo(makeRef<v3d>(20.0f, 0.0f, 0.0f), 6.0f);  // along +x: facing pi/2
    Ref<cRot> rot = cRot::rotFromRun(&runner, 0.0f, 10.0f);
    EXPECT_EQ(rot->flag, 1);
    EXPECT_NEAR(cRot::clamp(rot->angle(rot->stop)), cRot::PI / 2.0f, 1e-3f);
}

TEST(cRotBuild, AppendExtendsThePlayersOwnRotation) {
    cPlayer player;
    player.rot = cRot::constRot(0.0f, 0.0f, 0.5f);
    Ref<cRot> same = cRot::append(&player, 1.0f, 0.0f, 30.0f, 1, 0.0f, 60.0f);
    EXPECT_EQ(same.get(), player.rot.get());
    EXPECT_EQ(same->flag, 1);
    EXPECT_GT(same->stop, 0.5f);
    EXPECT_NEAR(same->angle(same->stop), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(same->angle(0.25f), 0.0f);  // the part before the old stop is kept
}

// A turn in a time appends the very sections of moveToTime's rotation,
// moved on by the old stop, and ends that turn's stop after it: one-phase
// and two-phase turns, either way round, spinning or not, with the
// acceleration limited or not, from a rotation that ends at 0 or later.
TEST(cRotBuild, AppendInATimeAddsTheSectionsOfMoveToTime) {
    struct Case {
        float ang, vel, stop, dest, time, acc, maxAccel;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.5f, 1.0f, 0.3f, 60.0f, 40.0f},  {0.3f, 4.0f, 0.25f, 0.35f, 0.6f, 60.0f, 40.0f},
        {-2.9f, -1.5f, 0.0f, 2.8f, 0.3f, 60.0f, 40.0f}, {1.0f, 0.0f, 0.1f, -2.0f, 0.2f, 60.0f, 10.0f},
        {2.0f, -10.0f, 0.4f, 2.5f, 1.0f, 30.0f, 1000.0f}, {0.0f, 3.0f, 0.3f, 0.2f, 0.4f, 30.0f, 60.0f},
    };
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dest);
        cPlayer player;
        player.rot = cRot::constRot(c.ang, c.vel, c.stop);
        Ref<cRot> expected = player.rot->copy();
        const float base = expected->stop;
        Ref<cRot> turn = cRot::moveToTime(expected->angle(base), c.dest, expected->angvel(base), c.time, 0, c.acc,
                                          c.maxAccel);
        for (int i = 0; i < turn->numSections; ++i) {
            const cRotSection& t = *turn->sections[static_cast<std::size_t>(i)];
            expected->addSection(t.ang, t.vel, t.acc, t.t + base);
        }
        Ref<cRot> got = cRot::append(&player, c.dest, 0.0f, c.acc, 2, c.time, c.maxAccel);
        EXPECT_EQ(got.get(), player.rot.get());
        EXPECT_EQ(got->flag, 1);
        EXPECT_EQ(bits(got->stop), bits(base + turn->stop));
        ASSERT_EQ(got->numSections, expected->numSections);
        ASSERT_EQ(got->sections.size(), expected->sections.size());
        for (std::size_t i = 0; i < got->sections.size(); ++i) {
            const cRotSection& a = *got->sections[i];
            const cRotSection& b = *expected->sections[i];
            EXPECT_EQ(bits(a.t), bits(b.t));
            EXPECT_EQ(bits(a.ang), bits(b.ang));
            EXPECT_EQ(bits(a.vel), bits(b.vel));
            EXPECT_EQ(bits(a.acc), bits(b.acc));
        }
    }
}

TEST(cRotSectionPool, ReusesClearedSectionsUpToFifty) {
    cRotSectionCache::cache.clear();
    cRotSectionCache::cacheTotal = 0;
    Ref<cRotSection> fresh = cRotSection::cache.Get();
    EXPECT_EQ(fresh->t, 0.0f);

    Ref<cRotSection> s = makeRef<cRotSection>(1.0f, 2.0f, 3.0f, 4.0f);
    s->mode = sectionModes::faceBall;
    s->sentToClients = true;
    cRotSection::cache.Add(s);
    EXPECT_EQ(cRotSectionCache::cacheTotal, 1);
    Ref<cRotSection> again = cRotSection::cache.Get();
    EXPECT_EQ(again.get(), s.get());
    EXPECT_EQ(again->ang, 0.0f);
    EXPECT_EQ(again->acc, 0.0f);
    EXPECT_EQ(again->mode, sectionModes::newtonian);
    EXPECT_FALSE(again->sentToClients);

    for (int i = 0; i < 60; ++i) cRotSection::cache.Add(makeRef<cRotSection>());
    EXPECT_EQ(cRotSectionCache::cacheTotal, cRotSectionCache::CACHE_LIMIT);
    EXPECT_EQ(cRotSectionCache::cache.size(), 50u);
}

// The facing and the turning speed asked together give the bits of the two
// queries: no sections in use, time 0, before the first start, inside and at
// the starts of sections, past the stop, a rotation without a stop, and an
// angle that wraps.
TEST(cRotQuery, MotionAtGivesTheBitsOfAngleAndAngvel) {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    Ref<cRot> r = makeRef<cRot>(3.0f, 1.5f, 0.25f, 2.5f);
    r->addSection(3.1f, -0.7f, 2.0f, 0.8f);
    r->addSection(-2.9f, 0.4f, -1.25f, 1.6f);
    Ref<cRot> open = makeRef<cRot>(0.5f, 2.0f, 0.0f, 0.0f);
    Ref<cRot> none = makeRef<cRot>(1.0f, 1.0f, 0.0f, 1.0f);
    none->numSections = 0;
    for (cRot* rot : {r.get(), open.get(), none.get()}) {
        for (const float t : {0.0f, -0.3f, 0.4f, 0.8f, 1.2f, 1.6f, 2.5f, 3.7f, 40.0f}) {
            SCOPED_TRACE(t);
            const cRot::Motion m = rot->motionAt(t);
            EXPECT_EQ(bits(m.angle), bits(rot->angle(t)));
            EXPECT_EQ(bits(m.angvel), bits(rot->angvel(t)));
        }
    }
}

// On sections whose starts never decrease the search from the end gives the
// bits of the scan from the first: repeated starts, times before every start,
// at and between starts, past the stop, no stop, a time that is not a number;
// and the order test refuses a start that goes back or is not a number.
TEST(cRotQuery, TheSearchFromTheEndGivesTheScansBitsOnOrderedStarts) {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Ref<cRot> r = makeRef<cRot>(3.0f, 1.5f, 0.25f, 2.5f);
    r->addSection(3.1f, -0.7f, 2.0f, 0.8f);
    r->addSection(-2.9f, 0.4f, -1.25f, 0.8f);  // starts where the one before does
    r->addSection(1.0f, 0.2f, 0.5f, 1.6f);
    Ref<cRot> open = makeRef<cRot>(0.5f, 2.0f, 0.0f, 0.0f);
    open->addSection(0.7f, 1.0f, -1.0f, 0.3f);
    Ref<cRot> late = makeRef<cRot>(0.5f, 2.0f, 0.0f, 0.0f);
    late->sections[0]->t = 0.5f;  // nothing starts by the times before it
    late->addSection(0.9f, -1.0f, 0.0f, 1.0f);
    for (cRot* rot : {r.get(), open.get(), late.get()}) {
        ASSERT_TRUE(rot->startsInOrderFrom(0));
        for (const float t : {0.0f, -0.3f, 0.25f, 0.4f, 0.8f, 1.2f, 1.6f, 2.5f, 3.7f, nan}) {
            SCOPED_TRACE(t);
            const cRot::Motion fromEnd = rot->motionAtInOrder(t);
            const cRot::Motion scanned = rot->motionAt(t);
            EXPECT_EQ(bits(fromEnd.angle), bits(scanned.angle));
            EXPECT_EQ(bits(fromEnd.angvel), bits(scanned.angvel));
        }
    }
    r->addSection(0.0f, 0.0f, 0.0f, 1.5f);
    EXPECT_TRUE(r->startsInOrderFrom(5));  // nothing from there on
    EXPECT_FALSE(r->startsInOrderFrom(4));
    EXPECT_FALSE(r->startsInOrderFrom(1));
    open->addSection(0.0f, 0.0f, 0.0f, nan);
    EXPECT_FALSE(open->startsInOrderFrom(2));
}

// The facing rebuilt over a state turns step by step as before: every step's
// turn starts from the motion the scan from the first gives at the end so far.
TEST(cRotBuild, ASteppedTurnStartsEachStepFromTheScannedEnd) {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    const float targets[] = {1.0f, -2.5f, 2.9f, 0.2f, -0.4f, 3.1f};
    cPlayer inOrder;
    cPlayer scanned;
    inOrder.rot = makeRef<cRot>(0.3f, 0.5f, 0.0f, 0.0f, 13);
    scanned.rot = makeRef<cRot>(0.3f, 0.5f, 0.0f, 0.0f, 13);
    for (const float target : targets) {
        cRot::append(&inOrder, target, 0.0f, 60.0f, 2, 0.35f, 40.0f, true);
        cRot::append(&scanned, target, 0.0f, 60.0f, 2, 0.35f, 40.0f);
    }
    ASSERT_EQ(inOrder.rot->numSections, scanned.rot->numSections);
    for (std::size_t i = 0; i < scanned.rot->sections.size(); ++i) {
        EXPECT_EQ(bits(inOrder.rot->sections[i]->t), bits(scanned.rot->sections[i]->t));
        EXPECT_EQ(bits(inOrder.rot->sections[i]->ang), bits(scanned.rot->sections[i]->ang));
        EXPECT_EQ(bits(inOrder.rot->sections[i]->vel), bits(scanned.rot->sections[i]->vel));
    }
    EXPECT_EQ(bits(inOrder.rot->stop), bits(scanned.rot->stop));
}

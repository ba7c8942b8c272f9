#include "me/pitch/cInterceptPoint.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRunSection.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

class InterceptTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }

    static void standAt(cPerson& p, float x, float y) { p.newRun = makeRef<cNewRun>(V(x, y), 0.0f); }
    static InterceptLimits limits(float reaction) {
        InterceptLimits l;
        l.accel = 10.0f;
        l.topSpeed = 8.0f;
        l.reactionTime = reaction;
        return l;
    }
};

TEST_F(InterceptTest, AccelerationFromFreshness) {
    EXPECT_FLOAT_EQ(interceptAcceleration(1.0f, false), 10.0f);
    EXPECT_FLOAT_EQ(interceptAcceleration(1.0f, true), 10.0f);
    EXPECT_FLOAT_EQ(interceptAcceleration(0.0f, false), 9.0f);
    EXPECT_FLOAT_EQ(interceptAcceleration(0.0f, true), 9.7f);
}

TEST_F(InterceptTest, TheDefenderArrivesLaterByExactlyHisReactionTime) {
    cPerson attacker, defender;
    standAt(attacker, 0.0f, 0.0f);
    standAt(defender, 0.0f, 0.0f);
    Ref<v3d> ball = V(20.0f, 0.0f);
    const InterceptPointResult a = interceptPointWith(&attacker, limits(0.0f), ball, 0.0f, 0.0f, false);
    const InterceptPointResult d = interceptPointWith(&defender, limits(0.4f), ball, 0.0f, 0.0f, false);
    EXPECT_NEAR(d.timeUntilIntercept - a.timeUntilIntercept, 0.4f, 1e-5f);

    // A ball time between the two arrivals: a success for one, a failure for the other.
    const float ballTime = a.timeUntilIntercept + 0.2f;  // asked at ball time 0
    const InterceptPointResult a2 = interceptPointWith(&attacker, limits(0.0f), ball, ballTime, 0.0f, false);
    const InterceptPointResult d2 = interceptPointWith(&defender, limits(0.4f), ball, ballTime, 0.0f, false);
    EXPECT_TRUE(a2.success);
    EXPECT_LT(a2.timeUntilIntercept, 0.0f);
    EXPECT_FALSE(d2.success);
    EXPECT_GT(d2.timeUntilIntercept, 0.0f);
    EXPECT_EQ(attacker.tempInterceptDist, -10000.0f);
}

TEST_F(InterceptTest, SuccessGivesTheVeryBallPointAndFailureAPointOnTheRun) {
    cPerson p;
    standAt(p, 0.0f, 0.0f);
    const int sections = p.newRun->sectionsCount();
    Ref<v3d> high = V(5.0f, 0.0f, 1.5f);
    const InterceptPointResult ok = interceptPointWith(&p, limits(0.0f), high, 3.0f, 0.0f, false);
    ASSERT_TRUE(ok.success);
    EXPECT_EQ(ok.nearestPoint.get(), high.get());
    EXPECT_EQ(high->vz, 1.5f);  // the caller's point keeps its height

    Ref<v3d> far = V(40.0f, 0.0f);
    const InterceptPointResult miss = interceptPointWith(&p, limits(0.0f), far, 1.0f, 0.0f, false);
    ASSERT_FALSE(miss.success);
    ASSERT_TRUE(miss.nearestPoint);
    EXPECT_NE(miss.nearestPoint.get(), far.get());
    // On his way toward the point, no farther than he can go in 1 s.
    EXPECT_NEAR(miss.nearestPoint->vy, 0.0f, 1e-4f);
    EXPECT_GT(miss.nearestPoint->vx, 0.0f);
    EXPECT_LT(miss.nearestPoint->vx, 8.0f);
    // The player's runs are left alone.
    EXPECT_EQ(p.newRun->sectionsCount(), sections);
}

TEST_F(InterceptTest, TheTestRunStartsFromTheSectionInForceAtTheDecision) {
    cPerson p;
    standAt(p, 0.0f, 0.0f);
    p.newRun->addSection(5.0f, V(0.0f, 0.0f), V(0.0f, 0.0f));  // until 5
    p.newRun->addSection(5.0f, V(30.0f, 0.0f), V(0.0f, 0.0f));  // from 5 standing at 30
    cMatch::simTime = 6.0f;
    InterceptLimits l = limits(0.0f);
    l.stateTime = 6.0f;
    // From 30 the point at 32 is close; from the origin it would not be.
    EXPECT_TRUE(interceptPointWith(&p, l, V(32.0f, 0.0f), 1.5f, 0.0f, false).success);
    l.stateTime = 2.0f;
    EXPECT_FALSE(interceptPointWith(&p, l, V(32.0f, 0.0f), 1.5f, 0.0f, false).success);
}

TEST_F(InterceptTest, ASlideOutlastingTheBallFailsAtOnce) {
    cPerson p;
    standAt(p, 0.0f, 0.0f);
    p.run = makeRef<cRun>(V(0.0f, 0.0f), V(0.0f, 0.0f), 2.0f);
    p.setIndependent(indyTypes::SLIDING, 0.0f, 2.0f);
    const InterceptPointResult r = interceptPointWith(&p, limits(0.0f), V(1.0f, 0.0f), 1.5f, 0.0f, false);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.timeUntilIntercept, 1000.0f);
    EXPECT_FALSE(r.nearestPoint);
    // A ball that comes after the slide counts from its end.
    const InterceptPointResult later = interceptPointWith(&p, limits(0.0f), V(1.0f, 0.0f), 3.0f, 0.0f, false);
    EXPECT_TRUE(later.success);
    EXPECT_GE(later.timeUntilIntercept, 2.0f - 3.0f);
}

TEST_F(InterceptTest, OfficialsHaveNoInterceptionQuery) {
    cReferee ref(nullptr);
    EXPECT_THROW(interceptPoint(&ref, V(1.0f, 0.0f), 1.0f, 0.0f, 0.0f, nullptr, nullptr, false), std::logic_error);
    EXPECT_THROW(interceptPointOld(&ref, V(1.0f, 0.0f), 1.0f, 0.0f, 0.0f, nullptr, nullptr, false), std::logic_error);
}

TEST_F(InterceptTest, TheClosedFormVersion) {
    cPerson p;
    standAt(p, 0.0f, 0.0f);
    const InterceptPointResult here = interceptPointOldWith(&p, limits(0.0f), V(0.0f, 0.0f), 1.0f, 0.0f, 0.0f,
                                                            nullptr, nullptr);
    EXPECT_TRUE(here.success);
    EXPECT_EQ(here.timeUntilIntercept, 0.0f);
    // From rest at 10 m/s^2: 1.8 m takes 0.6 s; 11.2 m reaches top speed (8) at 3.2 m and takes 1.8 s.
    const InterceptPointResult near = interceptPointOldWith(&p, limits(0.0f), V(1.8f, 0.0f), 2.0f, 0.0f, 0.0f,
                                                            nullptr, nullptr);
    EXPECT_TRUE(near.success);
    EXPECT_NEAR(near.timeUntilIntercept, 0.6f - 2.0f, 1e-5f);
    const InterceptPointResult run = interceptPointOldWith(&p, limits(0.0f), V(11.2f, 0.0f), 2.0f, 0.0f, 0.0f,
                                                           nullptr, nullptr);
    EXPECT_TRUE(run.success);
    EXPECT_NEAR(run.timeUntilIntercept, 1.8f - 2.0f, 1e-5f);
    EXPECT_FALSE(interceptPointOldWith(&p, limits(0.0f), V(30.0f, 0.0f), 1.0f, 0.0f, 0.0f, nullptr, nullptr).success);
}

}  // namespace

// Asked for, the test run is queued as ten joined, half-transparent
// segments: up to the ball point on success, up to the ball's time
// otherwise, coloured by side and outcome.
TEST_F(InterceptTest, TheTestRunAsDebugLines) {
    cPerson p;
    standAt(p, 0.0f, 0.0f);
    std::vector<MatchDebugSettings::pitchDebugLine> queue;
    struct Case {
        TeamID side;
        float ballX, ballTime;
        bool success;
        std::array<float, 3> rgb;
    };
    for (const Case c : {Case{TeamID::HOME, 5.0f, 3.0f, true, {1.0f, 0.0f, 0.0f}},
                         Case{TeamID::AWAY, 5.0f, 3.0f, true, {0.0f, 0.0f, 1.0f}},
                         Case{TeamID::HOME, 40.0f, 1.0f, false, {1.0f, 1.0f, 0.0f}},
                         Case{TeamID::AWAY, 40.0f, 1.0f, false, {0.0f, 1.0f, 1.0f}}}) {
        SCOPED_TRACE(c.ballX);
        queue.clear();
        InterceptLimits l = limits(0.0f);
        l.debugLines = &queue;
        l.side = c.side;
        const InterceptPointResult r = interceptPointWith(&p, l, V(c.ballX, 0.0f), c.ballTime, 0.0f, true);
        ASSERT_EQ(r.success, c.success);
        ASSERT_EQ(queue.size(), 10u);
        EXPECT_NEAR(queue.front().start->vx, 0.0f, 1e-5f);
        for (std::size_t i = 1; i < queue.size(); ++i) EXPECT_EQ(queue[i].start->vx, queue[i - 1].end->vx);
        // Where he is at the end: the ball point, or where the run has taken him at the ball's time.
        EXPECT_NEAR(queue.back().end->vx, c.success ? c.ballX : r.nearestPoint->vx, 1e-3f);
        for (const auto& line : queue) {
            EXPECT_EQ(line.color, (std::array<float, 4>{c.rgb[0], c.rgb[1], c.rgb[2], 0.5f}));
            EXPECT_GE(line.end->vx, line.start->vx);
        }
    }
    // Without a queue to put them in the request is refused; without the request nothing is queued.
    InterceptLimits none = limits(0.0f);
    EXPECT_THROW(interceptPointWith(&p, none, V(5.0f, 0.0f), 3.0f, 0.0f, true), std::invalid_argument);
    queue.clear();
    InterceptLimits l = limits(0.0f);
    l.debugLines = &queue;
    interceptPointWith(&p, l, V(5.0f, 0.0f), 3.0f, 0.0f, false);
    EXPECT_TRUE(queue.empty());
}

namespace {

void drainVectorPool() {
    while (v3d::cache.cacheTotal > 0) v3d::cache.Get();
}

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

}  // namespace

// With both pools empty the query works on plain values; with a vector in
// the pool it plans a test run of pooled objects. Both must give the same
// bits for the same question: moving and standing starts, a section in
// force that accelerates, a reaction delay, a simulation time that is not
// the state's, hits and misses, a point in the air.
TEST_F(InterceptTest, ThePlainAndThePooledQueryGiveTheSameBits) {
    struct Case {
        float vx, vy, ax, ay;  // the section in force
        float reaction, simTime, interval;
        float ballX, ballY, ballZ, ballTime;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f, 0.0f, 0.0f, 1.0f},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 1.0f, 0.0f, 3.0f},
        {4.0f, -1.0f, 0.0f, 0.0f, 0.3f, 0.0f, 0.1f, -6.0f, 7.0f, 0.0f, 1.3f},
        {4.0f, 2.0f, -1.5f, 0.5f, 0.25f, 3.7f, 0.2f, 12.5f, -3.0f, 1.2f, 2.0f},
        {7.5f, 0.0f, 2.0f, 0.0f, 0.0f, 5.3f, 0.0f, 30.0f, 0.1f, 0.0f, 0.7f},
        {-2.0f, 6.0f, 0.0f, -3.0f, 0.4f, 1.1f, 0.3f, 0.5f, 0.5f, 2.0f, 9.0f},
    };
    drainVectorPool();
    ASSERT_EQ(cRunSectionCache::cacheTotal, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballX);
        cPerson p;
        p.newRun = makeRef<cNewRun>(V(1.0f, 2.0f), 0.0f);
        p.newRun->addSection(10.0f, V(1.0f, 2.0f), V(c.vx, c.vy), V(c.ax, c.ay));
        cMatch::simTime = c.simTime;
        InterceptLimits l = limits(c.reaction);
        l.stateTime = c.simTime;
        Ref<v3d> ball = V(c.ballX, c.ballY, c.ballZ);

        ASSERT_EQ(v3d::cache.cacheTotal, 0);
        const InterceptPointResult plain = interceptPointWith(&p, l, ball, c.ballTime, c.interval, false);
        v3d::cache.Add(makeRef<v3d>());
        const InterceptPointResult pooled = interceptPointWith(&p, l, ball, c.ballTime, c.interval, false);
        drainVectorPool();

        EXPECT_EQ(plain.success, pooled.success);
        EXPECT_EQ(bitsOf(plain.timeUntilIntercept), bitsOf(pooled.timeUntilIntercept));
        ASSERT_TRUE(plain.nearestPoint && pooled.nearestPoint);
        if (plain.success) {
            EXPECT_EQ(plain.nearestPoint.get(), ball.get());
            EXPECT_EQ(pooled.nearestPoint.get(), ball.get());
        } else {
            EXPECT_EQ(bitsOf(plain.nearestPoint->vx), bitsOf(pooled.nearestPoint->vx));
            EXPECT_EQ(bitsOf(plain.nearestPoint->vy), bitsOf(pooled.nearestPoint->vy));
            EXPECT_EQ(bitsOf(plain.nearestPoint->vz), bitsOf(pooled.nearestPoint->vz));
        }
        EXPECT_EQ(ball->vz, c.ballZ);

        // Asked without the point (as the search asks), the same success and time.
        ASSERT_EQ(v3d::cache.cacheTotal, 0);
        const InterceptPointResult plainTime = InterceptQuery(&p, l, c.interval).ask(ball, c.ballTime, false);
        v3d::cache.Add(makeRef<v3d>());
        const InterceptPointResult pooledTime = InterceptQuery(&p, l, c.interval).ask(ball, c.ballTime, false);
        drainVectorPool();
        EXPECT_EQ(plainTime.success, plain.success);
        EXPECT_EQ(pooledTime.success, plain.success);
        EXPECT_EQ(bitsOf(plainTime.timeUntilIntercept), bitsOf(plain.timeUntilIntercept));
        EXPECT_EQ(bitsOf(pooledTime.timeUntilIntercept), bitsOf(plain.timeUntilIntercept));
        EXPECT_EQ(plainTime.nearestPoint.get(), plain.success ? ball.get() : nullptr);
    }
}

// A vector in the pool may still have another holder; the query then draws
// it as before and its test run writes into it. It draws and drops three
// vectors at once, copies the three of the section it starts from, and its
// seventh draw is the copy of the ball point that it plans to on the ground.
TEST_F(InterceptTest, APooledVectorStillHeldElsewhereIsWrittenAsBefore) {
    drainVectorPool();
    cPerson p;
    standAt(p, 3.0f, 4.0f);
    Ref<v3d> ball = V(5.0f, 2.0f, 1.5f);
    interceptPointWith(&p, limits(0.0f), ball, 3.0f, 0.0f, false);  // the thread's test run exists
    Ref<v3d> held = makeRef<v3d>(9.0f, 9.0f, 9.0f);
    v3d::cache.Add(held);
    for (int k = 0; k < 6; ++k) v3d::cache.Add(makeRef<v3d>());
    interceptPointWith(&p, limits(0.0f), ball, 3.0f, 0.0f, false);
    drainVectorPool();
    EXPECT_EQ(held->vx, 5.0f);
    EXPECT_EQ(held->vy, 2.0f);
    EXPECT_EQ(held->vz, 0.0f);
    EXPECT_EQ(ball->vz, 1.5f);
}

// A query object asked many times must answer every question as a fresh
// query would, bit for bit, from empty pools and from a filled one, with a
// reaction delay, for a person busy with a slide of his own, and on hits and
// misses; asked for no point, a miss on plain values hands back none. Asked
// for the timing alone, the same success and time.
TEST_F(InterceptTest, AQueryAskedManyTimesAnswersAsAFreshOne) {
    struct Question {
        float ballX, ballY, ballTime;
    };
    const Question questions[] = {
        {20.0f, 0.0f, 1.0f}, {3.0f, 1.0f, 3.0f}, {-6.0f, 7.0f, 1.3f}, {1.0f, 0.0f, 1.5f}, {12.5f, -3.0f, 4.0f},
    };
    for (const bool slide : {false, true}) {
        for (const float reaction : {0.0f, 0.3f}) {
            SCOPED_TRACE(::testing::Message() << "slide " << slide << " reaction " << reaction);
            cPerson p;
            p.newRun = makeRef<cNewRun>(V(1.0f, 2.0f), 0.0f);
            p.newRun->addSection(10.0f, V(1.0f, 2.0f), V(3.0f, -1.0f), V(-0.5f, 0.25f));
            if (slide) {
                p.run = makeRef<cRun>(V(0.0f, 0.0f), V(0.0f, 0.0f), 2.0f);
                p.setIndependent(indyTypes::SLIDING, 0.0f, 2.0f);
            }
            cMatch::simTime = 1.7f;
            InterceptLimits l = limits(reaction);
            l.stateTime = 1.7f;
            InterceptQuery query(&p, l, 0.2f);
            for (const bool pooled : {false, true}) {
                for (const Question& q : questions) {
                    SCOPED_TRACE(::testing::Message() << "pooled " << pooled << " ball " << q.ballX);
                    Ref<v3d> ball = V(q.ballX, q.ballY);
                    drainVectorPool();
                    if (pooled) v3d::cache.Add(makeRef<v3d>());
                    const InterceptPointResult fresh = interceptPointWith(&p, l, ball, q.ballTime, 0.2f, false);
                    drainVectorPool();
                    if (pooled) v3d::cache.Add(makeRef<v3d>());
                    const InterceptPointResult asked = query.ask(ball, q.ballTime, true);
                    drainVectorPool();
                    if (pooled) v3d::cache.Add(makeRef<v3d>());
                    const InterceptPointResult bare = query.ask(ball, q.ballTime, false);
                    drainVectorPool();
                    if (pooled) v3d::cache.Add(makeRef<v3d>());
                    const InterceptTiming timed = query.askTiming(ball, q.ballTime);
                    drainVectorPool();

                    for (const InterceptPointResult* r : {&asked, &bare}) {
                        EXPECT_EQ(r->success, fresh.success);
                        EXPECT_EQ(bitsOf(r->timeUntilIntercept), bitsOf(fresh.timeUntilIntercept));
                    }
                    EXPECT_EQ(timed.success, fresh.success);
                    EXPECT_EQ(bitsOf(timed.timeUntilIntercept), bitsOf(fresh.timeUntilIntercept));
                    ASSERT_EQ(static_cast<bool>(asked.nearestPoint), static_cast<bool>(fresh.nearestPoint));
                    if (fresh.nearestPoint) {
                        EXPECT_EQ(bitsOf(asked.nearestPoint->vx), bitsOf(fresh.nearestPoint->vx));
                        EXPECT_EQ(bitsOf(asked.nearestPoint->vy), bitsOf(fresh.nearestPoint->vy));
                        EXPECT_EQ(bitsOf(asked.nearestPoint->vz), bitsOf(fresh.nearestPoint->vz));
                    }
                    if (fresh.success) {
                        EXPECT_EQ(bare.nearestPoint.get(), ball.get());
                    } else if (!pooled) {
                        EXPECT_FALSE(bare.nearestPoint);
                    }
                }
            }
        }
    }
}

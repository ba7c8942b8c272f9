/*
 * Checks how a ball's flight is sampled into points and how those points are then filtered, tested
 * against a box and tested for hits on the lines and the goal frame. genPoints fills the ball's
 * own sample buffer from a flight piece, while the other tests mostly pass hand-made samples so
 * that the geometry is exact. The sample count travels separately from the array, and a count
 * above the array's size must throw. Times depend on the shared clock cMatch::simTime, which the
 * fixture sets to zero around each test. collidePoints can overwrite a sample, so checks that
 * follow it see changed points.
 */
#include "me/pitch/p3dFlightTests.h"

#include "me/flow/cMatch.h"
#include "me/pitch/cBall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> vec(float x, float y, float z) { return makeRef<v3d>(x, y, z); }

std::vector<Ref<v3d>> samples(std::initializer_list<std::array<float, 3>> pts) {
    std::vector<Ref<v3d>> r;
    for (auto& p : pts) r.push_back(vec(p[0], p[1], p[2]));
    return r;
}

// The sections are calculated here, before the piece is handed out, so the tests can ask for
// positions straight away.
Ref<p3d> piece(float px, float py, float pz, float vx, float vy, float vz) {
    Ref<p3d> p = makeRef<p3d>(vec(px, py, pz), vec(vx, vy, vz));
    p->preCalcSections(false, false);
    return p;
}

class FlightTestsTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }
    cBall ball{nullptr};
};

TEST_F(FlightTestsTest, GenPointsSamplesThePieceFromItsKickPosition) {
    Ref<p3d> lob = piece(0, 0, 0, 10, 0, 10);
    Ref<cBall::SampleArray> buf = p3dFlightTests::genPoints(lob, &ball, 1.0f, 0.25f, true);
    EXPECT_EQ(buf.get(), ball.posList.get());
    // An interval of 1.0 in steps of 0.25 gives six samples, because one step past the interval is
    // included.
    ASSERT_EQ(ball.posListLength, 6);  // 0, then 0.25 .. 1.25
    for (int i = 1; i < 6; ++i) {
        Ref<v3d> expected = lob->position(0.25f * static_cast<float>(i));
        EXPECT_EQ((*buf)[i]->vx, expected->vx) << i;
        EXPECT_EQ((*buf)[i]->vz, expected->vz) << i;
    }
    // Later on: sample 0 is still the kick position, the others follow now.
    Ref<v3d> first = (*buf)[1];
    cMatch::simTime = 0.5f;
    p3dFlightTests::genPoints(lob, &ball, 1.0f, 0.25f, true);
    EXPECT_EQ((*buf)[0]->vx, 0.0f);
    EXPECT_EQ((*buf)[1].get(), first.get());  // written in place
    // position counts from simTime as well: at 0.5 on the clock, an offset of 0.25 means 0.75 s
    // after the kick.
    EXPECT_EQ((*buf)[1]->vx, lob->position(0.25f)->vx);
    EXPECT_GT((*buf)[1]->vx, 5.0f);  // 0.75 s into the flight
}

TEST_F(FlightTestsTest, GenPointsStopsAtTheFirstSampleOffThePitchAndIncludesIt) {
    Ref<p3d> roll = piece(50, 0, 0, 10, 0, 0);
    p3dFlightTests::genPoints(roll, &ball, 2.0f, 0.1f, false);
    const int n = ball.posListLength;
    // Two samples are needed before n - 2 can be used as an index. The ball starts 2 m short of
    // the line at x = 52, so the last sample is the first one beyond it.
    ASSERT_GE(n, 2);
    EXPECT_GT((*ball.posList)[n - 1]->vx, 52.0f);
    EXPECT_LE((*ball.posList)[n - 2]->vx, 52.0f);

    // With the last argument true the sampling runs on past the line for the whole 2 s, about
    // twenty samples against the handful above.
    p3dFlightTests::genPoints(roll, &ball, 2.0f, 0.1f, true);
    EXPECT_GT(ball.posListLength, n + 10);
}

TEST_F(FlightTestsTest, GenPointsNeverWritesPastTheBuffer) {
    Ref<p3d> roll = piece(0, 0, 0, 1, 0, 0);
    struct Case {
        float interval, step;
    };
    // 100 s in steps of 0.0333 would want about 3000 samples, and a step of zero or below would
    // never reach the end of the interval. In each case the 600 slots of the buffer end the loop.
    for (Case c : {Case{100.0f, 0.0333333f}, Case{5.0f, 0.0f}, Case{5.0f, -0.1f}}) {
        p3dFlightTests::genPoints(roll, &ball, c.interval, c.step, true);
        EXPECT_EQ(ball.posListLength, 600) << c.interval << " " << c.step;
        EXPECT_EQ(ball.posList->size(), 600u);
    }
    // A smaller buffer adopted from a saved record bounds the sampling too.
    Ref<cBallState> small = makeRef<cBallState>();
    small->sections = makeRef<cBall::PieceList>();
    small->posList = makeRef<cBall::SampleArray>();
    for (int i = 0; i < 10; ++i) small->posList->push_back(vec(0, 0, 0));
    // loadState makes the ball use the ten-slot buffer, so the limit has to come from the current
    // buffer's size; 10 s in steps of 0.1 would want about a hundred samples.
    ball.loadState(small);
    p3dFlightTests::genPoints(roll, &ball, 10.0f, 0.1f, true);
    EXPECT_EQ(ball.posListLength, 10);
    EXPECT_EQ(ball.posList->size(), 10u);
}

TEST_F(FlightTestsTest, PrunePointsKeepsPlayableSamples) {
    auto pts = samples({{0, 0, 3}, {1, 0, 2.5f}, {2, 0, 1.9f}, {3, 0, 2.0f}, {4, 0, 0.5f}});
    // The result holds indices, not points. A sample must be below 2.0 in height: 1.9 and 0.5
    // pass, exactly 2.0 does not.
    EXPECT_EQ(p3dFlightTests::prunePoints(pts, 5, false), (std::vector<int>{2, 4}));
    EXPECT_EQ(p3dFlightTests::prunePoints(pts, 3, false), (std::vector<int>{2}));

    auto high = samples({{0, 0, 0}, {1, 0, 2}, {2, 0, 5}});
    // No later sample is low enough here, and the result is index 0 rather than an empty list.
    EXPECT_EQ(p3dFlightTests::prunePoints(high, 3, false), (std::vector<int>{0}));

    auto out = samples({{50, 0, 0}, {51, 0, 0}, {53, 0, 0}, {54, 0, 0}});
    // Sample 0 is in play and on the ground yet is left out, because a later sample qualifies. The
    // flag decides whether the samples beyond x = 52 count.
    EXPECT_EQ(p3dFlightTests::prunePoints(out, 4, false), (std::vector<int>{1}));
    EXPECT_EQ(p3dFlightTests::prunePoints(out, 4, true), (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(p3dFlightTests::prunePoints(out, 5, true), std::out_of_range);
}

TEST_F(FlightTestsTest, StayInBoxIncludesTheEdges) {
    // The first corner holds the lower x and y, the second the higher. Height plays no part, so
    // the sample at z = 5 still counts as inside.
    const std::array<v2d, 2> box = {v2d(-52.0f, -20.0f), v2d(-36.0f, 20.0f)};
    auto inside = samples({{-40, 0, 1}, {-52, -20, 0}, {-36, 20, 5}});
    EXPECT_TRUE(p3dFlightTests::stayInBox(inside, 3, box));
    auto leaves = samples({{-40, 0, 0}, {-36, 0, 0}, {-35.9f, 0, 0}});
    EXPECT_FALSE(p3dFlightTests::stayInBox(leaves, 3, box));
    EXPECT_TRUE(p3dFlightTests::stayInBox(leaves, 2, box));  // the sample outside is not asked about
    EXPECT_THROW(p3dFlightTests::stayInBox(leaves, 4, box), std::out_of_range);
    // The box needs both corners; a span with one is refused before it could be read past its end.
    EXPECT_THROW(p3dFlightTests::stayInBox(leaves, 2, std::span<const v2d>(box.data(), 1)), std::invalid_argument);
}

TEST_F(FlightTestsTest, CollidePointsFindsTheFirstLineOrFrameHit) {
    // The samples below supply the geometry, while the velocity at the hit comes from this flight.
    // It has a part along x, y and z, so a wrong sign or a missed component shows up.
    ball.kickP3d(vec(30, 0, 1), vec(12, 2, 3), false, false);
    const float step = 0.1f, base = 2.0f;
    enum Kind { NONE, LINE, FRAME };
    struct Case {
        const char* what;
        std::array<float, 3> p0, p1;
        bool posts;
        Kind kind;
        // postIndex is 0 for the -y post, 1 for the +y post, 2 for the crossbar and -1 for no
        // frame hit. b0 tells the line: 0 goal line outside the goal, 1 touchline, 2 goal; b1 is 1
        // on the positive side and 0 on the negative.
        int postIndex, b0, b1;
        // Fraction of the step at which the hit falls. For frame hits, 0 means contact at the
        // first sample and -1 marks a case whose exact time is not checked.
        float ratio;
    };
    // Line cases straddle their line evenly, such as 51.9 and 52.1 around x = 52, hence the ratio
    // of 0.5. The post and crossbar cases start 0.1 m from the frame's axis, already in contact,
    // while the top corner case starts about 0.24 m away and has to travel first.
    const Case cases[] = {
        {"goal", {51.9f, 0, 1}, {52.1f, 0, 1}, false, LINE, -1, 2, 1, 0.5f},
        {"goal past the frame", {51.9f, 0, 1}, {52.1f, 0, 1}, true, LINE, -1, 2, 1, 0.5f},
        {"goal at -x", {-51.9f, 0, 1}, {-52.1f, 0, 1}, true, LINE, -1, 2, 0, 0.5f},
        {"wide", {51.9f, 5, 1}, {52.1f, 5, 1}, true, LINE, -1, 0, 1, 0.5f},
        {"over the bar line", {51.9f, 0, 2.44f}, {52.1f, 0, 2.44f}, false, LINE, -1, 0, 1, 0.5f},
        {"touchline +y", {0, 38.9f, 0}, {0, 39.1f, 0}, false, LINE, -1, 1, 1, 0.5f},
        {"touchline -y", {0, -38.9f, 0}, {0, -39.1f, 0}, true, LINE, -1, 1, 0, 0.5f},
        {"+y post", {51.9f, 3.66f, 1}, {52.1f, 3.66f, 1}, true, FRAME, 1, 0, 0, 0.0f},
        {"-y post", {51.9f, -3.66f, 1}, {52.1f, -3.66f, 1}, true, FRAME, 0, 0, 0, 0.0f},
        {"crossbar", {51.9f, 0, 2.44f}, {52.1f, 0, 2.44f}, true, FRAME, 2, 0, 0, 0.0f},
        {"top corner", {51.8f, 3.76f, 2.54f}, {52.2f, 3.76f, 2.54f}, true, FRAME, 2, 0, 0, -1.0f},
        {"along the bar", {52, -1, 2.44f}, {52, 1, 2.44f}, true, NONE, -1, 0, 0, 0.0f},
        {"in play", {10, 0, 1}, {11, 0, 1}, true, NONE, -1, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pts = samples({c.p0, c.p1});
        // Kept to tell whether the hit refers to this very object; pts owns it, so the pointer
        // stays valid.
        v3d* s0 = pts[0];
        std::optional<cCollisionInfo> hit = p3dFlightTests::collidePoints(pts, &ball, 2, c.posts, step, base);
        if (c.kind == NONE) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->postIndex, c.postIndex);
        EXPECT_EQ(hit->hitBoundary, c.kind == LINE);
        Ref<v3d> vel = ball.getVelocity(hit->t);
        if (c.kind == LINE) {
            EXPECT_EQ(hit->boundaryInfo[0], c.b0);
            EXPECT_EQ(hit->boundaryInfo[1], c.b1);
            // Half of a 0.1 s step on top of the base gives 0.5 * 0.1 + 2.0 = 2.05.
            EXPECT_NEAR(hit->t, c.ratio * step + base, 1e-6f);
            // The crossing replaces the sample before it in the buffer.
            EXPECT_EQ(hit->pPos.get(), s0);
            EXPECT_EQ(hit->p1.get(), s0);
            EXPECT_EQ(hit->p2.get(), pts[1].get());
            EXPECT_NEAR(s0->vx, (c.p0[0] + c.p1[0]) / 2, 1e-5f);
            EXPECT_NEAR(s0->vy, (c.p0[1] + c.p1[1]) / 2, 1e-5f);
            // Crossing a line leaves the velocity whole, unlike the halved rebound from the frame.
            EXPECT_FLOAT_EQ(hit->pVel->vx, vel->vx);
            EXPECT_FLOAT_EQ(hit->pVel->vz, vel->vz);
        } else {
            EXPECT_EQ(hit->pos.get(), hit->pPos.get());
            EXPECT_FLOAT_EQ(hit->vel->vx, vel->vx);
            if (c.ratio == 0.0f) {
                // Met at the first sample, on a surface facing -x: half of
                // the velocity mirrored in x.
                EXPECT_FLOAT_EQ(hit->t, 0.01f + base);
                EXPECT_FLOAT_EQ(hit->pos->vx, c.p0[0]);
                // An incoming velocity of (8, 2, 1) would leave as (-4, 1, 0.5).
                EXPECT_FLOAT_EQ(hit->pVel->vx, -0.5f * vel->vx);
                EXPECT_FLOAT_EQ(hit->pVel->vy, 0.5f * vel->vy);
                EXPECT_FLOAT_EQ(hit->pVel->vz, 0.5f * vel->vz);
            } else {
                EXPECT_GT(hit->t, base);
                // The surface met at the corner is slanted, so the direction is left open and just
                // the halved speed is checked.
                EXPECT_NEAR(v3d::length(hit->pVel), 0.5f * v3d::length(vel), 1e-4f);
            }
            EXPECT_EQ(s0->vx, c.p0[0]);  // frame hits leave the samples alone
        }
    }
}

// A flight whose first sample already lies beyond a line (a ball out of play
// kicked on from where it rests) crosses that line at its first sample, never
// back along the step: for the touch lines as for the goal lines. Back along
// the step the crossing lay metres before the flight began, at a time whose
// flight position stood hundreds of metres up.
TEST_F(FlightTestsTest, AFlightStartingBeyondALineCrossesItAtItsStart) {
    ball.kickP3d(vec(0, 0, 0), vec(5, 5, 0), false, false);
    const float step = 0.1f, base = 2.0f;
    struct Case {
        const char* what;
        std::array<float, 3> p0, p1;
        int b0, b1;
    };
    // Extending each step backwards would put the crossing at ratio -2: for y from 40.0 to 40.5
    // and the line at 39, (39 - 40) / 0.5. That would mean a time of 1.8, before the base of 2.0,
    // so the ratio has to stop at 0.
    const Case cases[] = {
        {"beyond the touch line +y", {5, 40.0f, 0}, {5, 40.5f, 0}, 1, 1},
        {"beyond the touch line -y", {5, -40.0f, 0}, {5, -40.5f, 0}, 1, 0},
        {"beyond the goal line +x", {53.0f, 20, 0}, {53.5f, 20, 0}, 0, 1},
        {"beyond the goal line -x", {-53.0f, 20, 0}, {-53.5f, 20, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pts = samples({c.p0, c.p1});
        std::optional<cCollisionInfo> hit = p3dFlightTests::collidePoints(pts, &ball, 2, false, step, base);
        ASSERT_TRUE(hit.has_value());
        EXPECT_TRUE(hit->hitBoundary);
        EXPECT_EQ(hit->boundaryInfo[0], c.b0);
        EXPECT_EQ(hit->boundaryInfo[1], c.b1);
        // At the first sample: the time is the first positive one, and the
        // crossing is the sample itself.
        EXPECT_FLOAT_EQ(hit->t, 0.01f + base);
        EXPECT_FLOAT_EQ(hit->pPos->vx, c.p0[0]);
        EXPECT_FLOAT_EQ(hit->pPos->vy, c.p0[1]);
    }
}

TEST_F(FlightTestsTest, CollidePointsTimesAHitOnALaterStep) {
    ball.initState();
    auto pts = samples({{51.5f, 0, 1}, {51.8f, 0, 1}, {52.2f, 0, 1}, {53, 0, 1}});
    auto hit = p3dFlightTests::collidePoints(pts, &ball, 4, true, 0.1f, 2.0f);
    ASSERT_TRUE(hit.has_value());
    // The line is crossed halfway through the second step, so the time is (1 + 0.5) * 0.1 + 2.0 =
    // 2.15, and it is sample 1 that gets overwritten.
    EXPECT_NEAR(hit->t, 2.15f, 1e-5f);
    EXPECT_NEAR(pts[1]->vx, 52.0f, 1e-5f);
    EXPECT_EQ(pts[0]->vx, 51.5f);

    // One sample or none forms no step, which means no hit rather than an error.
    EXPECT_FALSE(p3dFlightTests::collidePoints(pts, &ball, 1, true, 0.1f, 0.0f).has_value());
    EXPECT_FALSE(p3dFlightTests::collidePoints(pts, &ball, 0, true, 0.1f, 0.0f).has_value());
    EXPECT_THROW(p3dFlightTests::collidePoints(pts, &ball, 5, true, 0.1f, 0.0f), std::out_of_range);
}

TEST_F(FlightTestsTest, SweptSphereTestsKeepTheEarliestHit) {
    Ref<v3d> s0 = vec(-1, 0, 0), s1 = vec(1, 0, 0), C = vec(0, 0, 0);
    collideData collide;
    // The fourth argument is the squared contact distance, 0.15 * 0.15. Contact comes at x =
    // -0.15, after 0.85 of the 2 m path, so the ratio is 0.425; the normal points from the centre
    // towards the ball.
    p3dFlightTests::sweptSphereVSphere(s0, s1, C, 0.0225f, collide, 7);
    EXPECT_NEAR(collide.ratio, 0.425f, 1e-6f);
    EXPECT_NEAR(collide.pos->vx, -0.15f, 1e-6f);
    EXPECT_NEAR(collide.normal->vx, -1.0f, 1e-6f);
    EXPECT_EQ(collide.postIndex, 7);

    // Moving away, or a later hit than the one standing: nothing changes.
    p3dFlightTests::sweptSphereVSphere(s1, vec(2, 0, 0), C, 0.0225f, collide, 8);
    Ref<v3d> later = vec(0.5f, 0, 0);
    // Contact with the centre at 0.5 would come at x = 0.35, a ratio of 0.85 / 0.4 = 2.125, which
    // is past the end of the step and later than the 0.425 already held.
    p3dFlightTests::sweptSphereVSphere(vec(-0.5f, 0, 0), vec(-0.1f, 0, 0), later, 0.0225f, collide, 9);
    EXPECT_EQ(collide.postIndex, 7);

    // A bar along y through C from -3.66 to 3.66: hit within its length only.
    Ref<v3d> bar = vec(0, 3.66f, 2.44f);
    collideData onBar;
    p3dFlightTests::sweptSphereVAxis(vec(-1, 3.0f, 2.44f), vec(1, 3.0f, 2.44f), bar, 1, 0.0225f, onBar, 2);
    EXPECT_NEAR(onBar.ratio, 0.425f, 1e-6f);
    EXPECT_NEAR(onBar.normal->vx, -1.0f, 1e-6f);
    // The normal stands at right angles to the bar, so it has no part along the bar's own axis.
    EXPECT_EQ(onBar.normal->vy, 0.0f);
    collideData offEnd;
    // At y = 3.7 the path passes 0.04 beyond the bar's end, within the contact distance of 0.15,
    // yet it does not count: the length is cut off flat. The record keeps its starting values,
    // ratio 1 and index -1.
    p3dFlightTests::sweptSphereVAxis(vec(-1, 3.7f, 2.44f), vec(1, 3.7f, 2.44f), bar, 1, 0.0225f, offEnd, 2);
    EXPECT_EQ(offEnd.ratio, 1.0f);
    EXPECT_EQ(offEnd.postIndex, -1);
}

}  // namespace

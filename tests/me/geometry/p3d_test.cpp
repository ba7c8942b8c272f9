#include "me/geometry/p3d.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cCurveSection.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y, float z) { return makeRef<v3d>(x, y, z); }

Ref<p3d> kick(float px, float py, float pz, float vx, float vy, float vz, bool checkGoal = false,
              bool checkSides = false) {
    Ref<p3d> p = makeRef<p3d>(V(px, py, pz).get(), V(vx, vy, vz).get());
    p->preCalcSections(checkGoal, checkSides);
    return p;
}

void expectVec(v3d* v, float x, float y, float z, float tol) {
    EXPECT_NEAR(v->vx, x, tol);
    EXPECT_NEAR(v->vy, y, tol);
    EXPECT_NEAR(v->vz, z, tol);
}

// Each arc must end where the next one starts (apart from the start velocity,
// which a bounce changes): a wrong start time or closed form shows up here.
void expectContinuous(p3d* p, float tol) {
    for (std::size_t k = 1; k < p->sections.size(); ++k) {
        cCurveSection* prev = p->sections[k - 1];
        cCurveSection* next = p->sections[k];
        Ref<v3d> end = p->position(next->t - prev->t, prev->pos, prev->vel, prev->force, nullptr);
        SCOPED_TRACE("section " + std::to_string(k));
        expectVec(end, next->pos->vx, next->pos->vy, next->pos->vz, tol);
    }
}

class P3dTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }
};

}  // namespace

TEST_F(P3dTest, LobLandsBouncesAndEndsRolling) {
    Ref<p3d> p = kick(0, 0, 0, 10, 0, 10);
    ASSERT_GE(p->sections.size(), 3u);
    EXPECT_LE(p->sections.size(), 7u);  // at most maxBounces + 2

    cCurveSection* first = p->sections[0];
    EXPECT_EQ(first->t, 0.0f);
    EXPECT_EQ(first->pos.get(), p->kickPosition.get());  // section 0 holds the kick values themselves
    EXPECT_EQ(first->force.get(), p->kickForce.get());

    cCurveSection* landing = p->sections[1];
    EXPECT_NEAR(landing->t, 2.0387f, 1e-3f);
    expectVec(landing->pos, 15.97f, 0.0f, 0.0f, 0.01f);
    expectVec(landing->vel, 5.41f, 0.0f, 5.0f, 0.01f);
    EXPECT_NEAR(landing->maxHeight(), 1.27f, 0.01f);
    EXPECT_NEAR(p->maxHeight(), 100.0f / 19.62f, 1e-4f);

    // Start times increase and the last arc is a roll without gravity.
    for (std::size_t k = 1; k < p->sections.size(); ++k) EXPECT_GT(p->sections[k]->t, p->sections[k - 1]->t);
    cCurveSection* last = p->sections.back();
    EXPECT_EQ(last->pos->vz, 0.0f);
    EXPECT_EQ(last->vel->vz, 0.0f);
    EXPECT_EQ(last->force->vz, 0.0f);
    EXPECT_EQ(last->maxHeight(), 0.0f);
    expectContinuous(p, 2e-3f);

    // Curl acts only until the first bounce.
    for (std::size_t k = 1; k < p->sections.size(); ++k) {
        EXPECT_EQ(p->sections[k]->force->vx, 0.0f);
        EXPECT_EQ(p->sections[k]->force->vy, 0.0f);
    }
}

TEST_F(P3dTest, QueriesWithinAndPastTheFlight) {
    cMatch::simTime = 10.0f;
    Ref<p3d> p = kick(0, 0, 0, 10, 0, 10);
    EXPECT_EQ(p->t, 10.0f);

    // Within the first arc a query equals the closed form from the kick.
    cMatch::simTime = 10.5f;
    Ref<v3d> mid = p->position(0.5f);
    Ref<v3d> direct = p->preCalcPosition(1.0f);
    expectVec(mid, direct->vx, direct->vy, direct->vz, 1e-5f);
    EXPECT_NEAR(mid->vz, 10.0f - 4.905f, 1e-4f);  // no drag on the height
    Ref<v3d> vel = p->velocity(0.5f);
    EXPECT_NEAR(vel->vz, 10.0f - 9.81f, 1e-4f);
    EXPECT_NEAR(vel->vx, 10.0f * std::exp(-0.25f), 1e-4f);

    // Into res, which is returned.
    Ref<v3d> res = V(0, 0, 0);
    EXPECT_EQ(p->position(0.5f, res).get(), res.get());
    expectVec(res, mid->vx, mid->vy, mid->vz, 0.0f);

    // In a later arc the query uses that arc.
    cCurveSection* second = p->sections[1];
    Ref<v3d> later = p->position(second->t + 0.2f - 0.5f);
    Ref<v3d> expected = p->position(0.2f, second->pos, second->vel, second->force, nullptr);
    expectVec(later, expected->vx, expected->vy, expected->vz, 1e-5f);

    // Long after the flight the ball rests on the ground where the last arc ends.
    cCurveSection* last = p->sections.back();
    Ref<v3d> rest = p->position(1000.0f);
    EXPECT_EQ(rest->vz, 0.0f);
    EXPECT_NEAR(rest->vx, last->pos->vx + last->vel->vx * 2.0f, 1e-3f);  // (m / k) of the roll
    Ref<v3d> restVel = p->velocity(1000.0f);
    EXPECT_NEAR(v3d::length(restVel), 0.0f, 1e-6f);
    EXPECT_NEAR(p->maxHeight(1000.0f), 0.0f, 0.0f);
    EXPECT_NEAR(p->maxHeight(second->t + 0.1f - 0.5f), second->maxHeight(), 1e-6f);
}

TEST_F(P3dTest, RollSlowsToAStop) {
    Ref<p3d> p = kick(0, 0, 0, 10, 0, 0);
    ASSERT_EQ(p->sections.size(), 2u);
    cCurveSection* stop = p->sections[1];
    EXPECT_NEAR(stop->t, std::log(1000.0f) / 0.5f, 1e-3f);  // about 13.82 s
    expectVec(stop->pos, 19.98f, 0.0f, 0.0f, 1e-3f);
    // The roll ends at 0.01 m/s; the ball was not yet flagged as rolling, so
    // that arc's end counts as a bounce and keeps the horizontal ratio.
    EXPECT_NEAR(v3d::getLengthXY(stop->vel), 0.009f, 1e-4f);
    EXPECT_EQ(stop->force->vz, 0.0f);

    Ref<v3d> v0 = p->velocity(0.0f);
    expectVec(v0, 10.0f, 0.0f, 0.0f, 1e-6f);
    Ref<v3d> rest = p->position(100.0f);
    EXPECT_NEAR(rest->vx, 19.98f + 0.009f * 2.0f, 1e-3f);
}

TEST_F(P3dTest, ConstructionRules) {
    // A kick into the ground bounces at once; a position below the ground is
    // lifted on the caller's own vector.
    Ref<v3d> pos = V(1, 2, -0.5f);
    Ref<v3d> vel = V(4, 2, -6);
    Ref<p3d> p = makeRef<p3d>(pos.get(), vel.get());
    EXPECT_EQ(pos->vz, 0.0f);
    EXPECT_NE(p->kickPosition.get(), pos.get());
    expectVec(p->kickVelocity, 3.6f, 1.8f, 3.0f, 1e-6f);
    expectVec(vel, 4, 2, -6, 0.0f);  // the caller's velocity is untouched
    expectVec(p->kickForce, 0, 0, -9.81f, 0.0f);
    EXPECT_NE(p->kickForce.get(), p3d::DEFAULT_GRAVITY_FORCE.get());
    EXPECT_EQ(p->maxBounces, 5);
    EXPECT_FLOAT_EQ(p->friction, 0.2f);
    EXPECT_FLOAT_EQ(p->airFriction, 0.1f);
    EXPECT_FLOAT_EQ(p->mass, 0.4f);
    EXPECT_TRUE(p->sections.empty());
    EXPECT_EQ(p->player, nullptr);
    expectVec(p->pcsGoalPlanesIn[0], 53.77f, 0, 0, 0.0f);
    expectVec(p->pcsGoalPlanesOut[3], 0, -1, 0, 0.0f);

    // Without sections a query uses the kick values.
    Ref<v3d> q = p->position(0.3f);
    Ref<v3d> d = p->preCalcPosition(0.3f);
    expectVec(q, d->vx, d->vy, d->vz, 0.0f);

    EXPECT_THROW(makeRef<p3d>(nullptr, vel.get()), std::invalid_argument);
}

TEST_F(P3dTest, TheNetPlanesAFlightWritesAreItsOwnAndPooledVectorsAreDrawnInOrder) {
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
    const std::array<std::array<float, 3>, 8> in = {{{53.77f, 0, 0},
                                                     {-1, 0, 0},
                                                     {52, -3.63f, 0},
                                                     {0, 1, 0},
                                                     {52, 3.63f, 0},
                                                     {0, -1, 0},
                                                     {52, 3.66f, 2.44f},
                                                     {0, 0, -1}}};
    auto expectBuilt = [&](p3d* p) {
        for (std::size_t k = 0; k < 8; ++k) {
            SCOPED_TRACE("plane " + std::to_string(k));
            expectVec(p->pcsGoalPlanesIn[k], in[k][0], in[k][1], in[k][2], 0.0f);
        }
        expectVec(p->pcsGoalPlanesMid[0], 53.8f, 0, 0, 0.0f);
        expectVec(p->pcsGoalPlanesMid[4], 52, 3.66f, 0, 0.0f);
        expectVec(p->pcsGoalPlanesOut[1], 1, 0, 0, 0.0f);
        expectVec(p->pcsGoalPlanesOut[2], 52, -3.69f, 0, 0.0f);
        expectVec(p->pcsGoalPlanesOut[7], 0, 0, 1, 0.0f);
    };

    // Shots into both nets, from inside and from outside, turn the back
    // planes of the sets they check to the goal they land at...
    Ref<p3d> atMinusX = kick(-40, 0, 0, -25, 0, 3, true, false);
    Ref<p3d> outside = kick(-40, -10, 0, -28.2f, 14.1f, 3, true, false);
    EXPECT_EQ(atMinusX->pcsGoalPlanesIn[0]->vx, -53.77f);
    EXPECT_EQ(atMinusX->pcsGoalPlanesIn[1]->vx, 1.0f);
    EXPECT_EQ(outside->pcsGoalPlanesOut[0]->vx, -53.83f);
    EXPECT_EQ(outside->pcsGoalPlanesOut[1]->vx, -1.0f);
    // ...on their own vectors: a later flight starts from the planes as built
    // and meets the net at the +x end as a first one would.
    Ref<p3d> fresh = makeRef<p3d>(V(40, 0, 0).get(), V(25, 0, 3).get());
    expectBuilt(fresh);
    EXPECT_NE(fresh->pcsGoalPlanesIn[0].get(), atMinusX->pcsGoalPlanesIn[0].get());
    EXPECT_NE(fresh->pcsGoalPlanesOut[1].get(), outside->pcsGoalPlanesOut[1].get());
    fresh->preCalcSections(true, false);
    ASSERT_GE(fresh->sections.size(), 2u);
    expectVec(fresh->sections[1]->pos, 53.77f, 0.0f, 0.055f, 2e-3f);

    // While the pool holds vectors the planes are drawn from it, the net
    // itself first, each with its values written into the vector drawn.
    std::vector<Ref<v3d>> released;
    for (int k = 0; k < 3; ++k) {
        released.push_back(V(9, 9, 9));
        v3d::cache.Add(released.back().get());
    }
    Ref<p3d> drawn = makeRef<p3d>(V(40, 0, 0).get(), V(25, 0, 3).get());
    EXPECT_EQ(drawn->pcsGoalPlanesMid[0].get(), released[2].get());
    EXPECT_EQ(drawn->pcsGoalPlanesMid[1].get(), released[1].get());
    EXPECT_EQ(drawn->pcsGoalPlanesMid[2].get(), released[0].get());
    expectVec(released[0], 52, -3.66f, 0, 0.0f);
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
    expectBuilt(drawn);
}

TEST_F(P3dTest, PieceWithoutDownwardForceKeepsOneSection) {
    Ref<p3d> p = makeRef<p3d>(V(0, 0, 1).get(), V(3, 0, 1).get(), V(0, 0, 0).get());
    p->preCalcSections(true, true);
    ASSERT_EQ(p->sections.size(), 1u);
    Ref<v3d> at = p->position(2.0f);
    EXPECT_NEAR(at->vz, 3.0f, 1e-6f);  // no drag on the height, no gravity
    EXPECT_NEAR(at->vx, 3.0f * 4.0f * (1.0f - std::exp(-0.5f)), 1e-5f);
}

TEST_F(P3dTest, BounceLimit) {
    Ref<p3d> none = makeRef<p3d>(V(0, 0, 0).get(), V(5, 0, 5).get());
    none->setMaxBounces(-1);
    none->preCalcSections(false, false);
    EXPECT_EQ(none->sections.size(), 1u);

    Ref<p3d> one = makeRef<p3d>(V(0, 0, 0).get(), V(5, 0, 5).get());
    one->setMaxBounces(0);
    one->preCalcSections(false, false);
    ASSERT_EQ(one->sections.size(), 2u);  // lands, then rolls at once
    EXPECT_EQ(one->sections[1]->vel->vz, 0.0f);
    EXPECT_EQ(one->sections[1]->force->vz, 0.0f);
    EXPECT_GT(one->sections[1]->vel->vx, 0.0f);
}

TEST_F(P3dTest, ShotIntoTheNetFromInside) {
    // The same shot at both goals: the net at the landing point's end is used.
    for (float dir : {1.0f, -1.0f}) {
        SCOPED_TRACE(dir);
        Ref<p3d> p = kick(40 * dir, 0, 0, 25 * dir, 0, 3, true, false);
        ASSERT_GE(p->sections.size(), 2u);
        cCurveSection* hit = p->sections[1];
        EXPECT_NEAR(hit->t, 0.593f, 1e-3f);
        expectVec(hit->pos, 53.77f * dir, 0.0f, 0.055f, 2e-3f);
        expectVec(hit->vel, -0.431f * dir, 0.0f, -2.813f, 2e-3f);
        // It stays in the goal.
        Ref<v3d> rest = p->position(100.0f);
        EXPECT_GT(rest->vx * dir, 52.0f);
        EXPECT_LT(rest->vx * dir, 53.8f);
        expectContinuous(p, 2e-3f);
    }
    // Without the goal test the shot lands behind the goal.
    Ref<p3d> free = kick(40, 0, 0, 25, 0, 3);
    EXPECT_NEAR(free->sections[1]->pos->vx, 54.18f, 0.01f);
}

TEST_F(P3dTest, RollIntoTheNetStopsInTheGoal) {
    Ref<p3d> p = kick(45, 1, 0, 10, 0, 0, true, false);
    ASSERT_GE(p->sections.size(), 2u);
    cCurveSection* hit = p->sections[1];
    EXPECT_NEAR(hit->pos->vx, 53.77f, 1e-3f);
    EXPECT_NEAR(hit->t, -std::log(1.0f - 0.5f * 8.77f / 10.0f) / 0.5f, 1e-3f);
    EXPECT_NEAR(hit->vel->vx, -0.02f * 10.0f * (1.0f - 0.5f * 8.77f / 10.0f), 1e-3f);
    Ref<v3d> rest = p->position(100.0f);
    EXPECT_GT(rest->vx, 52.0f);
    EXPECT_LT(rest->vx, 53.8f);
    EXPECT_EQ(rest->vz, 0.0f);
}

TEST_F(P3dTest, ShotAtTheSideNetFromOutside) {
    // Passes wide of the +y post and meets the side net from outside, behind the line.
    Ref<p3d> p = kick(40, 10, 0, 28.2f, -14.1f, 3, true, false);
    ASSERT_GE(p->sections.size(), 2u);
    cCurveSection* hit = p->sections[1];
    EXPECT_NEAR(hit->pos->vy, 3.69f, 1e-3f);
    EXPECT_GT(hit->pos->vx, 52.0f);
    EXPECT_LT(hit->pos->vx, 53.83f);
    EXPECT_GT(hit->vel->vy, 0.0f);  // the y velocity sent back, 5 % near the side...
    EXPECT_LT(hit->vel->vy, 1.0f);  // ...of what it had
}

TEST_F(P3dTest, AngledShotMeetsNoNetInFrontOfTheGoalLine) {
    // From outside the goal's width towards the goal mouth: the side net's
    // plane is crossed at x = 48.4, in open pitch, which is no hit.
    Ref<p3d> p = kick(40, 10, 0, 28.2f, -21.2f, 3, true, false);
    ASSERT_GE(p->sections.size(), 2u);
    for (std::size_t k = 1; k < p->sections.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(p->sections[k]->vel->vx, 0.0f);
    }
    EXPECT_GT(p->sections[1]->pos->vx, 52.0f);
}

TEST_F(P3dTest, BallDroppingOntoTheRoof) {
    struct Case {
        const char* name;
        float z, vx;
        float restitution;
    };
    // A fast drop gives back 20 %; a slow one (slower than 1 m/s at the roof)
    // is tipped off the back by the tilted normal; a drop with no ground motion
    // at all is timed by its arc.
    for (const Case& c : {Case{"fast", 4.0f, 0.5f, -1.2f}, Case{"straight down", 4.0f, 0.0f, -1.2f},
                          Case{"slow", 2.48f, 0.0f, -1.5f}}) {
        SCOPED_TRACE(c.name);
        Ref<p3d> p = kick(53, 0, c.z, c.vx, 0, 0, true, false);
        ASSERT_GE(p->sections.size(), 2u);
        for (auto& s : p->sections) {
            EXPECT_TRUE(std::isfinite(s->t) && std::isfinite(s->pos->vx) && std::isfinite(s->vel->vz));
        }
        cCurveSection* hit = p->sections[1];
        float tRoof = std::sqrt(2.0f * (c.z - 2.44f) / 9.81f);
        float tExpected = tRoof;
        if (c.vx > 0.0f) {
            // The hit lies on the chord at the arc's fraction; the ball's
            // ground track, slowed by drag, reaches that point a little earlier.
            float tLand = std::sqrt(2.0f * c.z / 9.81f);
            float dx = c.vx * 4.0f * (1.0f - std::exp(-0.25f * tLand)) * (tRoof / tLand);
            tExpected = -std::log(1.0f - 0.25f * dx / c.vx) / 0.25f;
        }
        EXPECT_NEAR(hit->t, tExpected, 1e-3f);
        float zAt = c.z - 4.905f * tExpected * tExpected;
        EXPECT_NEAR(hit->pos->vz, zAt, 1e-3f);
        float down = -9.81f * hit->t;
        if (c.restitution == -1.2f) {
            EXPECT_NEAR(hit->vel->vz, -0.2f * down, 0.05f);
        } else {
            // n = (0.1736, 0, 0.9848): the ball leaves towards the back of the goal.
            float k = 0.9848f * down * -1.5f;
            EXPECT_NEAR(hit->vel->vx, 0.1736f * k, 1e-3f);
            EXPECT_NEAR(hit->vel->vz, down + 0.9848f * k, 1e-3f);
        }
    }
}

TEST_F(P3dTest, BoardsStopALowBallOnly) {
    Ref<p3d> p = kick(0, 30, 0, 0, 25, 4, false, true);
    cCurveSection* hit = p->sections[1];
    EXPECT_NEAR(hit->t, 0.543f, 1e-3f);
    expectVec(hit->pos, 0.0f, 42.7f, 0.725f, 2e-3f);
    expectVec(hit->vel, 0.0f, -4.365f, -1.330f, 2e-3f);
    expectContinuous(p, 2e-3f);

    // Without the side test it lands beyond the boards.
    Ref<p3d> free = kick(0, 30, 0, 0, 25, 4);
    EXPECT_NEAR(free->sections[1]->pos->vy, 48.44f, 0.01f);

    // A high ball clears the boards and meets the stand on the tunnel side.
    Ref<p3d> high = kick(0, -30, 0, 0, -30, 12, false, true);
    cCurveSection* stand = high->sections[1];
    EXPECT_NEAR(stand->pos->vy, -67.3f, 1e-3f);
    EXPECT_GT(stand->vel->vy, 0.0f);

    // Moving out past a line switches the tests on by itself.
    Ref<p3d> near = kick(0, 38.8f, 0, 0, 10, 0);
    EXPECT_NEAR(near->sections[1]->pos->vy, 42.7f, 1e-3f);
    EXPECT_LT(near->sections[1]->vel->vy, 0.0f);
}

// A boundary wall stands only between its corners. A ball that flew over the
// goal-line boards and rolls on at an angle crosses the line of the touch-line
// board far beyond its corner, past the end stand: the stand stops it there
// (seed 63 at the full length with the runner's squads had it come to rest
// at x = 85.6, 10 m behind the stand, and fetched from there).
TEST_F(P3dTest, ABallBehindTheBoardsMeetsTheStandNotABoardsLine) {
    struct Case {
        const char* what;
        float px, py, pz, vx, vy, vz;
        bool checkGoal;
    };
    const Case cases[] = {
        {"rolling behind the goal-line boards", 72.5f, -30.78f, 0.0f, 6.54f, -8.54f, 0.0f, false},
        {"over the bar, the boards and on", 52.0f, -4.0f, 2.85f, 14.47f, -18.9f, 0.09f, true},
        {"the same at the other end", -52.0f, 4.0f, 2.85f, -14.47f, 18.9f, 0.09f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<p3d> p = kick(c.px, c.py, c.pz, c.vx, c.vy, c.vz, c.checkGoal, true);
        expectContinuous(p, 2e-3f);
        bool metTheStand = false;
        for (std::size_t k = 1; k < p->sections.size(); ++k) {
            v3d* at = p->sections[k]->pos;
            EXPECT_LE(std::fabs(at->vx), 75.7f + 1e-3f) << "section " << k;
            EXPECT_GE(at->vy, -67.3f - 1e-3f) << "section " << k;
            EXPECT_LE(at->vy, 62.7f + 1e-3f) << "section " << k;
            if (std::fabs(std::fabs(at->vx) - 75.7f) < 1e-3f) {
                metTheStand = true;
                EXPECT_LT(at->vx * p->sections[k]->vel->vx, 0.0f) << "sent back towards the pitch";
            }
        }
        EXPECT_TRUE(metTheStand);
        Ref<v3d> rest = p->position(60.0f, nullptr);
        EXPECT_LE(std::fabs(rest->vx), 75.7f);
    }

    // In front of the boards a low ball still meets the boards, not the stand.
    Ref<p3d> low = kick(20, -30, 0, 6, -12, 0, false, true);
    EXPECT_NEAR(low->sections[1]->pos->vy, -47.3f, 1e-3f);
    EXPECT_LT(std::fabs(low->sections[1]->pos->vx), 55.7f);
}

TEST_F(P3dTest, SectionSearchFromTheNearerEnd) {
    Ref<p3d> p = kick(0, 0, 0, 10, 0, 10);
    const auto& s = p->sections;
    ASSERT_GE(s.size(), 4u);
    EXPECT_EQ(p->useSectionAtTime(-1.0f).get(), s[0].get());
    EXPECT_EQ(p3d::sectionCountTotal, static_cast<int>(s.size()));
    EXPECT_EQ(p->useSectionAtTime(1e6f).get(), s.back().get());
    EXPECT_EQ(p->useSectionAtTime(s[1]->t + 0.01f).get(), s[1].get());
    // Exactly at a later section's start: forward search (near the start)
    // selects it; backward search (near the end) selects the one before.
    ASSERT_LT(s[1]->t - s[0]->t, s.back()->t - s[1]->t);
    EXPECT_EQ(p->useSectionAtTime(s[1]->t).get(), s[1].get());
    EXPECT_EQ(p->useSectionAtTime(s.back()->t).get(), s[s.size() - 2].get());

    Ref<p3d> empty = makeRef<p3d>(V(0, 0, 0).get(), V(1, 0, 0).get());
    EXPECT_THROW(empty->useSectionAtTime(0.0f), std::logic_error);
}

TEST_F(P3dTest, ChoppingSections) {
    Ref<p3d> p = kick(0, 0, 0, 10, 0, 10);
    const std::size_t n = p->sections.size();
    ASSERT_GE(n, 4u);
    float t2 = p->sections[2]->t;

    // Nothing starts after the time: nothing goes.
    p->chopEnd(1e6f);
    EXPECT_EQ(p->sections.size(), n);
    // A time equal to a start removes that section too.
    p->chopEnd(t2);
    EXPECT_EQ(p->sections.size(), 2u);
    // A time before every start keeps the first section, so the piece can
    // still be evaluated.
    p->chopEnd(-5.0f);
    ASSERT_EQ(p->sections.size(), 1u);
    Ref<v3d> at = p->position(0.5f);
    EXPECT_TRUE(std::isfinite(at->vx));

    Ref<p3d> q = kick(0, 0, 0, 10, 0, 10);
    cCurveSection* last = q->sections.back();
    EXPECT_FALSE(q->chopStart(q->sections[1]->t));  // not after the second start
    EXPECT_TRUE(q->chopStart(q->sections[2]->t + 0.001f));
    EXPECT_EQ(q->sections.size(), n - 2);
    EXPECT_TRUE(q->chopStart(1e6f));
    ASSERT_EQ(q->sections.size(), 1u);  // never the last one
    EXPECT_EQ(q->sections[0].get(), last);
    EXPECT_FALSE(q->chopStart(1e7f));
}

TEST_F(P3dTest, PlaneCrossings) {
    struct Case {
        float x0, x1;
        bool goal, side;
    };
    // Plane x = 5 with normal -x: the side test only sees a crossing from the
    // normal's side (x < 5) to the other.
    Ref<v3d> pp = V(5, 0, 0), pn = V(-1, 0, 0);
    for (const Case& c : {Case{0, 10, true, true}, Case{10, 0, true, false}, Case{0, 4, false, false},
                          Case{5, 10, false, false}}) {
        SCOPED_TRACE(c.x0);
        Ref<v3d> p0 = V(c.x0, 2, 0), p1 = V(c.x1, 2, 4);
        auto g = p3d::intersectGoalPlane(p0, p1, pp, pn);
        auto s = p3d::intersectSidePlane(p0, p1, pp, pn);
        EXPECT_EQ(g.has_value(), c.goal);
        EXPECT_EQ(s.has_value(), c.side);
        if (g) {
            float f = (5 - c.x0) / (c.x1 - c.x0);
            EXPECT_NEAR(g->t, f, 1e-6f);
            expectVec(g->pos, 5, 2, 4 * f, 1e-5f);
        }
    }
}

TEST_F(P3dTest, CloneSharesTheForceAndCurlBendsTheFirstArc) {
    cMatch::simTime = 3.0f;
    Ref<p3d> p = makeRef<p3d>(V(0, 0, 0).get(), V(20, 0, 5).get());
    p->setFriction(0.3f);
    p->setMass(0.5f);
    cMatch::simTime = 4.0f;
    Ref<p3d> c = p->clone();
    EXPECT_EQ(c->kickForce.get(), p->kickForce.get());
    EXPECT_NE(c->kickPosition.get(), p->kickPosition.get());
    EXPECT_EQ(c->t, 4.0f);
    EXPECT_FLOAT_EQ(c->friction, 0.3f);
    EXPECT_FLOAT_EQ(c->mass, 0.5f);
    EXPECT_TRUE(c->sections.empty());

    p->addForce(V(0, 2, 0));
    EXPECT_FLOAT_EQ(c->kickForce->vy, 2.0f);  // the clone sees the curl
    p->preCalcSections(false, false);
    EXPECT_GT(p->sections[1]->pos->vy, 0.1f);
    EXPECT_GT(p->sections[1]->vel->vy, 0.0f);
    expectContinuous(p, 2e-3f);
}

TEST_F(P3dTest, ReleasingAPieceZeroesItsSectionVectors) {
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
    Ref<p3d> p = kick(0, 0, 0, 10, 0, 10);
    Ref<cCurveSection> s1 = p->sections[1];
    Ref<v3d> pos = s1->pos;
    const std::size_t n = p->sections.size();
    v3d::cache.Add(p.get());
    EXPECT_EQ(v3d::cache.cacheTotal, 3 * n);
    EXPECT_EQ(s1->pos, nullptr);
    EXPECT_EQ(s1->force, nullptr);
    expectVec(pos, 0, 0, 0, 0.0f);
    v3d::cache.Add(static_cast<p3d*>(nullptr));
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
}

TEST_F(P3dTest, SameKickSameBitsOnAnyThread) {
    auto flatten = [] {
        std::vector<float> out;
        cMatch::simTime = 7.25f;
        for (auto args : {std::vector<float>{40, 0, 0, 25, 0, 3}, std::vector<float>{0, 30, 0, 0, 25, 4},
                          std::vector<float>{-20, 5, 0.3f, -18, 9, 7}}) {
            Ref<p3d> p = kick(args[0], args[1], args[2], args[3], args[4], args[5], true, true);
            for (auto& s : p->sections) {
                for (float f : {s->t, s->pos->vx, s->pos->vy, s->pos->vz, s->vel->vx, s->vel->vy, s->vel->vz,
                                s->force->vz})
                    out.push_back(f);
            }
            for (float dt = 0.0f; dt < 12.0f; dt += 0.37f) {
                Ref<v3d> q = p->position(dt);
                out.insert(out.end(), {q->vx, q->vy, q->vz});
            }
        }
        cMatch::simTime = 0.0f;
        return out;
    };
    std::vector<float> here = flatten();
    std::vector<float> there;
    std::thread([&] { there = flatten(); }).join();
    ASSERT_EQ(here.size(), there.size());
    EXPECT_EQ(std::memcmp(here.data(), there.data(), here.size() * sizeof(float)), 0);
}

// The height speed alone is the height of the full velocity, bit for bit,
// over lobs with bounces, a roll, a piece without sections and a simulation
// time that is not the piece's start; and asking it leaves the section
// search's count as the full query leaves it.
TEST_F(P3dTest, TheHeightSpeedIsThatOfTheVelocity) {
    const std::vector<Ref<p3d>> flights = {kick(0, 0, 0, 10, 0, 10), kick(-20, 5, 0.3f, 14, -3, 6),
                                           kick(3, 3, 0, 6, 2, 0), kick(0, 0, 2.0f, -8, 1, 0),
                                           makeRef<p3d>(V(0, 0, 1).get(), V(3, 0, 4).get())};
    for (float simTime : {0.0f, 1.7f}) {
        cMatch::simTime = simTime;
        for (std::size_t f = 0; f < flights.size(); ++f) {
            p3d& p = *flights[f];
            for (float t = -0.5f; t < 8.0f; t += 0.173f) {
                SCOPED_TRACE("flight " + std::to_string(f) + " at " + std::to_string(t));
                const float full = p.velocity(t)->vz;
                const int count = p3d::sectionCountTotal;
                p3d::sectionCountTotal = -1;
                const float height = p.verticalVelocity(t);
                EXPECT_EQ(std::memcmp(&full, &height, sizeof full), 0) << full << " " << height;
                EXPECT_EQ(p3d::sectionCountTotal, p.sections.empty() ? -1 : count);
                p3d::sectionCountTotal = count;
            }
        }
    }
}

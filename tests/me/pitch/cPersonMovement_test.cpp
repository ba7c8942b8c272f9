#include "me/pitch/cPerson.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGoal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

void expectAt(v3d* v, float x, float y, const char* what, float tol = 1e-3f) {
    ASSERT_TRUE(v) << what;
    EXPECT_NEAR(v->vx, x, tol) << what;
    EXPECT_NEAR(v->vy, y, tol) << what;
}

bool strictlyInside(v3d* p, const AABB& box) { return cRun::pointInsideAABB(p, box, -0.01f); }

// True when any sampled point of the relative run lies inside one of the nets.
bool relativeRunHitsNet(cRun* run, const cGoal& goal) {
    for (float t = 0.0f; t <= run->stop; t += 0.01f) {
        Ref<v3d> p = cRun::position(run, t);
        for (const AABB& net : goal.goalBoxes)
            if (strictlyInside(p, net)) return true;
    }
    return false;
}

bool absoluteRunHitsNet(cPerson& person, const cGoal& goal) {
    for (float t = 0.0f; t <= person.newRun->stop; t += 0.01f) {
        Ref<v3d> p = person.newRun->position(t);
        for (const AABB& net : goal.goalBoxes)
            if (strictlyInside(p, net)) return true;
    }
    return false;
}

// Largest speed over the sections from `first` on (at their starts and ends).
float topSpeedFrom(cRun* run, int first) {
    float top = 0.0f;
    for (int i = first; i < run->numSections; ++i) {
        const float t0 = run->sections[i]->t;
        const float t1 = i + 1 < run->numSections ? run->sections[i + 1]->t : run->stop;
        top = std::max(top, v3d::length(cRun::velocity(run, t0 + 1e-4f)));
        top = std::max(top, v3d::length(cRun::velocity(run, t1 - 1e-4f)));
    }
    return top;
}

// A person at the start of a state, standing at (x, y): the detours extend
// the relative run from its end, so the run starts there too.
void standAt(cPerson& p, float x, float y) {
    p.startPosition = V(x, y);
    p.startVelocity = V(0, 0);
    p.run = makeRef<cRun>(V(x, y), V(0, 0), 0.0f);
}

class MovementTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }

    cSoccerEngine engine{3, nullptr};
    cMatch& match = *engine.match;
    const cGoal& plusGoal = match.goals[1];
    const cGoal& minusGoal = match.goals[0];
};

}  // namespace

// ---- relative builders -----------------------------------------------------------

TEST_F(MovementTest, PlacingStandsThePersonAtTheTarget) {
    cPerson p;
    p.effort = 0.25f;
    const float r = p.move(V(12, -7, 3), 0, 5.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(r, 0.1f);
    expectAt(p.startPosition, 12, -7, "start position");
    EXPECT_EQ(p.startPosition->vz, 0.0f);
    EXPECT_EQ(p.run->stop, 0.0f);
    expectAt(cRun::position(p.run, 0.0f), 12, -7, "standing run");
    expectAt(cRun::velocity(p.run, 0.0f), 0, 0, "standing still");
    EXPECT_FLOAT_EQ(p.effort, 0.25f);
    EXPECT_TRUE(p.moved);
}

TEST_F(MovementTest, SecondMoveInAStateChangesNothing) {
    cPerson p;
    ASSERT_GT(p.move(V(10, 0), 1, 6.0f, 0.0f, 0.0f, 1.0f), 0.0f);
    Ref<cRun> run = p.run;
    Ref<cRun> old = p.oldRun;
    const float effort = p.effort;
    EXPECT_EQ(p.move(V(-10, 5), 1, 9.0f, 0.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(p.move(V(-10, 5), 2, 9.0f, 3.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(p.run.get(), run.get());
    EXPECT_EQ(p.oldRun.get(), old.get());
    EXPECT_EQ(p.effort, effort);
}

TEST_F(MovementTest, MoveBySpeedAndByTimeOnThePitch) {
    cPerson bySpeed;
    bySpeed.startPosition = V(0, 0);
    bySpeed.startVelocity = V(0, 0);
    const float r = bySpeed.move(V(20, 10), 1, 6.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(r, bySpeed.run->stop);
    expectAt(cRun::position(bySpeed.run, bySpeed.run->stop), 20, 10, "by speed");
    EXPECT_FLOAT_EQ(bySpeed.effort, 6.0f / 9.1f);
    EXPECT_FALSE(bySpeed.runFromFormation);

    cPerson byTime;
    byTime.startPosition = V(0, 0);
    byTime.startVelocity = V(0, 0);
    EXPECT_NEAR(byTime.move(V(-8, 3), 2, 0.0f, 4.0f, 0.0f, 1.0f), 4.0f, 1e-4f);
    expectAt(cRun::position(byTime.run, 4.0f), -8, 3, "by time");
    EXPECT_GE(byTime.effort, 0.0f);
    EXPECT_LE(byTime.effort, 1.0f);

    cPerson fast;
    fast.startPosition = V(0, 0);
    fast.startVelocity = V(0, 0);
    fast.move(V(40, 0), 1, 20.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(fast.effort, 1.0f);  // capped
}

TEST_F(MovementTest, StandingStillForATimeIsOncePerState) {
    cPerson p;
    p.startPosition = V(3, 4);
    EXPECT_FLOAT_EQ(p.runStandStill(2.5f), 2.5f);
    EXPECT_FLOAT_EQ(p.run->stop, 2.5f);
    expectAt(cRun::position(p.run, 2.0f), 3, 4, "standing");
    Ref<cRun> run = p.run;
    EXPECT_FLOAT_EQ(p.runStandStill(1.0f), 1.0f);
    EXPECT_EQ(p.run.get(), run.get());
}

TEST_F(MovementTest, MoveBySpeedThroughTheGoalFrameGoesRoundItsCorners) {
    cPerson p;
    standAt(p, 45, 0.5f);
    // Straight from the pitch through the frame to behind the goal.
    const float r = p.move(V(57, 0), 1, 8.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_GT(r, 0.0f);
    EXPECT_FLOAT_EQ(r, p.run->stop);
    EXPECT_GE(p.run->numSections, 3);  // several legs
    expectAt(cRun::position(p.run, p.run->stop), 57, 0, "arrives behind the goal", 0.05f);
    EXPECT_FALSE(relativeRunHitsNet(p.run, plusGoal));
    // Detours run at 4 m/s (the sideways part of a turn aside), whatever was asked.
    EXPECT_LT(topSpeedFrom(p.run, 1), 5.7f);
    EXPECT_EQ(p.oldRun.get(), p.run.get());  // the detour extends the run in place
}

TEST_F(MovementTest, MoveByTimeThroughTheGoalFrameTakesExactlyThatTime) {
    cPerson p;
    standAt(p, -57, 1);
    const float r = p.move(V(-45, -1), 2, 0.0f, 9.0f, 0.0f, 1.0f);
    EXPECT_NEAR(r, 9.0f, 1e-3f);
    EXPECT_NEAR(p.run->stop, 9.0f, 1e-3f);
    expectAt(cRun::position(p.run, p.run->stop), -45, -1, "arrives on the pitch", 0.05f);
    EXPECT_FALSE(relativeRunHitsNet(p.run, minusGoal));
}

// At the start of a state the relative run is the fresh one the state began
// with, not yet in use: one section at the start position and velocity, its
// stop still the length of the state before. A detour begins where the state
// does, as a straight move would: a keeper walking on beside his goal when the
// walk to the tunnel began was carried on for that whole length first, 50 m
// beyond the goal line, before he turned round. A run the state began with
// may still hold the state before's way on (here to the centre spot): the
// detour follows none of it, or he would be carried there first, 50 m in a
// frame; and the run he had stays as it was, for removeRun.
TEST_F(MovementTest, ADetourFromTheStatesFreshRunBeginsAtTheStatesStart) {
    struct Case {
        const char* what;
        int transition;
        float speed, time;
        bool oldWay;
    } cases[] = {{"by speed", 1, 2.0f, 0.0f, false},
                 {"by time", 2, 0.0f, 30.0f, false},
                 {"by speed, the old way on", 1, 2.0f, 0.0f, true},
                 {"by time, the old way on", 2, 0.0f, 30.0f, true}};
    for (const auto& c : cases) {
        cPerson p;
        p.startPosition = V(53.2f, 1.57f);  // in his goal, walking on out of its back
        p.startVelocity = V(3.94f, 0.69f);
        p.run = makeRef<cRun>(p.startPosition, p.startVelocity, 13.017f);
        if (c.oldWay) cRun::addSection(p.run, 0.1f, V(0.0f, 0.0f), V(0.0f, 0.0f), nullptr);
        p.run->used = false;
        const Ref<cRun> before = p.run;
        const int beforeSections = before->numSections;
        p.move(V(0.0f, -58.3f), c.transition, c.speed, c.time, 0.0f, 1.0f);
        EXPECT_EQ(p.oldRun.get(), before.get()) << c.what;
        EXPECT_EQ(before->numSections, beforeSections) << c.what;
        float jump = 0.0f;
        for (float t = 0.05f; t <= p.run->stop; t += 0.05f)
            jump = std::max(jump, v3d::dist(cRun::position(p.run, t), cRun::position(p.run, t - 0.05f)));
        EXPECT_LT(jump, 0.5f) << c.what;
        expectAt(cRun::position(p.run, 0.0f), 53.2f, 1.57f, c.what);
        expectAt(cRun::position(p.run, p.run->stop), 0.0f, -58.3f, c.what, 0.05f);
        if (c.transition == 2) {
            EXPECT_NEAR(p.run->stop, c.time, 1e-3f) << c.what;
        }
        float furthest = 0.0f;
        for (float t = 0.0f; t <= p.run->stop; t += 0.05f) furthest = std::max(furthest, cRun::position(p.run, t)->vx);
        // He turns round within a few metres of where he stood.
        EXPECT_LT(furthest, 56.0f) << c.what;
    }
}

TEST_F(MovementTest, PathsBetweenTheGoalLinesNeverRoute) {
    cPerson p;
    p.startPosition = V(-51.9f, 3.0f);
    p.startVelocity = V(0, 0);
    p.move(V(51.9f, -3.0f), 1, 6.0f, 0.0f, 0.0f, 1.0f);
    Ref<cRun> direct = cRun::moveTo(V(-51.9f, 3.0f), V(51.9f, -3.0f), V(0, 0), 6.0f, 10.0f);
    EXPECT_EQ(p.run->numSections, direct->numSections);
    EXPECT_FLOAT_EQ(p.run->stop, direct->stop);
}

TEST_F(MovementTest, TargetInsideTheNetIsPulledOffTheNets) {
    cPerson p;
    standAt(p, 45, 0);
    // Deep in the +y back corner of the net.
    p.move(V(53.7f, 3.6f), 1, 6.0f, 0.0f, 0.0f, 1.0f);
    Ref<v3d> end = cRun::position(p.run, p.run->stop);
    expectAt(end, plusGoal.goalAABBback[1].x - 0.1f, plusGoal.goalAABBside0[1].y - 0.1f, "pulled in", 0.05f);
    EXPECT_TRUE(cRun::pointInsideAABB(end, plusGoal.goalAABB, 0.0f));
    EXPECT_FALSE(relativeRunHitsNet(p.run, plusGoal));
}

TEST_F(MovementTest, PersonInsideTheNetFirstWalksOutToTheGoalLine) {
    cPerson p;
    standAt(p, 53.0f, 1.5f);
    p.move(V(40, 10), 1, 6.0f, 0.0f, 0.0f, 1.0f);
    // The first leg ends on the goal line at the person's own y.
    ASSERT_GE(p.run->numSections, 3);
    bool legFromTheLine = false;
    for (int i = 1; i < p.run->numSections; ++i) {
        const v3d* at = p.run->sections[i]->pos;
        if (std::fabs(at->vx - 52.0f) < 1e-3f && std::fabs(at->vy - 1.5f) < 1e-3f) legFromTheLine = true;
    }
    EXPECT_TRUE(legFromTheLine);
    expectAt(cRun::position(p.run, p.run->stop), 40, 10, "out on the pitch", 0.05f);
    EXPECT_FALSE(relativeRunHitsNet(p.run, plusGoal));
}

TEST_F(MovementTest, BothEndsInsideTheGoalIsOneLegWithoutTurning) {
    cPerson p;
    standAt(p, 52.5f, -2.0f);
    Ref<cRot> rot = p.rot;
    const int before = p.run->numSections;
    // Crosses the goal frame box test, both ends inside the goal mouth.
    p.move(V(53.5f, 2.0f), 1, 6.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_GT(p.run->numSections, before);
    expectAt(cRun::position(p.run, p.run->stop), 53.5f, 2.0f, "inside", 0.05f);
    EXPECT_EQ(p.rot.get(), rot.get());
}

TEST_F(MovementTest, AppendRunDuringAnIndependentIntervalFollowsIt) {
    cPerson p;
    p.startPosition = V(0, 0);
    p.startVelocity = V(0, 0);
    p.move(V(5, 0), 2, 0.0f, 1.0f, 0.0f, 1.0f);  // the person's own action, 1 s
    p.setIndependent(indyTypes::SLIDING, 0.0f, 1.0f);
    const int before = p.run->numSections;
    EXPECT_EQ(p.appendRun(V(15, 0), 1, 6.0f, 3.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_GT(p.run->numSections, before);
    expectAt(cRun::position(p.run, 1.0f), 5, 0, "the action is kept", 0.01f);
    expectAt(cRun::position(p.run, p.run->stop), 15, 0, "then the new movement", 0.05f);
}

TEST_F(MovementTest, AppendRunOtherwiseReplacesTheMove) {
    cPerson p;
    p.startPosition = V(0, 0);
    p.startVelocity = V(0, 0);
    Ref<cRun> original = p.run;
    p.move(V(5, 0), 1, 6.0f, 0.0f, 0.0f, 1.0f);
    const float r = p.appendRun(V(-5, 5), 1, 6.0f, 0.0f, 2.0f, 0.5f);
    EXPECT_GT(r, 0.0f);
    expectAt(cRun::position(p.run, p.run->stop), -5, 5, "new target", 0.01f);
    EXPECT_EQ(p.oldRun.get(), original.get());
}

TEST_F(MovementTest, TurningWithAShortRunEndsFacingTheWayOfTravel) {
    cPerson p;
    p.startPosition = V(0, 0);
    p.startVelocity = V(0, 0);
    const float r = p.moveAndRotate(V(2, 0), 2, 0.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_NEAR(r, 0.5f, 1e-4f);
    ASSERT_TRUE(p.rot);
    EXPECT_GT(p.rot->numSections, 0);

    cPerson q;
    q.startPosition = V(0, 0);
    q.startVelocity = V(0, 0);
    EXPECT_GE(q.moveToTimeAndRotate(V(0, 0), 0.001f), 0.01f);
}

// ---- absolute builders ----------------------------------------------------------------

TEST_F(MovementTest, AbsoluteMoveToArrivesAndCapsEffort) {
    cPerson p;
    p.runFromFormation = true;
    p.overrideFormations = true;
    const float r = p.moveTo(V(20, 5), 9.1f);
    EXPECT_GT(r, 0.01f);
    EXPECT_FLOAT_EQ(p.newRun->stop, r);
    expectAt(p.newRun->endPosition(), 20, 5, "arrives");
    EXPECT_TRUE(p.moved);
    EXPECT_FALSE(p.runFromFormation);
    EXPECT_FALSE(p.overrideFormations);
    EXPECT_FLOAT_EQ(p.effort, 1.0f);
    p.moveTo(V(0, 0), 9.1f);
    EXPECT_FLOAT_EQ(p.effort, 1.0f);

    cPerson q;
    q.moveTo(V(3, 0), 4.55f);
    EXPECT_FLOAT_EQ(q.effort, 0.5f);
    q.updateEffort(2.0f);
    EXPECT_FLOAT_EQ(q.effort, std::min(1.0f, 0.5f + 2.0f / 9.1f));
    // Already there: the least duration reported is 0.01.
    EXPECT_GE(q.moveTo(V(3, 0), 4.0f), 0.01f);
}

TEST_F(MovementTest, AbsoluteMovesRouteRoundTheGoalFrame) {
    cPerson p;
    p.teleport(V(45, -0.5f), nullptr, 0.01f);
    const float before = p.newRun->stop;
    const float r = p.moveTo(V(57, 0.5f), 9.0f);
    EXPECT_NEAR(r, p.newRun->stop - before, 1e-4f);
    expectAt(p.newRun->endPosition(), 57, 0.5f, "behind the goal", 0.05f);
    EXPECT_FALSE(absoluteRunHitsNet(p, plusGoal));

    cPerson q;
    q.teleport(V(-57, 0), nullptr, 0.01f);
    q.moveToX(V(-40, 0), 0.0f, 9.0f);
    expectAt(q.newRun->endPosition(), -40, 0, "out in front", 0.05f);
    EXPECT_FALSE(absoluteRunHitsNet(q, minusGoal));
}

TEST_F(MovementTest, StraightThroughTheMiddleOfAFrameStillGoesRound) {
    // Paths along y = 0 have the frame's centre on their line.
    struct Case {
        float fromX, toX;
    };
    const Case cases[] = {{45, 57}, {57, 45}, {-45, -57}, {-57, -45}};
    for (const Case& c : cases) {
        cPerson p;
        p.teleport(V(c.fromX, 0), nullptr, 0.01f);
        p.moveTo(V(c.toX, 0), 9.0f);
        expectAt(p.newRun->endPosition(), c.toX, 0, "arrives", 0.05f);
        EXPECT_FALSE(absoluteRunHitsNet(p, c.toX > 0 || c.fromX > 0 ? plusGoal : minusGoal))
            << c.fromX << " to " << c.toX;
    }
}

TEST_F(MovementTest, IntoTheNetFromBehindTheGoal) {
    struct Case {
        float fromX, fromY, toX, toY;
    };
    const Case cases[] = {{56, 0, 53, 0}, {-56, 0, -53, 0}, {56, 2, 53, -1}, {-56, -6, -52.5f, 1}, {55, 6, 53, 3}};
    for (const Case& c : cases) {
        cPerson p;
        p.teleport(V(c.fromX, c.fromY), nullptr, 0.01f);
        p.moveTo(V(c.toX, c.toY), 9.0f);
        const cGoal& goal = c.toX > 0 ? plusGoal : minusGoal;
        Ref<v3d> end = p.newRun->endPosition();
        EXPECT_TRUE(cRun::pointInsideAABB(end, goal.goalAABB, 0.0f)) << c.fromX << "," << c.fromY;
        EXPECT_FALSE(absoluteRunHitsNet(p, goal)) << c.fromX << "," << c.fromY;
    }
}

TEST_F(MovementTest, AbsoluteMoveToTimeAndStandStill) {
    cPerson p;
    const float r = p.moveToTime(V(10, 0), 3.0f);
    EXPECT_NEAR(r, 3.0f, 1e-4f);
    expectAt(p.newRun->endPosition(), 10, 0, "in time");
    EXPECT_FLOAT_EQ(p.standStill(0.5f), 0.5f);
    EXPECT_NEAR(p.newRun->stop, 3.5f, 1e-4f);
    expectAt(p.newRun->position(3.2f), 10, 0, "standing");
}

TEST_F(MovementTest, HeadForRunsThereOrArrivesOnTime) {
    cPerson reachable;
    EXPECT_NEAR(reachable.headFor(V(5, 0), 3.0f, 6.0f), 3.0f, 1e-4f);
    EXPECT_NEAR(reachable.newRun->stop, 3.0f, 1e-4f);
    expectAt(reachable.newRun->endPosition(), 5, 0, "on time");

    cPerson far;
    const float r = far.headFor(V(60, 0), 1.0f, 6.0f);
    EXPECT_GT(r, 1.0f);
    EXPECT_NEAR(far.newRun->stop, r + 0.1f, 1e-4f);  // then stands 0.1 s
    expectAt(far.newRun->endPosition(), 60, 0, "ran there");
}

TEST_F(MovementTest, RunToPosStandsWhenAlreadyThere) {
    cPerson p;
    p.teleport(V(10, 10), nullptr, 0.01f);
    cMatch::simTime = 0.01f;
    p.moved = false;
    const int before = p.newRun->sectionsCount();
    EXPECT_FLOAT_EQ(p.runToPos(V(10.5f, 10), 0.0f, 0.0f), 0.1f);
    EXPECT_EQ(p.newRun->sectionsCount(), before + 1);
    expectAt(p.newRun->endPosition(), 10, 10, "stands");
    EXPECT_FALSE(p.moved);  // runToPos does not mark the person

    // Further away: arrives at rest dist short of the point (planned from now).
    cMatch::simTime = p.newRun->stop;
    const float r = p.runToPos(V(30, 10), 0.0f, 5.0f);
    EXPECT_GT(r, 0.1f);
    expectAt(p.newRun->endPosition(), 25, 10, "short of the point", 0.01f);
    EXPECT_NEAR(v3d::length(p.newRun->endVelocity()), 0.0f, 1e-3f);
    EXPECT_EQ(p.effort, 0.0f);
}

TEST_F(MovementTest, Reachability) {
    cPerson p;  // at rest at the origin; top speed 9.1, acceleration 10
    struct Case {
        float x, y, t, tol;
        bool reachable;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, true},    // already there
        {10.0f, 0.0f, 1.0f, 0.0f, false},  // beyond top speed times t
        {4.0f, 0.0f, 1.0f, 0.0f, true},    // about 4.96 m reachable in 1 s from rest
        {6.0f, 0.0f, 1.0f, 0.0f, false},   // beyond the acceleration's reach
        {6.0f, 0.0f, 1.0f, 1.5f, true},    // within tolerance
        {0.0f, 9.0f, 2.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.interceptPointNew(V(c.x, c.y, 5.0f), c.t, c.tol), c.reachable) << c.x << "," << c.y << " t=" << c.t;
    }
    // Running fast past a point close behind: it cannot be reached in a moment.
    cPerson runner;
    runner.newRun = makeRef<cNewRun>(V(0, 0), 0.0f);
    runner.newRun->addSection(1.0f, V(0, 0), V(9, 0));  // ends at (9, 0) at 9 m/s
    EXPECT_FALSE(runner.interceptPointNew(V(8.5f, 0), 0.1f, 0.0f));
    // Just ahead: overrun even braking as hard as possible; a little further: met.
    EXPECT_FALSE(runner.interceptPointNew(V(9.5f, 0), 0.1f, 0.0f));
    EXPECT_TRUE(runner.interceptPointNew(V(9.87f, 0), 0.1f, 0.0f));
}

TEST_F(MovementTest, LeavePitch) {
    cPerson p;
    p.teleport(V(0, 0), nullptr, 0.01f);
    cMatch::simTime = 0.01f;
    p.leavePitch("tunnel", 0);
    expectAt(p.newRun->endPosition(), engine.places->_tunnel->vx, engine.places->_tunnel->vy, "tunnel");
    // He stands there: nothing plans his run again, and carried on as it ends
    // for the rest of the match it keeps him at the tunnel.
    EXPECT_EQ(v3d::length(p.newRun->endVelocity()), 0.0f);
    p.newRun->raiseStopTo(p.newRun->stop + 600.0f);
    expectAt(p.newRun->endPosition(), engine.places->_tunnel->vx, engine.places->_tunnel->vy, "tunnel, much later");

    cPerson q;
    q.leavePitch("bench", 1);
    expectAt(q.newRun->endPosition(), engine.places->bench[1]->vx, engine.places->bench[1]->vy, "bench");
    EXPECT_FLOAT_EQ(q.effort, std::min(1.0f, q.jogSpeed / q.maxiSpeed));

    cPerson r;
    const float stop = r.newRun->stop;
    EXPECT_THROW(r.leavePitch("car park", 0), std::invalid_argument);
    EXPECT_THROW(r.leavePitch("bench", 2), std::out_of_range);
    EXPECT_THROW(r.leavePitch("subEntrance", 0), std::logic_error);  // no entrances set up
    EXPECT_EQ(r.newRun->stop, stop);
    EXPECT_FALSE(r.moved);
    engine.InitSubEntrancePlaces(2);
    r.leavePitch("subEntrance", 0);
    expectAt(r.newRun->endPosition(), 0.5f, -39.5f, "substitutes' entrance");
}

TEST(MovementWithoutMatch, OnPitchMovesNeedNoMatch) {
    cSoccerEngine* saved = cSoccerEngine::instance;
    cSoccerEngine::instance = nullptr;
    {
        cPerson p;
        EXPECT_EQ(p.match, nullptr);
        p.moveTo(V(10, 0), 6.0f);
        expectAt(p.newRun->endPosition(), 10, 0, "moved");
        // Past a goal line the frames of a match are needed.
        EXPECT_THROW(p.moveTo(V(60, 0), 6.0f), std::logic_error);
    }
    cSoccerEngine::instance = saved;
}

TEST_F(MovementTest, GoalArcWindowsByTheConstantAccelerationLaw) {
    cPerson p;
    Ref<cRunSection> s = makeRef<cRunSection>(0.0f, V(50, 2), V(2, 0), V(0, 0));
    // Beyond x = 52 from t = 1 on; y = 2 is beyond y = 1 from the start and never below it.
    std::array<float, 4> w = p.getGoalArcTimes(s, s->acc, 1.0f, 1.0f, 52.0f, 1.0f);
    EXPECT_FLOAT_EQ(w[0], 1.0f);
    EXPECT_EQ(w[1], 100000.0f);
    EXPECT_EQ(w[2], -100000.0f);
    EXPECT_EQ(w[3], 100000.0f);
    // Braking: x peaks at 51 (t = 1) and never passes 52.
    w = p.getGoalArcTimes(s, V(-2, 0), 1.0f, -1.0f, 52.0f, 1.0f);
    EXPECT_EQ(w[0], 100000.0f);
    EXPECT_EQ(w[2], 100000.0f);
    // Thrown back: beyond x = 50.75 between t = 0.5 and t = 1.5.
    w = p.getGoalArcTimes(s, V(-2, 0), 1.0f, 1.0f, 50.75f, 1.0f);
    EXPECT_NEAR(w[0], 0.5f, 1e-5f);
    EXPECT_NEAR(w[1], 1.5f, 1e-5f);
}

TEST_F(MovementTest, GoalArcsBendASectionThatCutsThroughANet) {
    cPerson p;
    // A curving section that swings through the +y side net of the +x goal.
    p.newRun = makeRef<cNewRun>(V(50, 2), 0.0f);
    p.newRun->addSection(2.0f, V(50, 2), V(2, 0), V(0, 2));
    const float before = p.newRun->sections.back()->acc->vy;
    p.checkGoalArcs(0, V(54, 2));
    const float after = p.newRun->sections.back()->acc->vy;
    EXPECT_LT(std::fabs(after), std::fabs(before));
}

// A person still falling at a state's start has his run cut where the fall
// ends; cut while he speeds up, with nothing planning him after (the raised
// stops of the states that follow), he slows to a standstill instead of
// speeding up without end (a fallen player ran 267 m off the pitch at
// 1547 m/s).
TEST_F(MovementTest, ARunCutAtTheStatesStartDuringAFallStopsHimThere) {
    cPerson p;
    cMatch::simTime = 0.0f;
    p.newRun = makeRef<cNewRun>(V(0, 0), 0.0f);
    p.newRun->addSection(4.0f, V(0, 0), V(0, 0), V(10, 0));  // speeding up at 10 m/s2
    p.newRun->addSection(1.0f, V(80, 0), V(0, 0));
    p.setIndependent(indyTypes::FALLING, 0.0f, 0.5f);  // the fall ends at 5 m/s, 1.25 m on
    if (p.run) p.run->used = false;
    p.purifyIndependent(0.0f);
    for (float next : {3.0f, 6.0f, 12.0f}) p.newRun->raiseStopTo(next);
    for (float t = 0.5f; t <= 12.0f; t += 0.25f)
        EXPECT_LE(v3d::length(p.newRun->velocity(t)), 5.0f + 1e-4f) << "at " << t << " s";
    expectAt(p.newRun->position(12.0f), 2.5f, 0.0f, "at rest 1.25 m further on");
    EXPECT_EQ(v3d::length(p.newRun->velocity(12.0f)), 0.0f);
}

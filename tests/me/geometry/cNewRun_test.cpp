#include "me/flow/cMatch.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

class NewRunTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }
};

// The section a position query must use: the last starting at or before T
// (the first when T precedes all), found by a plain scan.
int referenceSection(const cNewRun& run, float T) {
    int found = 0;
    for (int i = 0; i < run.sectionsCount(); ++i)
        if (run.sections[i]->t <= T) found = i;
    return found;
}

// A long run of short sections with changing velocities, starting at `start`.
Ref<cNewRun> longRun(int sections, float start) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), start);
    for (int i = 0; i < sections; ++i) {
        // Small jumps between sections, so a wrong pick shows.
        Ref<v3d> p = run->endPosition();
        p->vx += 0.125f;
        run->addSection(0.25f + 0.01f * static_cast<float>(i % 7), p, V(std::sin(0.3f * i), std::cos(0.2f * i)),
                        V(0.5f * static_cast<float>(i % 3) - 0.5f, 0.1f));
    }
    return run;
}

}  // namespace

TEST_F(NewRunTest, ConstructionAndAddSectionFlatten) {
    Ref<cNewRun> empty = makeRef<cNewRun>();
    EXPECT_EQ(empty->sectionsCount(), 1);
    EXPECT_FLOAT_EQ(empty->stop, 0.0f);
    expectVec(empty->position(3.0f), 0, 0, 0);

    Ref<cNewRun> run = makeRef<cNewRun>(V(1, 2), 5.0f);
    EXPECT_FLOAT_EQ(run->sections[0]->t, 5.0f);
    Ref<v3d> p = V(1, 2, 3), v = V(1, 0, 4), a = V(0, 0, -9.8f);
    run->addSection(2.0f, p, v, a);
    EXPECT_FLOAT_EQ(p->vz, 0.0f);
    EXPECT_FLOAT_EQ(v->vz, 0.0f);
    EXPECT_FLOAT_EQ(a->vz, 0.0f);
    EXPECT_EQ(run->sections[1]->pos.get(), p.get());
    EXPECT_FLOAT_EQ(run->sections[1]->t, 5.0f);
    EXPECT_FLOAT_EQ(run->stop, 7.0f);
    expectVec(run->endPosition(), 3, 2, 0);
    expectVec(run->endVelocity(), 1, 0, 0);
    Ref<v3d> into = V(0, 0);
    EXPECT_EQ(run->endPosition(into).get(), into.get());
}

TEST_F(NewRunTest, SingleSectionRunIsEvaluated) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(1, 1), 0.0f);
    run->sections[0]->vel = V(2, 0);
    cMatch::simTime = 1.0f;
    expectVec(run->position(0.5f), 4, 1, 0);
    Ref<v3d> into = V(9, 9, 9);
    run->position(0.0f, into);
    expectVec(into, 3, 1, 0);
}

TEST_F(NewRunTest, PositionSearchMatchesAPlainScan) {
    for (int n : {1, 2, 9, 10, 11, 25, 137}) {
        // simTime 0 keeps T == t, so section starts are hit exactly.
        Ref<cNewRun> run = longRun(n, 3.0f);
        cMatch::simTime = 0.0f;
        // Times before the start, on every boundary, inside sections and after the end.
        std::vector<float> times = {-3.0f, -0.001f, 0.0f};
        for (const Ref<cRunSection>& s : run->sections) {
            times.push_back(s->t);
            times.push_back(s->t + 0.07f);
        }
        times.push_back(run->stop + 2.0f);
        for (float t : times) {
            const float T = cMatch::simTime + t;
            const cRunSection& s = *run->sections[referenceSection(*run, T)];
            Ref<v3d> expected = V(0, 0);
            s.positionAt(T - s.t > 0.0f ? T - s.t : 0.0f, expected);
            Ref<v3d> got = run->position(t);
            ASSERT_EQ(got->vx, expected->vx) << "n=" << n << " t=" << t;
            ASSERT_EQ(got->vy, expected->vy) << "n=" << n << " t=" << t;
            EXPECT_EQ(run->positionSectionMax, run->sectionsCount() - 1);
        }
    }
}

TEST_F(NewRunTest, BeforeStartAndOnBoundaries) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), 10.0f);
    run->sections[0]->vel = V(1, 0);
    run->stop = 12.0f;
    run->addSection(3.0f, V(2, 0), V(0, 2));
    run->addSection(3.0f, V(2, 6), V(-1, 0));
    // Before the first start: the start position; velocity extrapolates backwards.
    cMatch::simTime = 5.0f;
    Ref<cNewRun> accel = makeRef<cNewRun>(V(0, 0), 10.0f);
    accel->sections[0]->vel = V(1, 0);
    accel->sections[0]->acc = V(1, 0);
    accel->addSection(1.0f, V(1, 0), V(0, 0));
    expectVec(accel->position(0.0f), 0, 0, 0);
    expectVec(accel->velocity(0.0f), 1.0f - 5.0f, 0, 0);

    // Exactly on a boundary found from the end: position uses the section
    // starting there, velocity the previous one at its end.
    cMatch::simTime = 15.0f;
    EXPECT_GT(15.0f - run->sections[1]->t, run->sections[2]->t - 15.0f);
    expectVec(run->position(0.0f), 2, 6, 0);
    expectVec(run->velocity(0.0f), 0, 2, 0);
    EXPECT_EQ(run->getSectionIndex(0.0f), 1);
    expectVec(run->position(1.0f), 1, 6, 0);
    expectVec(run->sectionVel(2), -1, 0, 0);
    EXPECT_NE(run->sectionVel(2).get(), run->sections[2]->vel.get());
    EXPECT_THROW(run->sectionVel(3), std::out_of_range);
}

TEST_F(NewRunTest, ChopStartDropsThePastAndReleasesVectors) {
    Ref<cNewRun> run = longRun(20, 0.0f);
    EXPECT_FALSE(run->chopStart(run->stop));
    EXPECT_FALSE(run->chopStart(run->stop + 1.0f));
    EXPECT_EQ(run->sectionsCount(), 21);

    const float at = run->sections[5]->t + 0.1f;
    cMatch::simTime = at;
    Ref<v3d> before = run->position(0.0f);
    Ref<v3d> droppedPos = run->sections[2]->pos;
    ASSERT_NE(droppedPos->vx, 0.0f);
    Ref<v3d> keptPos = run->sections[5]->pos;
    const float keptX = keptPos->vx;
    EXPECT_TRUE(run->chopStart(at));
    EXPECT_EQ(run->sectionsCount(), 16);
    EXPECT_LE(run->sections[0]->t, at);
    EXPECT_EQ(run->sections[0]->pos.get(), keptPos.get());
    EXPECT_FLOAT_EQ(keptPos->vx, keptX);
    expectVec(droppedPos, 0, 0, 0);  // handed back to the vector pool
    expectSame(run->position(0.0f), before, 0.0f);
    EXPECT_EQ(run->sectionsCount(), 16);
    EXPECT_FALSE(run->chopStart(run->sections[0]->t));
}

TEST_F(NewRunTest, ChopEndAndSyncToLiveTime) {
    Ref<cNewRun> run = longRun(6, 0.0f);
    const float cut = run->sections[3]->t;
    run->chopEnd(cut);
    EXPECT_EQ(run->sectionsCount(), 4);
    EXPECT_FLOAT_EQ(run->stop, cut);
    run->chopEnd(-5.0f);
    EXPECT_EQ(run->sectionsCount(), 1);

    // Not after stop: only cuts.
    Ref<cNewRun> live = longRun(6, 0.0f);
    const float mid = live->sections[4]->t + 0.05f;
    cMatch::simTime = mid;
    EXPECT_FALSE(live->syncToLiveTime(mid));
    EXPECT_EQ(live->sectionsCount(), 5);
    EXPECT_FLOAT_EQ(live->stop, mid);

    // After stop: one constant-velocity section up to the live time.
    const float later = mid + 2.0f;
    cMatch::simTime = later;
    Ref<v3d> endPos = live->endPosition();
    Ref<v3d> endVel = live->endVelocity();
    EXPECT_TRUE(live->syncToLiveTime(later));
    EXPECT_EQ(live->sectionsCount(), 6);
    EXPECT_NEAR(live->stop, later, 1e-5f);
    expectVec(live->sections.back()->acc, 0, 0, 0);
    expectSame(live->sections.back()->pos, endPos);
    expectVec(live->position(0.0f), endPos->vx + endVel->vx * 2.0f, endPos->vy + endVel->vy * 2.0f, 0, 1e-3f);
}

TEST_F(NewRunTest, StandStillTeleportAndStopping) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(1, 1), 0.0f);
    run->standStill(0.0f);
    EXPECT_FLOAT_EQ(run->stop, 0.01f);
    run->teleport(V(5, 5), nullptr, 0.0f);
    EXPECT_FLOAT_EQ(run->stop, 0.02f);
    expectVec(run->endPosition(), 5, 5, 0);
    run->teleport(V(5, 5), V(4, 0), 1.0f);
    EXPECT_NEAR(run->runToStandstill(8.0f), 0.5f, 1e-6f);
    expectVec(run->endPosition(), 10, 5, 0);
    expectVec(run->endVelocity(), 0, 0, 0);

    // At rest: nothing to brake, no division by the zero speed.
    EXPECT_FLOAT_EQ(run->runToStandstill(8.0f), 0.0f);
    EXPECT_FALSE(std::isnan(run->sections.back()->acc->vx));
    run->slowToStop(8.0f, 1.5f);
    EXPECT_NEAR(run->stop, 3.02f, 1e-5f);
}

// A run may hold sections past its end (a state's plan that outlasts the
// state); what is appended at the end replaces them, so the run stays in time
// order and answers where the new plan puts the person.
TEST_F(NewRunTest, AnAppendAtTheEndReplacesWhatWasPlannedAfterIt) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), 0.0f);
    run->addSection(1.0f, V(0, 0), V(1, 0), nullptr);
    run->addSection(1.0f, V(1, 0), V(1, 0), nullptr);
    run->addSection(1.0f, V(2, 0), V(1, 0), nullptr);
    run->stop = 1.5f;  // cut back without dropping the sections after it
    run->addSection(1.0f, V(9, 9), V(0, 0), nullptr);
    // The first section, those starting at 0 and 1, and the new one: the one
    // starting at 2 is gone.
    ASSERT_EQ(run->sectionsCount(), 4);
    EXPECT_FLOAT_EQ(run->sections[2]->t, 1.0f);
    EXPECT_FLOAT_EQ(run->sections.back()->t, 1.5f);
    EXPECT_TRUE(run->inTimeOrder());
    cMatch::simTime = 2.0f;
    expectVec(run->position(0.0f), 9, 9, 0);
}

// A run that outlasts the state it was planned in keeps what was planned
// past its stop; a plan appended at the stop (a player on an action of his
// own sent to his place without being synchronised first) must start where
// the run stands at the stop, not where the dropped plan would have ended:
// read there, the player stood 21 m away in the next frame.
TEST_F(NewRunTest, TheRunEndsWhereItStandsAtItsStopNotWhereADroppedPlanEnds) {
    Ref<cNewRun> run = makeRef<cNewRun>(V(-28.71f, 30.69f), 0.0f);
    run->addSection(1.0f, V(-28.71f, 30.69f), V(0, 0), nullptr);    // standing until 1 s
    run->addSection(2.0f, V(-28.71f, 30.69f), V(-4, -3), nullptr);  // then a run, 1 to 3 s
    run->addSection(1.0f, V(-36.71f, 24.69f), V(0, 0), nullptr);    // and standing at its end
    run->stop = 1.5f;  // the state's end, half a second into the run
    // Under way at the stop: 0.5 s of the run.
    expectVec(run->endPosition(), -30.71f, 29.19f, 0.0f);
    expectVec(run->endVelocity(), -4.0f, -3.0f, 0.0f);
    // A plan appended there starts there.
    run->moveTo(V(-20.0f, 30.0f), 6.0f, 9.0f);
    EXPECT_TRUE(run->inTimeOrder());
    for (float t = 1.4f; t < 1.8f; t += 0.05f) {
        const Ref<v3d> a = v3d::clone(run->position(t));
        const Ref<v3d> b = run->position(t + 0.05f);
        EXPECT_LT(v3d::dist(a, b), 0.5f) << "a jump between " << t << " and " << t + 0.05f << " s";
    }
    // A stop at or past the last section's start reads the last section, as before.
    Ref<cNewRun> plain = makeRef<cNewRun>(V(0, 0), 0.0f);
    plain->addSection(1.0f, V(0, 0), V(2, 0), nullptr);
    plain->addSection(1.0f, V(2, 0), V(1, 0), nullptr);
    expectVec(plain->endPosition(), 3.0f, 0.0f, 0.0f);
    plain->stop = 1.0f;
    expectVec(plain->endPosition(), 2.0f, 0.0f, 0.0f);
}

TEST_F(NewRunTest, PlannersMatchTheRelativeForms) {
    struct Case {
        float vx, vy, px, py;
    };
    for (Case c : {Case{0, 0, 20, 0}, Case{3, 1, -10, 15}, Case{0, 5, 8, 1}}) {
        Ref<cNewRun> run = makeRef<cNewRun>(V(2, 3), 0.0f);
        run->teleport(V(2, 3), V(c.vx, c.vy), 1.0f);
        const float start = run->stop;
        Ref<v3d> p0 = run->endPosition();
        Ref<v3d> w = run->endVelocity();
        Ref<cRun> rel = cRun::moveTo(p0, V(c.px, c.py), w, 7.0f, 9.0f);
        const float d = run->moveTo(V(c.px, c.py, 4.0f), 7.0f, 9.0f);
        EXPECT_FLOAT_EQ(d, rel->stop);
        EXPECT_NEAR(run->stop, start + d, 1e-5f);
        for (float t : {0.0f, 0.3f, d / 2.0f, d})
            expectSame(run->position(start + t), cRun::position(rel, t), 1e-3f);
        cMatch::simTime = 0.0f;
        expectVec(run->endPosition(), c.px, c.py, 0, 2e-3f);

        Ref<cNewRun> timed = makeRef<cNewRun>(V(2, 3), 0.0f);
        timed->teleport(V(2, 3), V(c.vx, c.vy), 1.0f);
        const float ts = timed->stop;
        Ref<cRun> relTimed = cRun::moveToTime(timed->endPosition(), V(c.px, c.py), timed->endVelocity(), 2.5f, 40.0f);
        EXPECT_FLOAT_EQ(timed->moveToTime(V(c.px, c.py), 2.5f, 40.0f), 2.5f);
        for (float t : {0.2f, 1.0f, 2.5f}) expectSame(timed->position(ts + t), cRun::position(relTimed, t), 1e-3f);
        expectVec(timed->endPosition(), c.px, c.py, 0, 2e-3f);
    }
}

TEST_F(NewRunTest, MoveToXTimings) {
    struct Case {
        float u, dist, e, M, A, T;
    };
    const Case cases[] = {
        {4, 30, 0, 8, 4, 5.0f},       // speed up 1 s, cruise 2 s, slow 2 s
        {0, 30, 0, 8, 4, 5.515625f},  // standing start taken as 1 m/s
        {4, 8, 0, 8, 4, 0.0f},        // peak lowered: no cruise (T checked by arrival)
        {7, 3, 1, 8, 4, 0.0f},        // too fast for the end speed
    };
    for (const Case& c : cases) {
        Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), 0.0f);
        run->teleport(V(0, 0), V(c.u, 0), 1.0f);
        cMatch::simTime = run->stop;
        const float x0 = run->endPosition()->vx;
        const float T = run->moveToX(V(x0 + c.dist, 0), c.e, c.M, c.A);
        if (c.T > 0.0f) {
            EXPECT_NEAR(T, c.T, 1e-4f) << c.u << " " << c.dist;
        }
        EXPECT_NEAR(run->stop - cMatch::simTime, T, 1e-4f);
        expectVec(run->endPosition(), x0 + c.dist, 0, 0, 2e-3f);
        expectVec(run->endVelocity(), c.e, 0, 0, 2e-3f);
    }

    // With a sideways start the person still arrives on the line.
    Ref<cNewRun> side = makeRef<cNewRun>(V(0, 0), 0.0f);
    side->teleport(V(0, 0), V(3, 2), 1.0f);
    cMatch::simTime = side->stop;
    Ref<v3d> target = V(side->endPosition()->vx + 30.0f, 0);
    side->moveToX(target, 0.0f, 8.0f, 4.0f);
    expectVec(side->endPosition(), target->vx, 0, 0, 2e-3f);

    // Nothing to do: one 0.01 s section.
    // (already at the target and at the end speed).
    Ref<cNewRun> idle = makeRef<cNewRun>(V(5, 5), 0.0f);
    idle->teleport(V(5, 5), V(1, 0), 1.0f);
    cMatch::simTime = idle->stop;
    EXPECT_FLOAT_EQ(idle->moveToX(idle->endPosition(), 1.0f, 8.0f, 4.0f), 0.01f);
    EXPECT_EQ(idle->sectionsCount(), 3);
    EXPECT_FLOAT_EQ(idle->stop, 1.01f);
}

// A plan to an end speed appended after another plan (the run ending later
// than now) runs on from where that one ends: every section starts where the
// one before it leaves the person, and he arrives at the target.
TEST_F(NewRunTest, MoveToXAfterAnotherPlanIsContinuous) {
    const float laterBy[] = {0.0f, 0.8f, 2.5f};  // the run's end after now, s
    for (const float later : laterBy) {
        SCOPED_TRACE(later);
        Ref<cNewRun> run = makeRef<cNewRun>(V(0, 0), 0.0f);
        run->teleport(V(0, 0), V(3, 2), 4.0f);
        cMatch::simTime = run->stop - later;
        const std::size_t first = run->sections.size();
        Ref<v3d> target = V(run->endPosition()->vx + 25.0f, -6.0f);
        run->moveToX(target, 0.0f, 8.0f, 4.0f);
        for (std::size_t k = first; k < run->sections.size(); ++k) {
            const cRunSection& prev = *run->sections[k - 1];
            Ref<v3d> reached = makeRef<v3d>();
            prev.positionAt(run->sections[k]->t - prev.t, reached);
            expectSame(run->sections[k]->pos, reached, 1e-3f);
        }
        expectVec(run->endPosition(), target->vx, target->vy, 0, 2e-3f);
    }
}

// A run to an end speed started faster than its top speed cuts the start
// speed down to the top speed. Every phase after the first starts from the
// state the plan itself reached, also where the first phase is over at once
// (the start along the line is already the top speed): read from the run,
// that state was the run's before the plan, at its old speed, and the cruise
// worked out at the top speed went on that much faster for as long (a
// defender sent 3 m/s to his place at a foul ran on at 8 m/s through the goal
// line and the boards behind it).
TEST_F(NewRunTest, ARunToAnEndSpeedStartedTooFastKeepsToItsTopSpeed) {
    struct Case {
        float simTime;  // the run's end and now, as a late match time
        float speed;    // along the line at the start, m/s
    };
    const Case cases[] = {{4134.533f, 8.09f}, {4169.7085f, 4.2f}, {12.0f, 8.09f}, {0.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simTime);
        Ref<cNewRun> run = makeRef<cNewRun>(V(39.6f, -8.0f), c.simTime - 1.0f);
        const float dir[2] = {0.8910f, 0.4540f};
        run->addSection(1.0f, V(39.6f - c.speed * dir[0], -8.0f - c.speed * dir[1]), V(c.speed * dir[0], c.speed * dir[1]));
        cMatch::simTime = run->stop;
        const float start = run->stop;
        Ref<v3d> target = V(39.6f + 13.0f * dir[0], -8.0f + 13.0f * dir[1]);
        const float T = run->moveToX(target, 0.0f, 3.0f, 9.88f);
        float fastest = 0.0f;
        float furthestX = -100.0f;
        for (int k = 1; k <= 400; ++k) {
            const float t = T * static_cast<float>(k) / 400.0f;
            fastest = std::max(fastest, v3d::length(run->velocity(t)));
            furthestX = std::max(furthestX, run->position(t)->vx);
        }
        EXPECT_LE(fastest, 3.01f);
        EXPECT_LE(furthestX, target->vx + 0.01f);
        EXPECT_NEAR(run->stop, start + T, 1e-3f);
        expectVec(run->endPosition(), target->vx, target->vy, 0, 2e-2f);
    }
}

TEST_F(NewRunTest, SameInputsGiveSameBits) {
    auto build = [] {
        Ref<cNewRun> run = makeRef<cNewRun>(V(-3, 7), 0.0f);
        run->teleport(V(-3, 7), V(2, -1), 0.5f);
        cMatch::simTime = run->stop;
        run->moveToX(V(20, -4), 0.0f, 9.0f, 9.0f);
        cMatch::simTime = run->stop;
        run->moveTo(V(-15, 10), 6.0f, 10.0f);
        cMatch::simTime = run->stop;
        run->moveToTime(V(0, 0), 3.0f, 10.0f);
        return run;
    };
    Ref<cNewRun> a = build(), b = build();
    cDebugMatch::breakFlag = true;
    a->equals(b);
    EXPECT_TRUE(cDebugMatch::breakFlag);
    b->sections[3]->vel->vx += 1e-6f;
    a->equals(b);
    EXPECT_FALSE(cDebugMatch::breakFlag);
}

TEST_F(NewRunTest, VirtualPositionAndPoolRelease) {
    Ref<cRunSection> s = makeRef<cRunSection>(2.0f, V(1, 0), V(2, 0), V(2, 0));
    expectVec(cNewRun::VirtualPosition(3.0f, s), 4, 0, 0);

    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
    Ref<cNewRun> run = longRun(4, 0.0f);
    v3d::cache.Add(run.get());
    EXPECT_EQ(v3d::cache.cacheTotal, 12);
}

// Raising a run's stop carries the person on as the run ends, unless its
// last section never got under way (the run was cut just where it began):
// stretched, that section's speed would take him off the pitch, so he
// stands where it starts.
TEST_F(NewRunTest, RaisingTheStopCarriesOnARunButNotOneThatNeverBegan) {
    {
        cNewRun run(V(0, 0), 0.0f);
        run.addSection(1.0f, V(0, 0), V(0, 0));
        run.addSection(1.0f, V(0, 0), V(5, 0));  // begins at 1 s, 5 m/s
        run.chopEnd(1.0f);                       // cut where it begins
        run.raiseStopTo(10.0f);
        EXPECT_FLOAT_EQ(run.stop, 10.0f);
        expectVec(run.position(10.0f), 0.0f, 0.0f, 0.0f);
        expectVec(run.velocity(10.0f), 0.0f, 0.0f, 0.0f);
    }
    {
        cNewRun run(V(0, 0), 0.0f);
        run.addSection(1.0f, V(0, 0), V(5, 0));  // under way from 0 s
        run.raiseStopTo(3.0f);
        EXPECT_FLOAT_EQ(run.stop, 3.0f);
        expectVec(run.position(3.0f), 15.0f, 0.0f, 0.0f);
    }
    {
        cNewRun run(V(0, 0), 0.0f);
        run.addSection(2.0f, V(0, 0), V(0, 0));
        run.raiseStopTo(1.0f);  // never lowered
        EXPECT_FLOAT_EQ(run.stop, 2.0f);
    }
}

// A run that ends while the person's speed is still changing, with nothing
// planning him after it, is not stretched by raised stops: a run to a place
// ending in its slowing down would carry him through a standstill and speed
// him up backwards. He slows at the section's rate to a standstill and
// stands, however the stop is raised.
TEST_F(NewRunTest, RaisingTheStopOfARunWhoseSpeedChangesSlowsToAStandstill) {
    struct Case {
        const char* what;
        float vx, ax, length;       // the last section, from x = 0 at 0 s
        std::vector<float> raises;  // the stops raised to, in turn
        float x, restFrom;          // where and from when he stands
    };
    const std::vector<Case> cases = {
        {"slowing, ending at a standstill", 4.0f, -2.0f, 2.0f, {10.0f}, 4.0f, 2.0f},
        // at 1 s at 2 m/s and x = 3: on to rest at 2 s
        {"slowing, ending on the move", 4.0f, -2.0f, 1.0f, {10.0f}, 4.0f, 2.0f},
        {"slowing, raised in steps", 4.0f, -2.0f, 1.0f, {1.25f, 1.5f, 1.6f, 10.0f}, 4.0f, 2.0f},
        // at 1 s at 2 m/s and x = 1: slowing at 2 m/s2 to rest at 2 s
        {"speeding up", 0.0f, 2.0f, 1.0f, {10.0f}, 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cNewRun run(V(0, 0), 0.0f);
        run.addSection(c.length, V(0, 0), V(c.vx, 0), V(c.ax, 0));
        const float endSpeed = std::fabs(c.vx + c.ax * c.length);
        for (float t : c.raises) {
            run.raiseStopTo(t);
            EXPECT_FLOAT_EQ(run.stop, t);
        }
        for (float t = c.length; t <= 10.0f; t += 0.125f) {
            EXPECT_LE(std::fabs(run.velocity(t)->vx), endSpeed + 1e-4f) << "at " << t << " s";
            EXPECT_GE(run.velocity(t)->vx, -1e-4f) << "he runs back at " << t << " s";
        }
        expectVec(run.position(c.restFrom), c.x, 0.0f, 0.0f);
        expectVec(run.position(10.0f), c.x, 0.0f, 0.0f);
        expectVec(run.endPosition(), c.x, 0.0f, 0.0f);
        expectVec(run.velocity(10.0f), 0.0f, 0.0f, 0.0f);
    }
    // A planned run to a place, its stop raised far past its end: he stays there.
    cNewRun run(V(0, 0), 0.0f);
    run.moveToX(V(20, 0), 0.0f, 6.0f, 3.0f);
    const float arrival = run.stop;
    run.raiseStopTo(arrival + 30.0f);
    for (float t = arrival; t <= arrival + 30.0f; t += 0.5f) {
        Ref<v3d> p = run.position(t);
        EXPECT_NEAR(p->vx, 20.0f, 0.01f) << "at " << t << " s";
        EXPECT_NEAR(p->vy, 0.0f, 0.01f) << "at " << t << " s";
    }
}

// A run cut while the person's speed is changing (the rest of its plan
// dropped) is not left ending in that section: raised stops would carry its
// acceleration on, speeding him up without end or through a standstill and
// back. He slows from his speed at the cut to a standstill at the
// section's rate and stands, however the stop is raised later. A cut at a
// steady speed carries him on at it, as before.
TEST_F(NewRunTest, ARunCutWhileItsSpeedChangesSlowsToAStandstill) {
    struct Case {
        const char* what;
        float vx, ax;               // the section cut at 1 s, from x = 0 at 0 s
        std::vector<float> raises;  // the stops raised to after the cut, in turn
        float x10, vx10;            // position and speed at 10 s
        float restFrom;             // at rest from then on (0: on the move)
    };
    const std::vector<Case> cases = {
        // at 1 s at 2 m/s and x = 1: 1 s of slowing at 2 m/s2
        {"speeding up", 0.0f, 2.0f, {10.0f}, 2.0f, 0.0f, 2.0f},
        {"speeding up, raised in steps", 0.0f, 2.0f, {1.5f, 1.75f, 4.0f, 10.0f}, 2.0f, 0.0f, 2.0f},
        // at 1 s at 4 m/s and x = 5: slowing on to rest at 3 s
        {"slowing down", 6.0f, -2.0f, {10.0f}, 9.0f, 0.0f, 3.0f},
        // at 1 s at 3 m/s and x = 3
        {"a steady speed", 3.0f, 0.0f, {10.0f}, 30.0f, 3.0f, 0.0f},
        // What rounding leaves of a steady phase's acceleration is a steady
        // speed: slowed at that rate he would run on for a year.
        {"a steady speed with a rounding's acceleration", 3.0f, -1.5e-7f, {10.0f}, 30.0f, 3.0f, 0.0f},
        // A slowing too gentle to stop him soon (at 1 s at 2.5 m/s and x =
        // 2.75) ends as a steady speed does, for the caller to stop him; a
        // stop raised then slows him at its rate (to rest at 6 s).
        {"a gentle slowing", 3.0f, -0.5f, {10.0f}, 9.0f, 0.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cNewRun run(V(0, 0), 0.0f);
        run.addSection(4.0f, V(0, 0), V(c.vx, 0), V(c.ax, 0));
        run.addSection(1.0f, V(50, 0), V(0, 0));  // the rest of the plan
        run.cutAt(1.0f);
        const float cutSpeed = std::fabs(c.vx + c.ax);
        for (float t : c.raises) {
            run.raiseStopTo(t);
            EXPECT_GE(run.stop, t);
        }
        for (float t = 1.0f; t <= 10.0f; t += 0.125f) {
            EXPECT_LE(std::fabs(run.velocity(t)->vx), cutSpeed + 1e-4f) << "at " << t << " s";
            EXPECT_GE(run.velocity(t)->vx, -1e-4f) << "he runs back at " << t << " s";
        }
        if (c.restFrom > 0.0f) expectVec(run.position(c.restFrom), c.x10, 0.0f, 0.0f);
        expectVec(run.position(10.0f), c.x10, 0.0f, 0.0f);
        expectVec(run.velocity(10.0f), c.vx10, 0.0f, 0.0f);
    }
    // Cut in a gentle slowing, the run ends at the cut, still moving.
    {
        cNewRun run(V(0, 0), 0.0f);
        run.addSection(4.0f, V(0, 0), V(3, 0), V(-0.5f, 0));
        run.cutAt(1.0f);
        EXPECT_FLOAT_EQ(run.stop, 1.0f);
        expectVec(run.endVelocity(), 2.5f, 0.0f, 0.0f);
    }
    // A cut at or after the run's end changes nothing.
    cNewRun run(V(0, 0), 0.0f);
    run.addSection(1.0f, V(0, 0), V(0, 0), V(2, 0));
    run.cutAt(1.0f);
    EXPECT_EQ(run.sectionsCount(), 2);
    EXPECT_FLOAT_EQ(run.stop, 1.0f);
}

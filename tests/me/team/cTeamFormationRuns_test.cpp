// Open-play formation runs: targets from the shape report or from a run
// decision, stretched runs, runs of their own that stand, one draw per
// runner, speeds by line and job, the temporary passes' base shape and their
// runs taken back, and the state's end positions.
#include "support/ShapeScene.h"

#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayerDecisions.h"
#include "me/team/cFormation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;
using TacticalPos = MatchdayTacticsData::TacticalPos;

namespace {

// Every player of the side with the target (x, y) in the side's frame.
void targetsAt(cTeam* t, float x, float y) {
    for (v2d& p : t->formationReport.formationPositions) p = v2d(x, y);
}

void attacking(cPlayer* p, eAttackingDecisions best) {
    p->playerDecisions = p->attackingPlayerDecisions;
    p->playerDecisions->bestDecisionIndex = static_cast<int>(best);
}

}  // namespace

TEST(FormationRuns, ShortRunsAreStretchedToTheStateAndTargetsComeFromTheShape) {
    ShapeScene s(11, 5.0f);
    cTeam* t = s.home;
    targetsAt(t, -10.0f, 4.0f);
    cPlayer* p = s.player(TeamID::HOME, 7);
    s.place(p, -12.0f, 4.0f);
    cFormationOptions options;
    options.maxTime = 5.0f;
    Ref<v3d> ball = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    cFormation::CalculateFormationPosition(p, ball, &options);
    EXPECT_EQ(p->formationPitchPos->vx, -10.0f);
    EXPECT_EQ(p->formationPitchPos->vy, 4.0f);
    const float natural = cFormation::MakeFormationRun(p, ball, &options);
    EXPECT_GT(natural, 0.0f);
    EXPECT_LT(natural, 5.0f);
    EXPECT_NEAR(p->run->stop, 5.0f, 1e-4f);
    Ref<v3d> end = cRun::position(p->run, p->run->stop);
    EXPECT_NEAR(end->vx, -10.0f, 1e-3f);
    EXPECT_TRUE(p->runFromFormation);
    EXPECT_TRUE(p->willMakeFormationRun);

    // The same place seen by a side attacking -x is mirrored on the pitch.
    cPlayer* q = s.player(TeamID::AWAY, 7);
    targetsAt(s.away, -10.0f, 4.0f);
    cFormation::CalculateFormationPosition(q, ball, &options);
    EXPECT_EQ(q->formationPitchPos->vx, 10.0f);
    EXPECT_EQ(q->formationPitchPos->vy, -4.0f);
}

TEST(FormationRuns, ARunDecisionGivesTheTargetInItsOwnFrame) {
    ShapeScene s;
    s.home->setGoalDirection(-1);
    targetsAt(s.home, 0.0f, 0.0f);
    cPlayer* p = s.player(TeamID::HOME, 10);
    attacking(p, eAttackingDecisions::SHOW_FOR_PASS);
    cDecisionResult& run = *p->playerDecisions->results[static_cast<std::size_t>(eAttackingDecisions::SHOW_FOR_PASS)];
    run.positionData.runTarget = v2d(10.0f, 5.0f);
    run.positionData.pitchSpace = true;
    Ref<v3d> ball = makeRef<v3d>();
    cFormation::CalculateFormationPosition(p, ball, nullptr);
    EXPECT_EQ(p->formationPitchPos->vx, 10.0f);
    EXPECT_EQ(p->formationPitchPos->vy, 5.0f);
    run.positionData.pitchSpace = false;
    cFormation::CalculateFormationPosition(p, ball, nullptr);
    EXPECT_EQ(p->formationPitchPos->vx, -10.0f);
    EXPECT_EQ(p->formationPitchPos->vy, -5.0f);

    // Following the formation keeps the shape's place.
    p->playerDecisions->bestDecisionIndex = static_cast<int>(eAttackingDecisions::FOLLOW_FORMATION);
    cFormation::CalculateFormationPosition(p, ball, nullptr);
    EXPECT_EQ(p->formationPitchPos->vx, 0.0f);
}

TEST(FormationRuns, ARunOfHisOwnStandsAndBecomesHisTarget) {
    ShapeScene s(11, 2.0f);
    targetsAt(s.home, 20.0f, 0.0f);
    cPlayer* p = s.player(TeamID::HOME, 8);
    s.place(p, -5.0f, 0.0f);
    Ref<v3d> own = makeRef<v3d>(-5.0f, 12.0f, 0.0f);
    p->move(own, 1, 6.0f, 0.0f, 0.0f, 1.0f);
    Ref<cRun> kept = p->run;
    const int before = s.seed();
    attacking(p, eAttackingDecisions::FOLLOW_FORMATION);
    Ref<v3d> ball = makeRef<v3d>();
    cFormation::CalculateFormationPosition(p, ball, nullptr);
    EXPECT_EQ(cFormation::MakeFormationRun(p, ball, nullptr), 0.0f);
    EXPECT_EQ(p->run.get(), kept.get());
    EXPECT_NEAR(p->formationPitchPos->vy, 12.0f, 1e-3f);
    EXPECT_TRUE(p->makingIndependentRun);
    EXPECT_GT(p->formationSpeed, 0.0f);
    EXPECT_EQ(s.stepsSince(before), 0);  // nor does he draw
}

TEST(FormationRuns, EveryRunnerOfTheAttackingSetDrawsOncePerPass) {
    ShapeScene s;
    targetsAt(s.home, 5.0f, 0.0f);
    int runners = 0;
    int i = 0;
    for (const auto& [pos, p] : s.home->teamPos) {
        s.place(p, -10.0f, static_cast<float>(i) * 3.0f - 15.0f);
        if (i++ % 2 == 0) {
            attacking(p, i % 4 == 1 ? eAttackingDecisions::FOLLOW_FORMATION : eAttackingDecisions::RUN_INTO_BOX);
            ++runners;
        } else {
            p->playerDecisions = p->defendingPlayerDecisions;
        }
    }
    cFormationOptions options;
    const int before = s.seed();
    s.home->PlayersToFormationPositions(makeRef<v3d>(), true, &options);
    EXPECT_EQ(s.stepsSince(before), runners);
}

TEST(FormationRuns, SpeedsFollowTheLineAndTheJob) {
    ShapeScene s(11, 2.0f);
    targetsAt(s.home, -40.0f, 0.0f);
    Ref<v3d> ball = makeRef<v3d>(-20.0f, 0.0f, 0.0f);
    cPlayer* back = s.player(TeamID::HOME, 3);  // a centre-back
    s.place(back, 0.0f, 0.0f);
    s.home->formationReport.defendersSprint = true;
    cFormation::CalculateFormationPosition(back, ball, nullptr);
    cFormation::MakeFormationRun(back, ball, nullptr);
    EXPECT_FLOAT_EQ(back->formationSpeed, back->maxSpeed(true));  // back at full speed

    // A player on a run decision goes at nearly full speed; a keeper strolls.
    s.home->formationReport.defendersSprint = false;
    cPlayer* mid = s.player(TeamID::HOME, 7);
    s.place(mid, 0.0f, 0.0f);
    mid->currentFormationData.formationAction = formationActions::MAKE_RUN;
    cFormation::CalculateFormationPosition(mid, ball, nullptr);
    cFormation::MakeFormationRun(mid, ball, nullptr);
    EXPECT_FLOAT_EQ(mid->formationSpeed, mid->maxSpeed(true) + (3.0f - mid->maxSpeed(true)) * 0.1f);

    cPlayer* keeper = s.player(TeamID::HOME, 1);
    s.place(keeper, -30.0f, 0.0f);
    cFormation::CalculateFormationPosition(keeper, ball, nullptr);
    cFormation::MakeFormationRun(keeper, ball, nullptr);
    EXPECT_FLOAT_EQ(keeper->formationSpeed, keeper->maxSpeed(true) + (3.0f - keeper->maxSpeed(true)) * 0.2f);
}

TEST(FormationRuns, TemporaryPassesLeaveTheBaseShapeAndTheirRunsAreTakenBack) {
    ShapeScene s(11, 2.0f);
    cTeam* t = s.home;
    targetsAt(t, -20.0f, 10.0f);
    for (const auto& [pos, p] : t->teamPos) {
        s.place(p, -30.0f, 0.0f);
        p->formationNoise = v2d(1.0f, -2.0f);
        p->formationReactionTime = 1.5f;
    }
    cFormationOptions options;
    t->PlayersToFormationPositions(makeRef<v3d>(), true, &options);
    cPlayer* p = s.player(TeamID::HOME, 5);
    ASSERT_TRUE(p->formationPosBaseShape);
    EXPECT_FLOAT_EQ(p->formationPosBaseShape->vx, -21.0f);
    EXPECT_FLOAT_EQ(p->formationPosBaseShape->vy, 12.0f);
    EXPECT_EQ(p->formationReactionTime, 1.5f);  // only the final pass counts it down
    EXPECT_TRUE(p->moved);

    t->RevertFormationRuns();
    EXPECT_FALSE(p->moved);
    EXPECT_FALSE(p->willMakeFormationRun);

    t->PlayersToFormationPositions(makeRef<v3d>(), false, &options);
    EXPECT_FLOAT_EQ(p->formationReactionTime, 0.0f);
    EXPECT_FLOAT_EQ(p->formationPosBaseShape->vx, -21.0f);  // kept from the temporary pass
    EXPECT_EQ(t->offsideTrapLine, -52.0f);
}

// A temporary pass writes the base place into the player's last one only
// while nobody else holds it; one held elsewhere (a saved record, a caller's
// handle) keeps its values, and the player gets a new vector.
TEST(FormationRuns, ATemporaryPassLeavesABasePlaceHeldElsewhereAsItWas) {
    ShapeScene s(11, 2.0f);
    cTeam* t = s.home;
    for (const auto& [pos, p] : t->teamPos) {
        s.place(p, -30.0f, 0.0f);
        p->formationNoise = v2d(1.0f, -2.0f);
    }
    cPlayer* p = s.player(TeamID::HOME, 5);
    cFormationOptions options;
    targetsAt(t, -20.0f, 10.0f);
    t->PlayersToFormationPositions(makeRef<v3d>(), true, &options);
    ASSERT_TRUE(p->formationPosBaseShape);
    const Ref<v3d> held = p->formationPosBaseShape;

    for (const auto& [pos, q] : t->teamPos) s.place(q, -30.0f, 0.0f);
    targetsAt(t, -10.0f, 4.0f);
    t->PlayersToFormationPositions(makeRef<v3d>(), true, &options);
    ASSERT_TRUE(p->formationPosBaseShape);
    EXPECT_NE(p->formationPosBaseShape.get(), held.get());
    EXPECT_FLOAT_EQ(held->vx, -21.0f);
    EXPECT_FLOAT_EQ(held->vy, 12.0f);
    EXPECT_FLOAT_EQ(p->formationPosBaseShape->vx, -11.0f);
    EXPECT_FLOAT_EQ(p->formationPosBaseShape->vy, 6.0f);
    EXPECT_EQ(p->formationPosBaseShape->vz, 0.0f);
}

TEST(FormationRuns, StateEndPositionsAreWhereTheRunsLeaveThePlayers) {
    ShapeScene s(11, 2.0f);
    cPlayer* p = s.player(TeamID::HOME, 6);
    s.place(p, 0.0f, 0.0f, 3.0f, 0.0f);
    s.home->StoreStateEndPositions(true);
    EXPECT_NEAR(p->stateEndPosition->vx, 6.0f, 1e-4f);
    ASSERT_TRUE(s.m->ball->stateEndPosition);
    EXPECT_NEAR(s.m->ball->stateEndPosition->vx, 0.0f, 1e-4f);
}

TEST(FormationRuns, TheGoalMouthShapeEndsWhenTheBallLeavesTheGoalMouth) {
    ShapeScene s;
    s.m->afterGoalmouthDeadball = -1;  // the goal at x = -52 is attacked
    s.m->afterDirectFreekick = true;
    s.stageBall(makeRef<v3d>(10.0f, 0.0f, 0.0f));
    s.m->formationParams.Set(FormationScenario::PlayerInControl, s.home, 1.0f, makeRef<v3d>(10.0f, 0.0f, 0.0f),
                             TeamID::HOME, 0.0f, 0.0f);
    try {
        s.home->formationsToBallPos(s.m->formationParams);
    } catch (const std::logic_error&) {
        // What follows the goal-mouth check may not be here yet.
    }
    EXPECT_EQ(s.m->afterGoalmouthDeadball, 0);
    EXPECT_FALSE(s.m->afterDirectFreekick);
}

TEST(FormationParams, SetKeepsACopyOfTheBallAndResetClearsTheScenario) {
    cFormationParams params;
    Ref<v3d> ownBall = params.ballPos;
    Ref<v3d> ball = makeRef<v3d>(3.0f, 4.0f, 0.0f);
    params.Set(FormationScenario::OutOfPlay, nullptr, 2.5f, ball, TeamID::AWAY, 0.3f, 0.1f);
    ball->vx = 99.0f;
    EXPECT_TRUE(params.isSet);
    EXPECT_EQ(params.ballPos.get(), ownBall.get());
    EXPECT_EQ(params.ballPos->vx, 3.0f);
    EXPECT_EQ(params.time, 2.5f);
    EXPECT_EQ(params.teamInPlay, TeamID::AWAY);
    params.Reset();
    EXPECT_FALSE(params.isSet);
    EXPECT_EQ(params.scenario, FormationScenario::Undefined);
}

// A player on no action of his own who has an old run is given a standing run
// that the append drops at once for that old run. From empty pools it is not
// built; from filled pools it draws its section and vectors as before, so a
// pooled section still held elsewhere goes to the dropped standing run and not
// into the run he keeps. The run he is given is the same either way.
TEST(FormationRuns, TheDroppedStandingRunDrawsFromAPoolAsBefore) {
    ShapeScene s(11, 5.0f);
    targetsAt(s.home, -10.0f, 4.0f);
    cPlayer* p = s.player(TeamID::HOME, 7);
    s.place(p, -12.0f, 4.0f);
    Ref<v3d> ball = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    cFormation::CalculateFormationPosition(p, ball, nullptr);
    cFormation::MakeFormationRun(p, ball, nullptr);
    p->removeRun();
    ASSERT_TRUE(p->oldRun);
    ASSERT_FALSE(p->isIndependent(0.0f));
    auto values = [p] {
        std::vector<float> out;
        for (int i = 0; i < p->run->numSections; ++i) {
            const cRunSection& sec = *p->run->sections[static_cast<std::size_t>(i)];
            out.insert(out.end(), {sec.t, sec.pos->vx, sec.pos->vy, sec.vel->vx, sec.vel->vy, sec.acc->vx, sec.acc->vy});
        }
        out.push_back(p->run->stop);
        return out;
    };

    while (v3d::cache.cacheTotal > 0) v3d::cache.Get();
    while (cRunSectionCache::cacheTotal > 0) cRunSectionCache::Get();
    cFormation::MakeFormationRun(p, ball, nullptr);
    const std::vector<float> fromEmpty = values();
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
    EXPECT_EQ(cRunSectionCache::cacheTotal, 0);
    p->removeRun();

    Ref<cRunSection> section = makeRef<cRunSection>();
    cRunSectionCache::Add(section);
    Ref<v3d> vel = makeRef<v3d>();
    Ref<v3d> acc = makeRef<v3d>();
    v3d::cache.Add(acc);
    v3d::cache.Add(vel);
    cFormation::MakeFormationRun(p, ball, nullptr);
    EXPECT_EQ(values(), fromEmpty);
    EXPECT_EQ(cRunSectionCache::cacheTotal, 0);
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
    EXPECT_EQ(section->refCount(), 1u);  // drawn by the standing run and dropped with it
    for (const Ref<cRunSection>& kept : p->run->sections) EXPECT_NE(kept.get(), section.get());
}

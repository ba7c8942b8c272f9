// Shot scoring: the score against the range and the score line, the open
// goal, the high ball from distance that draws nothing, the SHOOT option's
// protocol with the running best, the first-time and shooting-range tests.
#include "support/ShotScene.h"

#include "me/player/cControlInfo.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ME;
using scene::ShotScene;
using shotTypes = cSoccerEngine::shotTypes;

namespace {

cDecisionResult& shootOption(cPlayerDecisions& set) {
    return *set.results.at(static_cast<std::size_t>(eOnBallDecisions::SHOOT));
}

// An arriving ball he must control before he can shoot.
Ref<cControlInfo> arriving() {
    Ref<cControlInfo> info = makeRef<cControlInfo>();
    info->relSpeed = 20.0f;
    info->ballTime = 0.5f;
    info->myGoalDist = 50.0f;
    info->height = controlHeight::FOOT;
    return info;
}

}  // namespace

TEST(ShotScore, AHighBallFarOutScoresNothingAndDrawsNothing) {
    ShotScene t;
    t.ballAt(30.0f, 0.0f, 1.3f);
    const int before = t.s.seed();
    EXPECT_EQ(t.shooter->CheckShoot(0, nullptr, shotTypes::HEADER, 0.0f), 0.0f);
    EXPECT_EQ(t.s.stepsSince(before), 0);
    // Within 15 m the same ball is scored, and the aim is drawn.
    t.ballAt(40.0f, 0.0f, 1.3f);
    t.s.place(t.s.player(TeamID::AWAY, 5), 45.0f, 0.0f);
    EXPECT_GT(t.shooter->CheckShoot(0, nullptr, shotTypes::HEADER, 0.0f), 0.0f);
    EXPECT_GT(t.s.stepsSince(before), 0);
}

TEST(ShotScore, AnOpenGoalScoresTenThousandWhateverElse) {
    ShotScene t;
    t.ballAt(10.0f, 20.0f);  // far out, and winning by five
    t.s.score(5, 0);
    EXPECT_EQ(t.shooter->CheckShoot(0, nullptr, shotTypes::KICK, 0.0f), 10000.0f);
    // The keeper off the line to goal, well wide of it, still leaves it open.
    t.ballAt(40.0f, 0.0f);
    t.keeperAt(40.0f, 10.0f);
    EXPECT_EQ(t.shooter->CheckShoot(0, nullptr, shotTypes::KICK, 0.0f), 10000.0f);
    // On the line he closes it.
    t.keeperAt(50.0f, 0.0f);
    EXPECT_LT(t.shooter->CheckShoot(0, nullptr, shotTypes::KICK, 0.0f), 10000.0f);
}

TEST(ShotScore, TheScoreLineTakesTheEdgeOff) {
    struct Case {
        int home, away;
        float factor;
    };
    float level = 0.0f;
    for (const Case& c : {Case{0, 0, 1.0f}, Case{1, 0, 1.0f}, Case{2, 0, 0.9f}, Case{3, 0, 0.7f}, Case{4, 0, 0.5f},
                          Case{5, 0, 0.3f}, Case{7, 1, 0.3f}, Case{0, 3, 1.0f}}) {
        ShotScene t;
        t.ballAt(36.0f, 5.0f);
        t.keeperAt(51.0f, 0.0f);
        t.s.score(c.home, c.away);
        const float score = t.shooter->CheckShoot(0, nullptr, shotTypes::KICK, 0.0f);
        if (c.home == 0 && c.away == 0) level = score;
        ASSERT_GT(level, 0.0f);
        EXPECT_FLOAT_EQ(score, level * c.factor) << c.home << "-" << c.away;
    }
}

TEST(ShotScore, OutOfRangeScoresNothing) {
    ShotScene t;
    t.shooter->attributes->longshots.value = 0.0f;  // range 15 to 33 m
    t.keeperAt(51.0f, 0.0f);
    t.ballAt(52.0f - 33.0f, 0.0f);
    EXPECT_EQ(t.shooter->CheckShoot(0, nullptr, shotTypes::KICK, 0.0f), 0.0f);
    t.ballAt(52.0f - 32.0f, 0.0f);
    EXPECT_GT(t.shooter->CheckShoot(0, nullptr, shotTypes::KICK, 0.0f), 0.0f);
    // A better long-range shooter still has a chance from there.
    t.shooter->attributes->longshots.value = 1.0f;
    t.ballAt(52.0f - 33.0f, 0.0f);
    EXPECT_GT(t.shooter->CheckShoot(0, nullptr, shotTypes::KICK, 0.0f), 0.0f);
}

// The option is considered, completed with its plan, and becomes the
// highest scorer on a tie; a lower score is turned down but keeps its plan.
TEST(ShotOption, CompletesWithAControlAndAShotAndWinsATie) {
    Ref<cControlInfo> info = arriving();
    auto stage = [](ShotScene& t) {
        t.ballAt(30.0f, 0.0f);
        t.keeperAt(51.0f, 0.0f);
    };
    // The score the option gets from this spot (one engine at a time).
    const float expected = [&] {
        ShotScene probe;
        stage(probe);
        Ref<cPlayerOnBallDecisions> other = makeRef<cPlayerOnBallDecisions>();
        cPlayer::cPlanData none;
        probe.shooter->getShotScore(&shootOption(*other), 1, none, info, 40.0f, 0.0f);
        return shootOption(*other).scoreData.score;
    }();
    ASSERT_GT(expected, 0.0f);
    ShotScene t;
    stage(t);
    Ref<cPlayerOnBallDecisions> set = makeRef<cPlayerOnBallDecisions>();
    cPlayer::cPlanData data;
    data.highScore = expected;
    t.shooter->getShotScore(&shootOption(*set), 1, data, info, 40.0f, 0.0f);
    const cDecisionResult& r = shootOption(*set);
    EXPECT_EQ(r.state, eDecisionState::COMPLETED);
    EXPECT_EQ(set->totalCompletedResults, 1);
    EXPECT_EQ(data.highestScorer, cPlayer::cPlanData::eHighestScorer::SHOOT);
    ASSERT_TRUE(r.plan);
    EXPECT_EQ(r.plan->intent, subPlan::SHOOT);
    ASSERT_EQ(r.plan->actions.size(), 2u);
    EXPECT_EQ(r.plan->actions[0]->type, cAction::Type::CONTROL);
    auto* shot = dynamic_cast<cActionShoot*>(r.plan->actions[1].get());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->goalDirection, 0);
    EXPECT_EQ(shot->specialType, cSoccerEngine::specialShotTypes::OPEN_PLAY);
    EXPECT_FALSE(shot->forceMiss);

    // A running best above it: rejected, with its score and plan kept.
    Ref<cPlayerOnBallDecisions> second = makeRef<cPlayerOnBallDecisions>();
    cPlayer::cPlanData higher;
    higher.highScore = expected + 1.0f;
    higher.highestScorer = cPlayer::cPlanData::eHighestScorer::FORWARD_PASS;
    t.shooter->getShotScore(&shootOption(*second), 1, higher, info, 40.0f, 0.0f);
    EXPECT_EQ(shootOption(*second).state, eDecisionState::REJECTED);
    EXPECT_EQ(second->totalCompletedResults, 0);
    EXPECT_EQ(higher.highestScorer, cPlayer::cPlanData::eHighestScorer::FORWARD_PASS);
    EXPECT_TRUE(shootOption(*second).plan);
    EXPECT_GT(shootOption(*second).scoreData.score, 0.0f);
}

TEST(ShotOption, ABallInTheAirMustBeTakenFirstTime) {
    ShotScene t;
    t.ballAt(30.0f, 0.0f, 0.5f);  // a volley, held in the air
    Ref<cPlayerOnBallDecisions> set = makeRef<cPlayerOnBallDecisions>();
    cPlayer::cPlanData data;
    const int before = t.s.seed();
    // With less than a quarter of a second to see it coming there is no first-time shot.
    t.shooter->getShotScore(&shootOption(*set), 1, data, nullptr, 40.0f, 0.25f);
    EXPECT_EQ(shootOption(*set).state, eDecisionState::REJECTED);
    EXPECT_EQ(set->totalConsideredResults + set->totalCompletedResults, 0);
    EXPECT_EQ(t.s.stepsSince(before), 0);
    EXPECT_EQ(data.highestScorer, cPlayer::cPlanData::eHighestScorer::NONE);
}

TEST(ShotOption, AGroundShotWithoutAControlNeedsTheKickersRunOnto) {
    ShotScene t;
    t.ballAt(30.0f, 0.0f);
    Ref<cPlayerOnBallDecisions> set = makeRef<cPlayerOnBallDecisions>();
    cPlayer::cPlanData data;
    // Without a first touch he runs onto the ball: the plan starts by lining
    // the kicker up with it before the strike.
    t.shooter->getShotScore(&shootOption(*set), 1, data, nullptr, 40.0f, 0.0f);
    ASSERT_EQ(shootOption(*set).state, eDecisionState::COMPLETED);
    ASSERT_TRUE(shootOption(*set).plan);
    EXPECT_GE(shootOption(*set).plan->actions.size(), 2u);
}

TEST(ShotQueries, FirstTimeNeedsLookAheadAndTheGoalInHisArc) {
    ShotScene t;
    // In his own half, facing the goal he attacks, the ball in front of him.
    t.s.stageBall(makeRef<v3d>(-10.0f, 0.0f, 0.5f));
    t.s.place(t.shooter, -10.5f, 0.0f);
    EXPECT_FALSE(t.shooter->CanShootFirstTime(0.25f));
    EXPECT_TRUE(t.shooter->CanShootFirstTime(0.3f));
    // Facing his own goal the goal mouth is out of his arc.
    t.shooter->rot = makeRef<cRot>(-1.5707964f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(t.shooter->CanShootFirstTime(0.3f));
}

TEST(ShotQueries, ShootingRange) {
    ShotScene t;
    struct Case {
        float x, y, z;
        bool in;
    };
    // 27.9 m from the goal centre and 14.9 m across; then the same ball above volley height.
    const float out = std::sqrt(27.9f * 27.9f - 14.9f * 14.9f);
    for (const Case& c : {Case{out, 14.9f, 0.0f, true}, Case{out, 14.9f, 0.9f, false},
                          Case{20.0f, 15.1f, 0.0f, false}, Case{20.0f, 20.0f, 0.0f, false},
                          Case{0.2f, 3.7f, 0.0f, false}, Case{0.2f, 3.6f, 0.0f, true}, Case{1.5f, 8.5f, 0.0f, false},
                          Case{2.5f, 8.5f, 0.0f, true}, Case{8.0f, 8.0f, 1.0f, true}, Case{10.0f, 8.0f, 1.0f, false}}) {
        Ref<v3d> pos = makeRef<v3d>(0.0f, 0.0f, c.z);
        Ref<v3d> vGoal = makeRef<v3d>(c.x, c.y, 0.0f);
        EXPECT_EQ(t.shooter->inShootingRange(pos, vGoal), c.in) << c.x << ", " << c.y << " at " << c.z;
    }
}

TEST(ShotQueries, GoalAndVectorToIt) {
    ShotScene t;
    t.ballAt(30.0f, 4.0f);
    Ref<v3d> home = t.shooter->GetOppositionGoalPos();
    EXPECT_FLOAT_EQ(home->vx, 52.0f);
    Ref<v3d> v = t.shooter->getVecToGoal(0.0f);
    EXPECT_FLOAT_EQ(v->vx, 22.0f);
    EXPECT_FLOAT_EQ(v->vy, -4.0f);
    EXPECT_FLOAT_EQ(t.s.player(TeamID::AWAY, 9)->GetOppositionGoalPos()->vx, -52.0f);
    EXPECT_FLOAT_EQ(t.s.player(TeamID::AWAY, 9)->getVecToGoal(0.0f)->vx, -82.0f);
}

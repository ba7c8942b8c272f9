// Scoring passes to team-mates: ties, the holding rule on the match clock,
// offside at the kick, contested passes, a touch before the pass, and the
// draws per candidate, the same on a second engine and after a rollback.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

using namespace ME;
using scene::PitchScene;

namespace {

constexpr auto kOpenPlay = cSoccerEngine::specialShotTypes::OPEN_PLAY;

struct ScoreScene {
    explicit ScoreScene(int seed = 11) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        passer = s.player(TeamID::HOME, 6);
        passer->type = formPlayerTypes::defender;
        s.m->playerOnBall = passer->playerNum;
        s.stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
        s.place(passer, -0.6f, 0.0f);
        // AWAY's last two defenders deep in its half: everybody below is onside.
        s.place(s.player(TeamID::AWAY, 4), 35.0f, 10.0f);
        s.place(s.player(TeamID::AWAY, 5), 38.0f, -10.0f);
    }
    cDecisionResult* passDecision() const {
        return passer->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::PASS_FORWARDS)).get();
    }
    Ref<cPlan> score(cControlInfo* control = nullptr, float interceptTime = 100.0f) {
        planData = cPlayer::cPlanData();
        return passer->getBestPassScore(passDecision(), planData, control, true, kOpenPlay, interceptTime, 0.0f);
    }
    static cActionPass* passOf(cPlan* plan) {
        return plan ? dynamic_cast<cActionPass*>(plan->findLastActionOfType(cAction::Type::PASS)) : nullptr;
    }

    PitchScene s;
    cPlayer* passer = nullptr;
    cPlayer::cPlanData planData;
};

}  // namespace

TEST(PassScore, EqualTotalsGoToTheLaterCandidate) {
    ScoreScene sc;
    cPlayer* a = sc.s.player(TeamID::HOME, 7);
    cPlayer* b = sc.s.player(TeamID::HOME, 8);
    sc.s.place(a, -0.6f, 14.0f);
    sc.s.place(b, -0.6f, -14.0f);
    // Mirror images of each other: the same total.
    const std::vector<cPlayer*> order = sc.passer->team->GetPlayersInCircle(makeRef<v3d>(-0.6f, 0.0f, 0.0f), 35.0f, 0.0f);
    cPlayer* later = nullptr;
    for (cPlayer* p : order)
        if (p == a || p == b) later = p;
    Ref<cPlan> plan = sc.score();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->intent, subPlan::PASS);
    EXPECT_EQ(ScoreScene::passOf(plan)->receiver, later);
    EXPECT_EQ(sc.passDecision()->State(), eDecisionState::COMPLETED);
    EXPECT_EQ(sc.planData.highestScorer, cPlayer::cPlanData::eHighestScorer::FORWARD_PASS);
    EXPECT_FLOAT_EQ(sc.planData.highScore, sc.passDecision()->scoreData.score);
    // Swapped sides, the same slot wins: it is the order, not the place.
    sc.s.place(a, -0.6f, -14.0f);
    sc.s.place(b, -0.6f, 14.0f);
    EXPECT_EQ(ScoreScene::passOf(sc.score())->receiver, later);
}

// A side two up holds the ball once the match clock passes 85 minutes.
TEST(PassScore, TheHoldingRuleReadsTheMatchClock) {
    ScoreScene sc;
    cPlayer* mate = sc.s.player(TeamID::HOME, 9);
    sc.s.place(mate, 20.0f, 3.0f);
    const auto& periods = sc.s.m->periods;
    auto scoreAt = [&](float clockMinutes, int lead) {
        sc.s.m->currentPeriod = 1;
        // Simulation time of that clock in the second half.
        float t = periods[1][2];
        while (sc.s.m->simTimeToMatchTime(t) < clockMinutes * 60.0f) t += 0.05f;
        sc.s.m->time = t;
        sc.s.score(lead, 0);
        cMatch::simTime = scene::kStateTime;
        sc.score();
        return sc.passDecision()->scoreData.score;
    };
    const float late = scoreAt(87.0f, 2);
    const float lateOneUp = scoreAt(87.0f, 1);
    const float earlyTwoUp = scoreAt(70.0f, 2);
    EXPECT_LT(late, lateOneUp);
    EXPECT_FLOAT_EQ(earlyTwoUp, lateOneUp);
    sc.s.m->time = scene::kStateTime;
    sc.s.m->currentPeriod = 0;
}

TEST(PassScore, OffsideAtTheKickAndContestedPasses) {
    ScoreScene sc;
    cPlayer* runner = sc.s.player(TeamID::HOME, 9);
    // Onside now, beyond the line by the time the passer has turned.
    sc.s.place(sc.passer, -0.6f, 0.0f, 0.0f, 0.0f);
    sc.passer->rot = makeRef<cRot>(-1.5707964f, 0.0f, 0.0f, 0.0f);  // facing his own goal
    sc.s.place(runner, 33.0f, 2.0f, 9.0f, 0.0f);
    EXPECT_FALSE(sc.score());
    EXPECT_EQ(sc.passDecision()->State(), eDecisionState::CONSIDERED);
    // Standing there he stays onside and gets the pass.
    sc.s.place(runner, 33.0f, 2.0f);
    sc.passer->rot = makeRef<cRot>(-1.5707964f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(ScoreScene::passOf(sc.score())->receiver, runner);

    // A contested pass outside the attacking zone is discarded.
    ScoreScene mid;
    cPlayer* mate = mid.s.player(TeamID::HOME, 9);
    cPlayer* opponent = mid.s.player(TeamID::AWAY, 6);
    mid.s.place(mate, 20.0f, 0.0f);
    mid.s.place(opponent, 10.0f, 0.0f);
    EXPECT_FALSE(mid.score());
}

TEST(PassScore, AnArrivingBallIsControlledBeforeThePass) {
    ScoreScene sc;
    cPlayer* mate = sc.s.player(TeamID::HOME, 9);
    sc.s.place(mate, 15.0f, 10.0f);
    Ref<cControlInfo> info = makeRef<cControlInfo>();
    info->relSpeed = 30.0f;
    info->ballTime = 0.5f;
    info->myGoalDist = 50.0f;
    info->height = controlHeight::FOOT;
    info->myVel = makeRef<v3d>();
    Ref<cPlan> plan = sc.score(info);
    ASSERT_TRUE(plan);
    ASSERT_GE(plan->actions.size(), 2u);
    EXPECT_TRUE(dynamic_cast<cActionControl*>(plan->actions.front().get()));
    EXPECT_EQ(ScoreScene::passOf(plan)->foot, cPlayer::Foot::RIGHT);
    EXPECT_TRUE(ScoreScene::passOf(plan)->alongGround);
}

TEST(PassScore, NoCandidateInRangeGivesNoPlan) {
    ScoreScene sc;
    const int before = sc.s.seed();
    EXPECT_FALSE(sc.score());
    EXPECT_EQ(sc.s.stepsSince(before), 0);
    EXPECT_EQ(sc.passDecision()->State(), eDecisionState::CONSIDERED);
}

// The match being simulated is the thread's newest: one engine at a time.
TEST(PassScore, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    auto stage = [](ScoreScene& sc) {
        sc.s.place(sc.s.player(TeamID::HOME, 7), 8.0f, 12.0f);
        sc.s.place(sc.s.player(TeamID::HOME, 9), 22.0f, -6.0f);
        sc.s.place(sc.s.player(TeamID::AWAY, 8), 12.0f, 2.0f);
    };
    struct Picked {
        cPlayer* receiver;
        float score, targetX, targetY;
        int steps;
    };
    auto pick = [](ScoreScene& sc) {
        const int before = sc.s.seed();
        Ref<cPlan> plan = sc.score();
        cActionPass* pass = ScoreScene::passOf(plan);
        return Picked{pass ? pass->receiver : nullptr, sc.passDecision()->scoreData.score,
                      pass ? pass->passPos->vx : 0.0f, pass ? pass->passPos->vy : 0.0f, sc.s.stepsSince(before)};
    };
    Picked first{};
    int firstReceiverNum = 0;
    {
        ScoreScene a(31);
        stage(a);
        a.s.saveForRollback();
        first = pick(a);
        ASSERT_TRUE(first.receiver);
        // Per candidate: the speed draw, the animation's and the offside line's.
        EXPECT_GE(first.steps, 3);
        firstReceiverNum = first.receiver->playerNum;
        a.s.rollBack();
        const Picked again = pick(a);
        EXPECT_EQ(again.receiver, first.receiver);
        EXPECT_EQ(again.score, first.score);
        EXPECT_EQ(again.targetX, first.targetX);
        EXPECT_EQ(again.targetY, first.targetY);
        EXPECT_EQ(again.steps, first.steps);
    }
    ScoreScene b(31);
    stage(b);
    const Picked second = pick(b);
    ASSERT_TRUE(second.receiver);
    EXPECT_EQ(second.receiver->playerNum, firstReceiverNum);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.targetX, first.targetX);
    EXPECT_EQ(second.steps, first.steps);
}

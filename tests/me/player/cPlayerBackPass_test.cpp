// Scoring a pass back to a team-mate: no back pass from deep in the own
// half, the score of a candidate and the draws it takes, the keeper as the
// last resort, the side's wish to play safe, contested passes, the plan
// built, and the two ways the option is rejected.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/geometry/cGameutil.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

struct BackPassScene {
    // The passer of HOME (attacking towards x = +52) on the ball at (x, y).
    BackPassScene(float x, float y, int seed = 11) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        passer = s.player(TeamID::HOME, 6);
        s.m->playerOnBall = passer->playerNum;
        s.stageBall(makeRef<v3d>(x, y, 0.0f));
        s.place(passer, x - 0.6f, y);
    }
    cDecisionResult* decision() const {
        return passer->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::PASS_BACKWARDS))
            .get();
    }
    Ref<cPlan> score(cControlInfo* control = nullptr) {
        planData = cPlayer::cPlanData();
        return passer->getBackPassScore(decision(), planData, control, 100.0f, 0.0f);
    }
    static cActionPass* passOf(cPlan* plan) {
        return plan ? dynamic_cast<cActionPass*>(plan->findLastActionOfType(cAction::Type::PASS)) : nullptr;
    }
    cPlayer* receiverOf(cPlan* plan) const {
        cActionPass* pass = passOf(plan);
        return pass ? pass->receiver : nullptr;
    }

    PitchScene s;
    cPlayer* passer = nullptr;
    cPlayer::cPlanData planData;
};

float curve(const std::vector<float>& c, float x) { return cGameutil::scoreFromArray(x, c); }

}  // namespace

// Deep in the own half (in the side's own frame) nobody passes back, and
// nothing is drawn; just short of that line the candidates are scored.
TEST(BackPassScore, NoBackPassFromDeepInTheOwnHalf) {
    struct Case {
        int direction;
        float ballX;
        bool tooFarBack;
    };
    for (const Case c : {Case{1, -31.0f, true}, Case{1, -29.0f, false}, Case{-1, 31.0f, true}, Case{-1, 29.0f, false}}) {
        SCOPED_TRACE(c.ballX);
        BackPassScene sc(c.ballX, 0.0f);
        sc.s.home->setGoalDirection(c.direction);
        sc.s.away->setGoalDirection(-c.direction);
        // A team-mate nearer his own goal, so that a scoring pass has a candidate.
        sc.s.place(sc.s.player(TeamID::HOME, 4), c.ballX - 10.0f * static_cast<float>(c.direction), 15.0f);
        const int before = sc.s.seed();
        Ref<cPlan> plan = sc.score();
        if (c.tooFarBack) {
            EXPECT_FALSE(plan);
            EXPECT_EQ(sc.decision()->State(), eDecisionState::REJECTED);
            EXPECT_EQ(sc.s.stepsSince(before), 0);
        } else {
            EXPECT_GT(sc.s.stepsSince(before), 0);
        }
    }
}

// The score is the distance curve of where the receiver takes the ball plus
// a tenth of a draw, times the danger of where he stands (in the middle of
// the pitch) and his room; the plan's score adds the space term to the
// weighted score. The speed draw comes first, the score's share second.
TEST(BackPassScore, TheCandidateScoreAndThePlan) {
    BackPassScene sc(0.0f, 0.0f);
    cPlayer* mate = sc.s.player(TeamID::HOME, 4);
    cPlayer* opponent = sc.s.player(TeamID::AWAY, 9);
    sc.s.place(mate, -16.0f, 8.0f);
    // Behind the receiver, farther from the ball than he is.
    sc.s.place(opponent, -22.0f, 8.0f);

    cRand probe(sc.s.seed());
    probe.Float();  // the speed draw: the receiver is behind, so a normal pass either way
    const float share = probe.Float();
    const cMatchSetup::cKick& kick = sc.s.m->matchSetup->kick;
    Ref<v3d> ball = sc.s.m->ball->getPosition(0.0f);
    Ref<v3d> v = mate->receiveBallPos(ball, kick.pass.min, kick.pass.max, 0.0f);
    const float dd = v3d::dist(v, ball);
    const float room = 6.0f;
    const float expected = (curve(mate->backpassDist, dd) + 0.1f * share) * curve(mate->backpassDanger, -16.0f + 52.0f) *
                           curve(mate->backpassSpace, std::min(room, 10.0f));
    const float s = expected * cMatchSetup::MODDED_BACKPASS_WEIGHT->value + 1.5f * room;

    Ref<cPlan> plan = sc.score();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->intent, subPlan::PASS);
    cActionPass* pass = BackPassScene::passOf(plan);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->receiver, mate);
    EXPECT_TRUE(pass->backpass);
    EXPECT_TRUE(pass->alongGround);
    EXPECT_FALSE(pass->freeKick);
    ASSERT_TRUE(mate->backPassType);
    EXPECT_EQ(pass->passType.min, mate->backPassType->min);
    EXPECT_EQ(pass->passType.max, mate->backPassType->max);
    EXPECT_NEAR(sc.passer->closestOppDist, room, 1e-4f);
    EXPECT_EQ(sc.decision()->State(), eDecisionState::COMPLETED);
    EXPECT_NEAR(sc.decision()->scoreData.score, s, 1e-3f * std::fabs(s));
    EXPECT_EQ(sc.planData.highestScorer, cPlayer::cPlanData::eHighestScorer::BACK_PASS);
    EXPECT_NEAR(sc.planData.highScore, s, 1e-3f * std::fabs(s));

    // A receive point more than 6 m ahead of the ball is no back pass; the
    // option is rejected after his speed draw, without scoring him.
    BackPassScene ahead(0.0f, 0.0f);
    ahead.s.place(ahead.s.player(TeamID::HOME, 9), 20.0f, 4.0f);
    const int before = ahead.s.seed();
    EXPECT_FALSE(ahead.score());
    EXPECT_EQ(ahead.decision()->State(), eDecisionState::REJECTED);
    EXPECT_EQ(ahead.s.stepsSince(before), 1);
}

// Nobody within 40 m: rejected with no draw; team-mates in range who all
// fail: rejected after their draws.
TEST(BackPassScore, TheTwoRejections) {
    BackPassScene alone(0.0f, 0.0f);
    int before = alone.s.seed();
    EXPECT_FALSE(alone.score());
    EXPECT_EQ(alone.decision()->State(), eDecisionState::REJECTED);
    EXPECT_EQ(alone.s.stepsSince(before), 0);

    // The only team-mate in range is the keeper, and an opponent stands 12 m from him.
    BackPassScene crowded(-10.0f, 0.0f);
    crowded.s.place(crowded.s.player(TeamID::HOME, 1), -48.0f, 0.0f);
    crowded.s.place(crowded.s.player(TeamID::AWAY, 9), -36.0f, 0.0f);
    before = crowded.s.seed();
    EXPECT_FALSE(crowded.score());
    EXPECT_EQ(crowded.decision()->State(), eDecisionState::REJECTED);
    EXPECT_EQ(crowded.s.stepsSince(before), 2);  // his speed draw and his score's share
}

// The keeper needs 15 m of room and is tried after every outfield
// candidate, however they score.
TEST(BackPassScore, TheKeeperIsTheLastResort) {
    // Alone with room: he gets the ball.
    BackPassScene free(-10.0f, 0.0f);
    cPlayer* keeper = free.s.player(TeamID::HOME, 1);
    free.s.place(keeper, -48.0f, 0.0f);
    free.s.place(free.s.player(TeamID::AWAY, 9), -30.0f, 30.0f);
    EXPECT_EQ(free.receiverOf(free.score()), keeper);
    EXPECT_NEAR(free.passer->closestOppDist, 15.0f, 1e-6f);

    // An outfield team-mate right by the ball scores below zero (his pass is
    // too short) and the keeper above it; the team-mate is still tried first.
    BackPassScene both(-10.0f, 0.0f);
    cPlayer* keeper2 = both.s.player(TeamID::HOME, 1);
    cPlayer* near = both.s.player(TeamID::HOME, 4);
    both.s.place(keeper2, -48.0f, 0.0f);
    both.s.place(near, -11.5f, 1.0f);
    both.s.place(both.s.player(TeamID::AWAY, 9), -30.0f, 30.0f);
    Ref<cPlan> plan = both.score();
    EXPECT_EQ(both.receiverOf(plan), near);
}

// The side factor scales the plan's score, not the ranking: goal difference,
// the result late on, the safe passes played and the side's patience.
TEST(BackPassScore, TheSideFactor) {
    struct Case {
        const char* what;
        int home, away;
        bool late;
        float playedSafe, patience;
        float factor;
    };
    const Case cases[] = {
        {"level", 0, 0, false, 0.0f, 1.0f, 1.0f},
        {"five up", 5, 0, false, 0.0f, 1.0f, 1.25f},
        {"one up late", 1, 0, true, 0.0f, 1.0f, 1.1f},
        {"six up late", 6, 0, true, 0.0f, 1.0f, 1.25f * 1.1f},
        {"one down late", 0, 1, true, 0.0f, 1.0f, 0.2f},
        {"one down early", 0, 1, false, 0.0f, 1.0f, 1.0f},
        {"four safe passes", 0, 0, false, 4.0f, 1.0f, 0.5f},
        {"ten safe passes", 0, 0, false, 10.0f, 1.0f, 0.0f},
        {"half patient", 0, 0, false, 0.0f, 0.5f, 1.0f - 1.15f * 0.5f},
        {"impatient", 0, 0, false, 0.0f, 0.1f, 0.0f},
    };
    auto run = [](const Case& c) {
        BackPassScene sc(0.0f, 0.0f);
        sc.s.place(sc.s.player(TeamID::HOME, 4), -16.0f, 8.0f);
        sc.s.place(sc.s.player(TeamID::AWAY, 9), -22.0f, 8.0f);
        sc.s.score(c.home, c.away);
        sc.passer->team->playedSafeCount = c.playedSafe;
        sc.passer->team->patience = c.patience;
        if (c.late) {
            sc.s.m->currentPeriod = 1;
            float t = sc.s.m->periods[1][2];
            while (sc.s.m->simTimeToMatchTime(t) < 87.0f * 60.0f) t += 0.05f;
            sc.s.m->time = t;
            cMatch::simTime = scene::kStateTime;
        }
        EXPECT_TRUE(sc.score()) << c.what;
        return std::pair{sc.decision()->scoreData.score, sc.planData.highScore};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [score, planScore] = run(c);
        // The plan data keeps the unscaled score.
        EXPECT_NEAR(score, c.factor * planScore, 1e-3f * std::fabs(planScore));
    }
}

// A contested pass is still played in the attacking zone, at three tenths
// of its score, and not elsewhere.
TEST(BackPassScore, ContestedPassesOnlyInTheAttackingZone) {
    auto stage = [](BackPassScene& sc, float x) {
        sc.s.place(sc.s.player(TeamID::HOME, 4), x - 20.0f, 0.0f);
        // Standing on the way.
        sc.s.place(sc.s.player(TeamID::AWAY, 9), x - 10.0f, 0.0f);
    };
    BackPassScene attacking(30.0f, 0.0f);
    stage(attacking, 30.0f);
    Ref<cPlan> plan = attacking.score();
    ASSERT_TRUE(plan);
    EXPECT_NEAR(attacking.decision()->scoreData.score, 0.3f * attacking.planData.highScore,
                1e-3f * std::fabs(attacking.planData.highScore));

    BackPassScene midfield(5.0f, 0.0f);
    stage(midfield, 5.0f);
    EXPECT_FALSE(midfield.score());
    EXPECT_EQ(midfield.decision()->State(), eDecisionState::REJECTED);
}

// Balls into space: the option built from the side's best landing point and
// weighed by confidence, flair and patience; no option without a point; the
// kick along the ground (its error, and the same kick when the state is
// simulated again), the lifted kick, and the receiver kept for a ball that
// runs out.
#include "support/SpaceBallScene.h"

#include "me/flow/cStateInfo.h"
#include "me/geometry/cGameutil.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cConfidenceConstants.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::SpaceBallScene;

namespace {

cDecisionResult* spaceOption(cPlayer* p) {
    return p->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::SPACE_BALL)).get();
}

struct WeightOf2000 {
    WeightOf2000() : saved(cMatchSetup::MODDED_SPACEBALL_WEIGHT->value) {
        cMatchSetup::MODDED_SPACEBALL_WEIGHT->value = 2000.0f;
    }
    ~WeightOf2000() { cMatchSetup::MODDED_SPACEBALL_WEIGHT->value = saved; }
    float saved;
};

Ref<cActionSpaceball> groundBall(cPlayer* receiver, float x, float y, float error, const cRange& speeds) {
    Ref<cActionSpaceball> a = makeRef<cActionSpaceball>(makeRef<v3d>(x, y, 0.0f), nullptr, error);
    a->alongGround = true;
    a->speedRange = speeds;
    a->receiver = receiver;
    return a;
}

}  // namespace

// The decision takes the score times the option's weight; the running best
// compares the score before the weight.
TEST(SpaceBall, TheOptionWeighsTheBestPoint) {
    WeightOf2000 weight;
    int offered = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        SpaceBallScene twin(seed);
        const int twinBefore = twin.s.seed();
        twin.evaluate(cSpaceballConfig::spaceBall);
        const int evaluationDraws = twin.s.stepsSince(twinBefore);

        SpaceBallScene sc(seed);
        sc.s.home->patience = 0.4f;
        sc.kicker->attributes->flair.value = 0.7f;
        cPlayer::cPlanData planData;
        cDecisionResult* option = spaceOption(sc.kicker);
        option->Reset();
        const int before = sc.s.seed();
        sc.kicker->getSpaceBallScore(option, planData, nullptr, cSpaceballConfig::spaceBall, 3.0f, 0.0f);
        const std::vector<Ref<cSpaceBallResult>>& list = cTeam::spaceBallPlayers;
        if (list.empty()) {
            EXPECT_EQ(option->State(), eDecisionState::REJECTED);
            continue;
        }
        ++offered;
        EXPECT_EQ(sc.s.stepsSince(before), evaluationDraws + 1);  // and the curl
        cSpaceBallResult* best = list.front();
        for (const Ref<cSpaceBallResult>& r : list)
            if (r->score > best->score) best = r;
        const float conf = sc.kicker->confidence->get(0.0f);
        const float s = best->score * cGameutil::ApplyWeight(0.1f, conf) * cGameutil::ApplyWeight(0.05f, 0.7f) *
                        cGameutil::ApplyWeight(0.05f, 0.6f);
        EXPECT_EQ(option->State(), eDecisionState::COMPLETED);
        EXPECT_FLOAT_EQ(option->scoreData.score, s * 2000.0f);
        EXPECT_FLOAT_EQ(planData.highScore, s);
        EXPECT_EQ(planData.highestScorer, cPlayer::cPlanData::eHighestScorer::SPACE_BALL);

        Ref<cPlan> plan = option->plan;
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->intent, subPlan::SPACE_BALL);
        EXPECT_EQ(plan->debugSelectedAction, best->debugSelectedAction);
        auto* kick = dynamic_cast<cActionSpaceball*>(plan->actions.back().get());
        ASSERT_NE(kick, nullptr);
        EXPECT_EQ(kick->passPos.get(), best->target.get());
        EXPECT_EQ(kick->receiver, sc.runner);
        EXPECT_EQ(kick->alongGround, best->alongGround);
        EXPECT_EQ(kick->distLimit, 55.0f);
        EXPECT_FLOAT_EQ(kick->errorRadius, best->error);
        // A short ball takes its launch angle from the distance; a long one keeps 30 degrees.
        const float d = v3d::dist(makeRef<v3d>(-5.0f, 0.0f, 0.0f), best->target);
        EXPECT_FLOAT_EQ(kick->angle, d < 25.0f ? -1.0f : 0.5235988f);
    }
    EXPECT_GT(offered, 0);
}

TEST(SpaceBall, NoLandingPointRejectsTheOption) {
    SpaceBallScene sc;
    sc.stage(-5.0f, 0.0f, -45.0f, 36.0f, 0.0f);  // the runner joins the others behind the kicker
    cPlayer::cPlanData planData;
    planData.highScore = 3.0f;
    planData.highestScorer = cPlayer::cPlanData::eHighestScorer::FORWARD_PASS;
    cDecisionResult* option = spaceOption(sc.kicker);
    option->Reset();
    sc.kicker->getSpaceBallScore(option, planData, nullptr, cSpaceballConfig::throughBall, 3.0f, 0.0f);
    EXPECT_EQ(option->State(), eDecisionState::REJECTED);
    EXPECT_FALSE(option->plan);
    EXPECT_EQ(planData.highScore, 3.0f);
    EXPECT_EQ(planData.highestScorer, cPlayer::cPlanData::eHighestScorer::FORWARD_PASS);
}

// The error moves the action's own target by exactly its radius; when the
// state is simulated again the same kick is played from the same point.
TEST(SpaceBall, AlongTheGroundTheSameKickWhenSimulatedAgain) {
    struct Outcome {
        float x, y;
        float t;
        std::int32_t state;
        TeamID team;
        std::int32_t onBall;
        int steps;
        bool operator==(const Outcome&) const = default;
    };
    auto kick = [](SpaceBallScene& sc, cActionSpaceball* a) {
        const int before = sc.s.seed();
        Ref<cPlayResult> r = sc.kicker->spaceBall(a);
        return Outcome{a->passPos->vx, a->passPos->vy, r->t, r->engineState, r->teamInPlay, r->playerOnBall,
                       sc.s.stepsSince(before)};
    };
    SpaceBallScene a(17);
    const cRange pass = a.s.m->matchSetup->kick.pass;
    Ref<cActionSpaceball> action = groundBall(a.runner, 20.0f, 4.0f, 2.0f, pass);
    a.s.saveForRollback();
    const Outcome first = kick(a, action);
    EXPECT_NEAR(std::hypot(first.x - 20.0f, first.y - 4.0f), 2.0f, 1e-4f);
    EXPECT_GE(first.steps, 1);
    a.s.rollBack();
    EXPECT_EQ(kick(a, action), first);

    SpaceBallScene b(17);
    EXPECT_EQ(kick(b, groundBall(b.runner, 20.0f, 4.0f, 2.0f, pass)), first);
}

TEST(SpaceBall, ALiftedBallChasedAtTheInterceptSpeeds) {
    SpaceBallScene sc;
    for (const auto& [pos, p] : sc.s.away->teamPos) p->maxInterceptSpeed = 1.0f;
    Ref<cActionSpaceball> a = makeRef<cActionSpaceball>(makeRef<v3d>(25.0f, 4.0f, 0.0f), nullptr, 3.0f);
    a->receiver = sc.runner;
    a->angle = -1.0f;
    Ref<cPlayResult> r = sc.kicker->spaceBall(a);
    EXPECT_EQ(a->pruneUp, TeamID::BOTH);
    for (const auto& [pos, p] : sc.s.away->teamPos) EXPECT_FLOAT_EQ(p->maxInterceptSpeed, 0.8f * p->maxSpeed(true));
    ASSERT_TRUE(r->engineStateInfo);
    const InfoValue* type = r->engineStateInfo->find("type");
    const bool offside =
        type && std::holds_alternative<std::string>(*type) && std::get<std::string>(*type) == "offside";
    if (!offside) {
        EXPECT_EQ(r->action, actions::SPACE_BALL);
    }
    EXPECT_TRUE(r->engineStateInfo->has("PassEnd"));
}

// A ball that runs out tells the shape code who it was meant for; one for
// nobody writes nothing.
TEST(SpaceBall, ABallThatRunsOutKeepsItsReceiver) {
    for (bool withReceiver : {true, false}) {
        SCOPED_TRACE(withReceiver);
        SpaceBallScene sc;
        sc.stage(-5.0f, 0.0f, -45.0f, 36.0f, 0.0f);
        Ref<cActionSpaceball> a =
            groundBall(withReceiver ? sc.runner : nullptr, 10.0f, 60.0f, 0.0f, sc.s.m->matchSetup->kick.pass);
        Ref<cPlayResult> r = sc.kicker->spaceBall(a);
        ASSERT_EQ(r->engineState, engineStates::OUT_OF_PLAY);
        EXPECT_EQ(r->action, actions::SPACE_BALL);
        if (withReceiver) {
            EXPECT_EQ(r->engineStateInfo->tryInt("targetedPlayer").value_or(-1), sc.runner->playerNum);
        } else {
            EXPECT_FALSE(r->engineStateInfo->has("targetedPlayer"));
        }
    }
}

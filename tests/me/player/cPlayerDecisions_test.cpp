#include "me/player/cPlayerDecisions.h"

#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/player/cPlayerActions.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

void complete(cPlayerDecisions& set, int option, float score) {
    set.results[option]->SetAsConsidered();
    set.results[option]->SetAsCompleted(score, nullptr);
}

}  // namespace

TEST(cPlayerDecisions, SetsHoldOneResultPerOption) {
    cPlayerOnBallDecisions onBall;
    cPlayerAttackingDecisions attacking;
    cPlayerDefendingDecisions defending;
    struct Case {
        cPlayerDecisions* set;
        eDecisionSet kind;
        std::size_t count;
        int typedBest;
    } cases[] = {{&onBall, eDecisionSet::ON_BALL, 15, static_cast<int>(onBall.bestDecisionIndex)},
                 {&attacking, eDecisionSet::ATTACKING, 10, static_cast<int>(attacking.bestDecisionIndex)},
                 {&defending, eDecisionSet::DEFENDING, 15, static_cast<int>(defending.bestDecisionIndex)}};
    EXPECT_EQ(cases[0].typedBest, -1);
    EXPECT_EQ(cases[1].typedBest, 0);
    EXPECT_EQ(cases[2].typedBest, 0);
    for (const auto& c : cases) {
        EXPECT_EQ(c.set->decisionSet, c.kind);
        EXPECT_EQ(c.set->bestDecisionIndex, -1);
        EXPECT_EQ(c.set->decisionTime, -1.0f);
        ASSERT_EQ(c.set->results.size(), c.count);
        for (std::size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(c.set->results[i]->type, static_cast<int>(i));
            EXPECT_EQ(c.set->results[i]->decisionSet, c.kind);
            EXPECT_EQ(c.set->results[i]->parent, c.set);
            EXPECT_EQ(c.set->results[i]->scoreData.score, -1.0f);
        }
    }
    EXPECT_EQ(onBall.results[6]->Name(), cDecisionConstants::GetOnBallDecisionName(eOnBallDecisions::SHOOT));
}

TEST(cPlayerDecisions, CountersFollowEveryStateChange) {
    cPlayerOnBallDecisions set;
    complete(set, 0, 10.0f);
    complete(set, 1, 20.0f);
    set.results[2]->SetAsConsidered();
    EXPECT_EQ(set.totalCompletedResults, 2);
    EXPECT_EQ(set.totalConsideredResults, 1);

    set.results[0]->Reject("no");  // completed -> rejected
    EXPECT_EQ(set.totalCompletedResults, 1);
    EXPECT_EQ(set.totalConsideredResults, 1);
    set.results[2]->Reject("no");  // considered -> rejected
    EXPECT_EQ(set.totalConsideredResults, 0);
    set.results[1]->SetAsConsidered();  // completed -> considered
    EXPECT_EQ(set.totalCompletedResults, 0);
    EXPECT_EQ(set.totalConsideredResults, 1);
    EXPECT_EQ(set.results[0]->reason, "");  // reasons are not kept

    Ref<cPlan> plan = makeRef<cPlan>();
    set.results[3]->SetAsConsidered();
    set.results[3]->SetAsCompleted(5.0f, plan);
    EXPECT_TRUE(set.results[3]->HasOptions());
    set.decisionTime = 12.0f;
    set.Reset();
    EXPECT_EQ(set.totalCompletedResults, 0);
    EXPECT_EQ(set.totalConsideredResults, 0);
    EXPECT_EQ(set.decisionTime, -1.0f);
    EXPECT_FALSE(set.results[3]->HasOptions());
    EXPECT_EQ(set.results[3]->state, eDecisionState::IGNORED);
    EXPECT_EQ(set.results[3]->scoreData.score, -1.0f);
}

TEST(cPlayerDecisions, WinnerWithoutNoise) {
    cPlayerOnBallDecisions set;
    complete(set, 0, 40.0f);
    complete(set, 1, 55.0f);
    set.results[1]->Reject("worse");
    complete(set, 2, 40.0f);
    EXPECT_EQ(set.GetHighestScoringResult(0.0f), set.results[0].get());
    EXPECT_EQ(set.GetHighestScoringDecision(), 0);

    cPlayerAttackingDecisions zero;
    complete(zero, 3, 0.0f);
    complete(zero, 4, -1.0f);
    EXPECT_EQ(zero.GetHighestScoringResult(0.0f), cDecisionConstants::EMPTY_RESULT);
    EXPECT_EQ(zero.GetHighestScoringDecision(), 3);
    EXPECT_EQ(cDecisionConstants::EMPTY_RESULT->type, -1);
    EXPECT_EQ(cDecisionConstants::EMPTY_RESULT->scoreData.score, -1.0f);
    EXPECT_FALSE(cDecisionConstants::EMPTY_RESULT->HasOptions());

    cPlayerDefendingDecisions none;
    EXPECT_EQ(none.GetHighestScoringDecision(), -1);
}

TEST(cPlayerDecisions, NoiseDrawsOncePerQualifyingResultFromTheMatchGenerator) {
    cSoccerEngine engine{11, nullptr};
    cPlayerOnBallDecisions set;
    complete(set, 2, 10.0f);
    complete(set, 5, 12.0f);
    complete(set, 7, 0.0f);  // not above 0: no draw
    for (int seed : {1, 2, 3, 77, 12345}) {
        cRand copy(seed);
        const float r2 = copy.Float();
        const float r5 = copy.Float();
        const int expected = 10.0f + r2 * 50.0f > 12.0f + r5 * 50.0f ? 2 : 5;
        engine.rand->setSeed(seed);
        EXPECT_EQ(set.GetHighestScoringResult(50.0f)->type, expected) << seed;
        EXPECT_EQ(engine.rand->getSeed(), copy.getSeed()) << "two draws, no more";
        engine.rand->setSeed(seed);
        EXPECT_EQ(set.GetHighestScoringResult(50.0f)->type, expected) << "same state, same winner";
    }
}

TEST(cPlayerActions, AddAndQuery) {
    cPlayerActions a;
    EXPECT_FALSE(a.IsPerformingAction(playerAction::DIVING, 0.0f));
    a.AddAction(playerAction::DIVING, 0.5f, 1.6f);
    EXPECT_TRUE(a.hasActions);
    EXPECT_TRUE(a.IsPerformingAction(playerAction::DIVING, 0.5f));
    EXPECT_TRUE(a.IsPerformingAction(playerAction::DIVING, 1.6f));
    EXPECT_FALSE(a.IsPerformingAction(playerAction::DIVING, 1.7f));
    EXPECT_FALSE(a.IsPerformingAction(playerAction::NONE, 1.0f));
}

/*
 * Checks how a player's options are scored and picked. A result is marked as considered, then
 * completed with a score or rejected, and its owning set keeps the counters in step and picks the
 * winner from the completed results. The noisy pick draws from the match generator, so its tests
 * control the seed. The later tests cover the static score arithmetic, the pitch zone comparison
 * and the detail records, where static helpers write into a shared working copy.
 */
#include "me/player/cPlayerDecisions.h"

#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/player/cDecisionData.h"
#include "me/player/cDribbleDecisionData.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerActions.h"
#include "me/player/cSpaceBallResult.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

// Takes a result through both states in order, so the set's considered count rises and falls again
// before the completed count rises. The option is the index into results, and no plan is attached.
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
        // Read through the concrete type, because each derived set has a bestDecisionIndex of its
        // own beside the base one. Through the base pointer the loop below sees -1 for all three
        // sets, while the typed member starts at -1 only for the on-ball set and at 0 for the
        // other two.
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
            // A result's type equals its position, which lets callers use the winner's type as an
            // option index.
            EXPECT_EQ(c.set->results[i]->type, static_cast<int>(i));
            EXPECT_EQ(c.set->results[i]->decisionSet, c.kind);
            // The state changes are called on the result but the counters live in the set, so each
            // result has to point back to its own set.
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
    // Three results were considered and two of them moved on. Completing takes a result out of the
    // considered count, so the two counters never hold the same result.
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
    // At this point one result is completed and another only considered, so the reset has both
    // counters to clear as well as the plan, the score and the decision time.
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
    // Rejection takes the 55 out of the contest, which leaves options 0 and 2 level at 40, and the
    // lower index wins.
    set.results[1]->Reject("worse");
    complete(set, 2, 40.0f);
    EXPECT_EQ(set.GetHighestScoringResult(0.0f), set.results[0].get());
    EXPECT_EQ(set.GetHighestScoringDecision(), 0);

    // The two pickers treat a score of 0 differently. GetHighestScoringResult wants more than 0
    // and falls back to the shared empty result, while GetHighestScoringDecision still names
    // option 3, whose 0 beats the -1 of option 4.
    cPlayerAttackingDecisions zero;
    complete(zero, 3, 0.0f);
    complete(zero, 4, -1.0f);
    EXPECT_EQ(zero.GetHighestScoringResult(0.0f), cDecisionConstants::EMPTY_RESULT);
    EXPECT_EQ(zero.GetHighestScoringDecision(), 3);
    // The fallback is a real object rather than null, so a caller recognises it by its type of -1.
    EXPECT_EQ(cDecisionConstants::EMPTY_RESULT->type, -1);
    EXPECT_EQ(cDecisionConstants::EMPTY_RESULT->scoreData.score, -1.0f);
    EXPECT_FALSE(cDecisionConstants::EMPTY_RESULT->HasOptions());

    cPlayerDefendingDecisions none;
    EXPECT_EQ(none.GetHighestScoringDecision(), -1);
}

TEST(cPlayerDecisions, NoiseDrawsOncePerQualifyingResultFromTheMatchGenerator) {
    // The set is handed no generator, yet its draws come from this engine's rand, so the engine
    // has to exist before the noisy picks.
    cSoccerEngine engine{11, nullptr};
    cPlayerOnBallDecisions set;
    complete(set, 2, 10.0f);
    complete(set, 5, 12.0f);
    complete(set, 7, 0.0f);  // not above 0: no draw
    for (int seed : {1, 2, 3, 77, 12345}) {
        cRand copy(seed);
        // The twin generator has to draw in the order the set does, by rising option index.
        // Separate statements fix that order.
        const float r2 = copy.Float();
        const float r5 = copy.Float();
        // Noise of 50 is scaled by the draw and added to the score. With draws of 0.1 and 0.02
        // option 2 gets 15 and option 5 gets 13, so option 2 makes up its deficit once its draw is
        // more than 0.04 higher.
        const int expected = 10.0f + r2 * 50.0f > 12.0f + r5 * 50.0f ? 2 : 5;
        engine.rand->setSeed(seed);
        EXPECT_EQ(set.GetHighestScoringResult(50.0f)->type, expected) << seed;
        // Equal generator states also prove that option 7, completed at 0, used no draw. An extra
        // draw would shift every later random event in the match.
        EXPECT_EQ(engine.rand->getSeed(), copy.getSeed()) << "two draws, no more";
        // The first pick moved the generator on, so the seed has to be set again for the repeat to
        // start from the same state.
        engine.rand->setSeed(seed);
        EXPECT_EQ(set.GetHighestScoringResult(50.0f)->type, expected) << "same state, same winner";
    }
}

TEST(cPlayerActions, AddAndQuery) {
    cPlayerActions a;
    EXPECT_FALSE(a.IsPerformingAction(playerAction::DIVING, 0.0f));
    // The two numbers are a start and an end time, not a start and a length: 1.7 is already
    // outside, though 0.5 + 1.6 would reach 2.1. Both ends count as inside.
    a.AddAction(playerAction::DIVING, 0.5f, 1.6f);
    EXPECT_TRUE(a.hasActions);
    EXPECT_TRUE(a.IsPerformingAction(playerAction::DIVING, 0.5f));
    EXPECT_TRUE(a.IsPerformingAction(playerAction::DIVING, 1.6f));
    EXPECT_FALSE(a.IsPerformingAction(playerAction::DIVING, 1.7f));
    EXPECT_FALSE(a.IsPerformingAction(playerAction::NONE, 1.0f));
}

TEST(cPlayerDecisions, EqualScoresGoToTheEarlierOption) {
    cPlayerDefendingDecisions set;
    // Completed out of index order on purpose: option 3 wins over 9, which finished first, so ties
    // depend on the index alone. Option 0, completed last of all, then takes the lead.
    complete(set, 9, 25.0f);
    complete(set, 3, 25.0f);
    complete(set, 12, 25.0f);
    EXPECT_EQ(set.GetHighestScoringDecision(), 3);
    EXPECT_EQ(set.GetHighestScoringResult(0.0f)->type, 3);
    complete(set, 0, 25.0f);
    EXPECT_EQ(set.GetHighestScoringResult(0.0f)->type, 0);
}

TEST(cPlayerDecisions, CompletingWithoutArgumentsKeepsWhatTheScorerSet) {
    cPlayerAttackingDecisions set;
    cDecisionResult& r = *set.results[4];
    r.SetAsConsidered();
    // A scorer may write the score and plan straight into the result. The call without arguments
    // then changes only the state and the counters, where the other form would be given both
    // values.
    r.scoreData.score = 17.0f;
    r.plan = makeRef<cPlan>();
    r.SetAsCompleted();
    EXPECT_EQ(r.state, eDecisionState::COMPLETED);
    EXPECT_EQ(r.scoreData.score, 17.0f);
    EXPECT_TRUE(r.HasOptions());
    EXPECT_EQ(set.totalCompletedResults, 1);
    EXPECT_EQ(set.totalConsideredResults, 0);
    EXPECT_EQ(set.GetHighestScoringResult(0.0f), &r);
}

TEST(cDecisionScoring, ScoreOperations) {
    // The lambdas capture nothing, so they convert to plain function pointers, and each one
    // changes the score in place through the reference.
    struct Case { const char* what; float start; float expected; void (*apply)(float&); };
    // Shrinking blends the factor with 1 by the weight: factor 0.2 at weight 0.5 gives 1 - 0.5 *
    // 0.8 = 0.6, so 10 becomes 6. The last flag says whether the result may be 0; when it is
    // false, a multiplier of 0 leaves the score as it was.
    const Case cases[] = {
        {"add extra", 30, 35, [](float& s) { cDecisionScoreData::AddExtraScore(s, "x", 5.0f); }},
        {"add value", 30, 28, [](float& s) { cPlayerSpecificDecisionData::AddScoreValue(s, "x", -2.0f); }},
        {"multiply extra", 30, 15, [](float& s) { cDecisionScoreData::MultiplyExtraScore(s, "x", 0.5f); }},
        {"multiply by 0, may not be 0", 30, 30,
         [](float& s) { cDecisionScoreData::MultiplyScoreValue(s, "x", 0.0f, false); }},
        {"multiply by 0, may be 0", 30, 0,
         [](float& s) { cPlayerSpecificDecisionData::MultiplyScoreValue(s, "x", 0.0f, true); }},
        {"multiply", 30, 60, [](float& s) { cDecisionScoreData::MultiplyScoreValue(s, "x", 2.0f, false); }},
        {"shrink half-weighted", 10, 6,
         [](float& s) { cDecisionScoreData::ShrinkScoreValue(s, "x", 0.2f, 0.5f, false); }},
        {"shrink unweighted", 10, 10,
         [](float& s) { cDecisionScoreData::ShrinkScoreValue(s, "x", 0.2f, 0.0f, true); }},
        {"shrink fully weighted", 10, 2,
         [](float& s) { cDecisionScoreData::ShrinkScoreValue(s, "x", 0.2f, 1.0f, false); }},
        {"shrink to 0, may not be 0", 10, 10,
         [](float& s) { cDecisionScoreData::ShrinkScoreValue(s, "x", 0.0f, 1.0f, false); }},
        {"shrink to 0, may be 0", 10, 0,
         [](float& s) { cPlayerSpecificDecisionData::ShrinkScoreValue(s, "x", 0.0f, 1.0f, true); }},
    };
    for (const Case& c : cases) {
        float score = c.start;
        c.apply(score);
        EXPECT_FLOAT_EQ(score, c.expected) << c.what;
    }
    EXPECT_EQ(cDecisionScoreData::AddAverageValue("x", 0.37f), 0.37f);
}

TEST(cDecisionScoring, PitchZoneChecks) {
    using Op = cDecisionOperator;
    struct Case { float component; Op op; float limit; bool absolute; bool expected; };
    // With the absolute flag, -30 is compared as 30 and is not below 20; without it the sign
    // counts and the check passes. Comparisons are strict, so 20 is not greater than 20, and an
    // operator value outside the known ones yields false.
    const Case cases[] = {
        {-30.0f, Op::LESS_THAN, 20.0f, true, false},
        {-30.0f, Op::LESS_THAN, 20.0f, false, true},
        {-30.0f, Op::GREATER_THAN, 20.0f, true, true},
        {20.0f, Op::GREATER_THAN, 20.0f, false, false},
        {5.0f, static_cast<Op>(7), 20.0f, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cDecisionData::AddPitchPosCheck(c.component, c.op, c.limit, cDecisionAxis::Y, c.absolute, "zone",
                                                  nullptr),
                  c.expected)
            << c.component << " " << static_cast<int>(c.op) << " " << c.limit << " " << c.absolute;
}

TEST(cDecisionData, DetailRecordsAndTheWorkingCopy) {
    cPlayerOnBallDecisions set;
    // Every result has detail of its own; the shared empty result has none.
    EXPECT_TRUE(set.results[0]->decisionData);
    EXPECT_NE(set.results[0]->decisionData.get(), set.results[1]->decisionData.get());
    EXPECT_FALSE(cDecisionConstants::EMPTY_RESULT->decisionData);
    set.Reset();
    EXPECT_TRUE(set.results[0]->decisionData);

    Ref<cDecisionData> data = makeRef<cDecisionData>();
    ASSERT_TRUE(data->self);
    // Building a record makes its self the shared working copy, which is where the static helpers
    // below write.
    EXPECT_EQ(cPlayerSpecificDecisionData::workingCopy.get(), data->self.get());
    EXPECT_TRUE(data->crossData);
    EXPECT_TRUE(data->players.empty());
    EXPECT_TRUE(data->decisionLines.empty());
    EXPECT_FALSE(data->spaceBallData);
    EXPECT_FALSE(data->shootData);
    EXPECT_FALSE(data->dribbleData);
    EXPECT_FALSE(data->runData);
    EXPECT_TRUE(data->self->alongGround);
    EXPECT_FALSE(data->self->distanceCircles);

    Ref<v3d> at = makeRef<v3d>(3.0f, 4.0f, 0.0f);
    // Neither call names a record: both classes add to the current working copy, so the circles
    // land in data only because it holds that place. The list itself does not exist until the
    // first circle is added.
    cDecisionScoreData::AddDistanceCircle(5.0f, at, "reach");
    cPlayerSpecificDecisionData::AddDistanceCircle(2.0f, at, "close");
    ASSERT_TRUE(data->self->distanceCircles);
    ASSERT_EQ(data->self->distanceCircles->size(), 2u);
    EXPECT_EQ((*data->self->distanceCircles)[0].radius, 5.0f);
    EXPECT_EQ((*data->self->distanceCircles)[1].description, "close");
    // The circle keeps a reference to the same vector, so changing that vector later would move
    // the circle too.
    EXPECT_EQ((*data->self->distanceCircles)[0].position.get(), at.get());

    data->decisionLines.emplace_back("byline", cDecisionOperator::GREATER_THAN, 40.0f, cDecisionAxis::X);
    EXPECT_FALSE(data->decisionLines[0].valid);
    EXPECT_EQ(data->decisionLines[0].axisValue, 40.0f);

    // The named shot types are not consecutive, so the cases include 0, the gap at 2 and a value
    // past the last name, which all give NONE.
    struct Name { std::int32_t type; const char* name; };
    for (const Name& n : {Name{1, "KICK"}, Name{4, "HEADER"}, Name{6, "VOLLEY"}, Name{0, "NONE"}, Name{2, "NONE"},
                          Name{11, "NONE"}})
        EXPECT_EQ(cShootDecisionData::GetShotTypeName(n.type), n.name) << n.type;
}

TEST(cDecisionData, SmallRecordDefaults) {
    Ref<cDribbleDecisionData> dribble = makeRef<cDribbleDecisionData>();
    EXPECT_EQ(dribble->minDist, 100.0f);
    EXPECT_EQ(dribble->aggression, 1.0f);
    EXPECT_EQ(dribble->widePreference, 1.0f);
    EXPECT_EQ(dribble->forwardMin, 16.5f);
    EXPECT_EQ(dribble->forwardMax, 52.0f);
    EXPECT_EQ(dribble->wideMin, 25.15f);
    EXPECT_EQ(dribble->wideMax, 10.0f);
    EXPECT_EQ(dribble->objectiveClarity, 0.0f);
    EXPECT_TRUE(dribble->options.empty());
    EXPECT_EQ(dribble->intentChosen, cPlayer::eDribbleIntent::ADVANCE);

    cPlayer::cPlanData plan;
    plan.highScore = 40.0f;
    plan.scoreVariance = 6.0f;
    // The lowest score still accepted is the best score less the variance: 40 - 6 = 34.
    EXPECT_EQ(plan.MinimumValidScore(), 34.0f);
    EXPECT_EQ(plan.highestScorer, cPlayer::eHighestScorer::NONE);
    // Pins the numeric value, which would shift if an enumerator were inserted ahead of this one.
    EXPECT_EQ(static_cast<int>(cPlayer::eHighestScorer::DRIBBLE), 10);

    Ref<v3d> offset = makeRef<v3d>(1.0f, 2.0f, 0.0f);
    Ref<cSpaceBallRunOffsetData> run = makeRef<cSpaceBallRunOffsetData>(offset);
    // The offset is shared with the caller rather than copied, and the record starts as not valid,
    // with no result attached.
    EXPECT_EQ(run->runOffset.get(), offset.get());
    EXPECT_FALSE(run->valid);
    EXPECT_FALSE(run->spaceBallResult);
    Ref<cSpaceBallResult> result = makeRef<cSpaceBallResult>(12.0f, offset, 1.5f, true, nullptr, nullptr, nullptr,
                                                             cRange(22.0f, 30.0f), nullptr);
    EXPECT_EQ(result->score, 12.0f);
    EXPECT_EQ(result->speedRange.max, 30.0f);
    EXPECT_TRUE(result->debugSelectedAction.empty());
    EXPECT_EQ(cDecisionPositions().runTarget.x, 0.0f);
    EXPECT_TRUE(cDecisionPositions().pitchSpace);
}

// Scoring the dribble option and searching its directions: the keeper and
// the own-goal fallback, a re-simulation that must not dribble, the intent
// by place and crowding, ties in the search, the fallback direction, the
// dribble chain, and the same draws on a second engine and after a rollback.
#include "support/PitchScene.h"

#include "me/interaction/MatchFuture.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

struct DribbleScoreScene {
    explicit DribbleScoreScene(int seed = 11) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        p = s.player(TeamID::HOME, 8);
        s.m->playerOnBall = p->playerNum;
        s.m->prevPlayerOnBall = p->playerNum;
        p->attributes->dribbling.value = 1.0f;
        p->freshness = 1.0f;
        p->energy = 1.0f;
        p->threat = 0.0f;
        p->dribbleChain = 0.0f;
    }
    cDecisionResult* option() const {
        return p->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::DRIBBLE_FORWARDS)).get();
    }
    bool score() {
        option()->Reset();
        planData = cPlayer::cPlanData();
        return p->getDribbleScore(option(), nullptr, planData, nullptr, 0.0f);
    }
    cActionDribble* action() const {
        cPlan* plan = option()->plan;
        return plan ? dynamic_cast<cActionDribble*>(plan->findFirstActionOfType(cAction::Type::DRIBBLE)) : nullptr;
    }

    PitchScene s;
    cPlayer* p = nullptr;
    cPlayer::cPlanData planData;
};

// Tuning values the tests change, put back when they end.
class TuningOverride {
public:
    void set(EditableFloat& value, float v) {
        value.ModifyValue(v);
        changed.push_back(&value);
    }
    ~TuningOverride() {
        for (EditableFloat* v : changed) v->RevertValue();
    }

private:
    std::vector<EditableFloat*> changed;
};

}  // namespace

TEST(DribbleScore, TheKeeperNeverConsidersIt) {
    DribbleScoreScene sc;
    cPlayer* keeper = sc.s.player(TeamID::HOME, 1);
    sc.s.place(keeper, -20.0f, 0.0f);
    cDecisionResult* result =
        keeper->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::DRIBBLE_FORWARDS)).get();
    result->Reset();
    const int before = sc.s.seed();
    EXPECT_FALSE(keeper->getDribbleScore(result, nullptr, sc.planData, nullptr, 0.0f));
    EXPECT_EQ(result->State(), eDecisionState::IGNORED);
    EXPECT_EQ(result->scoreData.score, -1.0f);
    EXPECT_EQ(sc.s.seed(), before);
}

// Near his own goal, or when a dribble cannot reach the best so far, the
// option is the plain forward dribble, completed only when nothing speaks
// against it.
TEST(DribbleScore, TheFallbackNearHisOwnGoal) {
    DribbleScoreScene sc;
    const float w = cMatchSetup::MODDED_DRIBBLE_WEIGHT->value;
    ASSERT_GT(w, 1.0f);
    struct Case {
        const char* what;
        float x;
        float highScore;
        eDecisionState state;
    };
    const Case cases[] = {
        {"16.2 m out", -52.0f + 16.2f, 0.0f, eDecisionState::COMPLETED},
        {"15 m out", -52.0f + 15.0f, 0.0f, eDecisionState::REJECTED},
        {"16.2 m out, out-scored", -52.0f + 16.2f, w + 1.0f, eDecisionState::REJECTED},
        {"far out, out-scored", 0.0f, w + 1.0f, eDecisionState::REJECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sc.s.place(sc.p, c.x, 0.0f);
        sc.option()->Reset();
        sc.planData = cPlayer::cPlanData();
        sc.planData.highScore = c.highScore;
        const int before = sc.s.seed();
        EXPECT_FALSE(sc.p->getDribbleScore(sc.option(), nullptr, sc.planData, nullptr, 0.0f));
        EXPECT_EQ(sc.s.seed(), before);
        EXPECT_EQ(sc.option()->State(), c.state);
        EXPECT_EQ(sc.option()->scoreData.score, 1.0f);
        EXPECT_EQ(sc.planData.highScore, c.highScore);  // the running best is left alone
        ASSERT_NE(sc.action(), nullptr);
        EXPECT_EQ(sc.option()->plan->intent, subPlan::DRIBBLE);
        EXPECT_EQ(sc.action()->direction->vx, 1.0f);
        EXPECT_EQ(sc.action()->direction->vy, 0.0f);
        EXPECT_EQ(sc.action()->intent, DribbleIntent::ADVANCE);
        EXPECT_EQ(sc.action()->distance, 1.0f);
    }
    // The away side's forward dribble heads the other way.
    cPlayer* away = sc.s.player(TeamID::AWAY, 8);
    sc.s.place(away, 52.0f - 16.2f, 0.0f);
    cDecisionResult* result =
        away->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::DRIBBLE_FORWARDS)).get();
    result->Reset();
    sc.planData = cPlayer::cPlanData();
    away->getDribbleScore(result, nullptr, sc.planData, nullptr, 0.0f);
    auto* a = dynamic_cast<cActionDribble*>(result->plan->findFirstActionOfType(cAction::Type::DRIBBLE));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->direction->vx, -1.0f);
}

TEST(DribbleScore, ARollbackThatMustNotDribbleWeighsTheOptionDownOnce) {
    DribbleScoreScene sc;
    sc.s.place(sc.p, 0.0f, 0.0f);
    ASSERT_TRUE(sc.s.m->rollbacks);
    MatchRollbacks& rollbacks = *sc.s.m->rollbacks;
    auto noDribble = [&] {
        Ref<MatchFuture> future = makeRef<MatchFuture>(sc.s.m->time, MatchFuture::Outcome::NO_DRIBBLE);
        rollbacks.futures.push_back(future);
        rollbacks.dribbleRollback = false;
        return future;
    };
    // With the weight at -1 even an empty selection out-scores it: the
    // fallback keeps the option's -1.
    Ref<MatchFuture> future = noDribble();
    sc.score();
    EXPECT_TRUE(future->performed);
    EXPECT_TRUE(rollbacks.dribbleRollback);
    EXPECT_EQ(sc.option()->State(), eDecisionState::REJECTED);
    EXPECT_EQ(sc.option()->scoreData.score, -1.0f);
    // Once honoured it is spent.
    sc.score();
    EXPECT_EQ(sc.option()->State(), eDecisionState::COMPLETED);
    EXPECT_GT(sc.option()->scoreData.score, 1.0f);

    // Where the selection would still take it, the search runs and the
    // score ends at or below 0.
    future = noDribble();
    sc.option()->Reset();
    sc.planData = cPlayer::cPlanData();
    sc.planData.scoreVariance = 2.0f;
    sc.p->getDribbleScore(sc.option(), nullptr, sc.planData, nullptr, 0.0f);
    EXPECT_TRUE(future->performed);
    EXPECT_EQ(sc.option()->State(), eDecisionState::COMPLETED);
    EXPECT_LE(sc.option()->scoreData.score, 0.0f);
    EXPECT_GE(sc.option()->scoreData.score, -2.0f * 1.05f);
}

TEST(DribbleScore, InOpenSpaceNobodyKnocksAndRuns) {
    DribbleScoreScene sc;
    sc.s.place(sc.p, 10.0f, 5.0f);
    EXPECT_TRUE(sc.score());  // nobody within 13 m
    ASSERT_NE(sc.action(), nullptr);
    EXPECT_NE(sc.action()->intent, DribbleIntent::KNOCK_AND_RUN);
    EXPECT_EQ(sc.option()->State(), eDecisionState::COMPLETED);
    EXPECT_GT(sc.option()->scoreData.score, 0.0f);
    EXPECT_EQ(sc.planData.highScore, sc.option()->scoreData.score);
    EXPECT_EQ(sc.planData.highestScorer, cPlayer::cPlanData::eHighestScorer::DRIBBLE);
    // An opponent within 13 m: no longer alone.
    sc.s.place(sc.s.player(TeamID::AWAY, 6), 16.0f, 5.0f);
    EXPECT_FALSE(sc.score());
}

TEST(DribbleScore, OnTheGoalLineOnlyHoldingAndSidewaysIntentsRemain) {
    DribbleScoreScene sc;
    sc.s.place(sc.s.player(TeamID::AWAY, 1), 51.0f, -6.0f);
    for (float y : {-20.0f, -8.0f, 8.0f, 20.0f}) {
        SCOPED_TRACE(y);
        sc.s.place(sc.p, 50.5f, y);
        sc.score();
        ASSERT_NE(sc.action(), nullptr);
        const DribbleIntent i = sc.action()->intent;
        EXPECT_TRUE(i == DribbleIntent::HOLD || i == DribbleIntent::WIDE || i == DribbleIntent::INSIDE ||
                    i == DribbleIntent::CUT_INSIDE)
            << static_cast<int>(i);
    }
    // With those weighed at nothing every value is 0 and the intent is SLOW.
    TuningOverride tuning;
    tuning.set(cMatchSetup::DRIBBLE_HOLD_WEIGHT, 0.0f);
    tuning.set(cMatchSetup::DRIBBLE_WIDE_WEIGHT, 0.0f);
    tuning.set(cMatchSetup::DRIBBLE_INSIDE_WEIGHT, 0.0f);
    tuning.set(cMatchSetup::DRIBBLE_CUT_INSIDE_WEIGHT, 0.0f);
    sc.s.place(sc.p, 50.5f, 10.0f);
    sc.score();
    EXPECT_EQ(sc.action()->intent, DribbleIntent::SLOW);
}

// Far out on the flank deep in his own half the search gives up: the option scores 0.
TEST(DribbleScore, DeepInHisOwnHalfTheSearchScoresNothing) {
    DribbleScoreScene sc;
    sc.s.place(sc.p, -40.0f, 25.0f);
    float searchScore = -5.0f;
    Ref<cPlayer::DribbleDirection> dd = sc.p->FindBestDribble(searchScore, DribbleIntent::ADVANCE, 0.0f);
    EXPECT_EQ(searchScore, 0.0f);
    EXPECT_TRUE(dd->valid);
    EXPECT_EQ(dd->distance, 0.0f);
    EXPECT_GT(dd->direction->vx, 0.99f);
    sc.score();
    EXPECT_EQ(sc.option()->State(), eDecisionState::COMPLETED);
    EXPECT_EQ(sc.option()->scoreData.score, 0.0f);
}

// A holding dribble near the corner of the box: four directions point away
// from the goal and score alike, and each tie costs one draw on top of the
// four of the directions' turns.
TEST(DribbleSearch, EveryTieMetCostsOneDraw) {
    DribbleScoreScene sc;
    sc.s.place(sc.p, 45.0f, 25.0f);
    const int before = sc.s.seed();
    float searchScore = 0.0f;
    Ref<cPlayer::DribbleDirection> dd = sc.p->FindBestDribble(searchScore, DribbleIntent::HOLD, 0.0f);
    EXPECT_EQ(sc.s.stepsSince(before), 4 + 3);
    EXPECT_EQ(searchScore, 1.0f);
    ASSERT_EQ(dd->options.size(), 7u);
    const auto& o = dd->options;
    EXPECT_EQ(o[0]->score, o[1]->score);
    EXPECT_EQ(o[0]->score, o[2]->score);
    EXPECT_EQ(o[0]->score, o[3]->score);
    // The one turned towards the goal wins.
    EXPECT_EQ(o[dd->selectedOption]->directionID, eDribbleDirections::LEFT);
    EXPECT_TRUE(o[dd->selectedOption]->chosen);
    EXPECT_TRUE(dd->valid);
    EXPECT_EQ(dd->objectiveClarity, 1.0f);  // nobody in the way
    for (const auto& opt : o) EXPECT_EQ(opt->parent, dd.get());

    // Without ties only the turns are drawn.
    sc.s.place(sc.p, 0.0f, 0.0f);
    const int again = sc.s.seed();
    sc.p->FindBestDribble(searchScore, DribbleIntent::ADVANCE, 0.0f);
    EXPECT_EQ(sc.s.stepsSince(again), 4);
}

TEST(DribbleSearch, TheTouchesRunIntoTheOpponentsRoom) {
    DribbleScoreScene sc;
    sc.s.place(sc.p, 0.0f, 0.0f);
    // One opponent straight ahead, one to the left.
    sc.s.place(sc.s.player(TeamID::AWAY, 6), 4.0f, 0.0f);
    sc.s.place(sc.s.player(TeamID::AWAY, 7), 2.0f, -3.5f);
    float searchScore = 0.0f;
    Ref<cPlayer::DribbleDirection> dd = sc.p->FindBestDribble(searchScore, DribbleIntent::ADVANCE, 0.0f);
    ASSERT_EQ(dd->obstacles.size(), 2u);
    const cPlayer::DribbleDirectionOption& pick = *dd->options[dd->selectedOption];
    // Away from both: forward to the right.
    EXPECT_TRUE(pick.directionID == eDribbleDirections::FORWARD_SHALLOW_RIGHT ||
                pick.directionID == eDribbleDirections::FORWARD_STEEP_RIGHT)
        << static_cast<int>(pick.directionID);
    EXPECT_GT(dd->direction->vy, 0.0f);
    EXPECT_EQ(dd->kickScore, pick.bestKickOption->score);
    EXPECT_FLOAT_EQ(dd->distance, pick.bestKickOption->distance * 0.65f);
    EXPECT_LT(dd->objectiveClarity, 1.0f);
    // Every touch keeps the tightest room any opponent leaves it.
    for (const auto& opt : dd->options)
        for (const auto& k : opt->kickOptions) EXPECT_LE(k->score, 13.0f * 1.4f);
}

TEST(DribbleSearch, TheBestTouchOnATieIsTheLongerOne) {
    Ref<cPlayer::DribbleDirectionOption> opt =
        makeRef<cPlayer::DribbleDirectionOption>(eDribbleDirections::FORWARD, makeRef<v3d>(1.0f, 0.0f, 0.0f));
    auto touch = [&](cPlayer::DribbleKickDistance d, float score) {
        Ref<cPlayer::DribbleKickOption> k = makeRef<cPlayer::DribbleKickOption>(score, opt.get(), d);
        return k;
    };
    struct Case {
        float close, average, far;
        cPlayer::DribbleKickDistance best;
    };
    const Case cases[] = {
        {5, 4, 3, cPlayer::DribbleKickDistance::CLOSE},   {5, 5, 3, cPlayer::DribbleKickDistance::AVERAGE},
        {5, 5, 5, cPlayer::DribbleKickDistance::FAR},     {3, 5, 5, cPlayer::DribbleKickDistance::FAR},
        {5, 4, 5, cPlayer::DribbleKickDistance::FAR},     {1, 2, 1, cPlayer::DribbleKickDistance::AVERAGE},
    };
    for (const Case& c : cases) {
        Ref<cPlayer::DribbleKickOption> close = touch(cPlayer::DribbleKickDistance::CLOSE, c.close);
        Ref<cPlayer::DribbleKickOption> average = touch(cPlayer::DribbleKickDistance::AVERAGE, c.average);
        Ref<cPlayer::DribbleKickOption> far = touch(cPlayer::DribbleKickDistance::FAR, c.far);
        EXPECT_EQ(cPlayer::CalculateBestKickOption(close, average, far)->kickDistance, c.best)
            << c.close << " " << c.average << " " << c.far;
    }
}

// Opponents ahead across his line, as many to one side as to the other: a
// right-footed or two-footed player turns to -y, a left-footed one to +y.
TEST(FallbackDribble, EvenlySpreadOpponentsAheadTurnHimByHisFoot) {
    DribbleScoreScene sc;
    cPlayer* a = sc.s.player(TeamID::AWAY, 6);
    cPlayer* b = sc.s.player(TeamID::AWAY, 7);
    struct Case {
        PlayerFoot foot;
        float y;
    };
    for (const Case& c : {Case{PlayerFoot::RIGHT, -1.0f}, Case{PlayerFoot::BOTH, -1.0f}, Case{PlayerFoot::LEFT, 1.0f}}) {
        sc.p->preferredFoot = c.foot;
        sc.s.place(sc.p, 0.0f, 0.0f);
        sc.s.place(a, 3.0f, 1.0f);
        sc.s.place(b, 3.0f, -1.0f);
        float crowd = -1.0f;
        const int before = sc.s.seed();
        Ref<v3d> d = sc.p->findBestDribble(crowd, false, 0.0f);
        EXPECT_EQ(sc.s.stepsSince(before), 0);
        EXPECT_NEAR(d->vx, 0.0f, 1e-6f);
        EXPECT_NEAR(d->vy, c.y, 1e-6f);
    }
    // The away side sees the same mirrored.
    sc.s.place(sc.p, 0.0f, 660.0f);
    cPlayer* q = sc.s.player(TeamID::AWAY, 9);
    q->preferredFoot = PlayerFoot::RIGHT;
    sc.s.place(q, 0.0f, 0.0f);
    sc.s.place(sc.s.player(TeamID::HOME, 6), -3.0f, 1.0f);
    sc.s.place(sc.s.player(TeamID::HOME, 7), -3.0f, -1.0f);
    sc.s.place(a, 0.0f, 600.0f);
    sc.s.place(b, 0.0f, 620.0f);
    float crowd = 0.0f;
    Ref<v3d> d = q->findBestDribble(crowd, false, 0.0f);
    EXPECT_NEAR(d->vy, 1.0f, 1e-6f);
}

TEST(FallbackDribble, DeepInHisOwnHalfHeGoesForward) {
    DribbleScoreScene sc;
    sc.s.place(sc.p, -30.0f, 10.0f);
    sc.s.place(sc.s.player(TeamID::AWAY, 9), -27.0f, 10.0f);
    float crowd = 0.0f;
    Ref<v3d> d = sc.p->findBestDribble(crowd, false, 0.0f);
    EXPECT_EQ(d->vx, 1.0f);
    EXPECT_EQ(d->vy, 0.0f);
    cPlayer* away = sc.s.player(TeamID::AWAY, 8);
    sc.s.place(away, 30.0f, 10.0f);
    d = away->findBestDribble(crowd, false, 0.0f);
    EXPECT_EQ(d->vx, -1.0f);
    // Nobody ahead, far up: straight at the goal's centre.
    sc.s.place(sc.p, 30.0f, 10.0f);
    sc.s.place(away, 0.0f, 640.0f);
    d = sc.p->findBestDribble(crowd, false, 0.0f);
    EXPECT_NEAR(d->vy / d->vx, -10.0f / 22.0f, 1e-5f);
}

TEST(DribbleChain, GrowsWithDribblesAndDrainsWithTime) {
    DribbleScoreScene sc;
    cPlayer& p = *sc.p;
    struct Step {
        const char* what;
        float start;
        bool grow;
        DribbleIntent intent;
        float t;
        float expected;
    };
    const Step steps[] = {
        {"an advancing 6 s dribble fills it", 0.0f, true, DribbleIntent::ADVANCE, 6.0f, 1.0f},
        {"another intent fills it in 3 s", 0.0f, true, DribbleIntent::SLOW, 3.0f, 1.0f},
        {"an advancing 3 s dribble half", 0.0f, true, DribbleIntent::KNOCK_AND_RUN, 3.0f, 0.5f},
        {"it never passes 1", 0.9f, true, DribbleIntent::TAKE_ON, 3.0f, 1.0f},
        {"5 s halve a full chain", 1.0f, false, DribbleIntent::ADVANCE, 5.0f, 0.5f},
        {"10 s empty it", 1.0f, false, DribbleIntent::ADVANCE, 12.0f, 0.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        p.dribbleChain = s.start;
        if (s.grow) p.IncreaseDribbleChain(s.intent, s.t);
        else p.UpdateDribbleChain(s.t);
        EXPECT_FLOAT_EQ(p.dribbleChain, s.expected);
    }
}

TEST(DribbleScore, AFullChainTakesMostOfTheScore) {
    DribbleScoreScene sc;
    sc.s.place(sc.p, 10.0f, 5.0f);
    sc.s.saveForRollback();
    sc.score();
    const float fresh = sc.option()->scoreData.score;
    // Alone, every intent but going round the keeper loses the chain's full share.
    const DribbleIntent intent = sc.action()->intent;
    ASSERT_NE(intent, DribbleIntent::AROUND_KEEPER);
    sc.s.rollBack();
    sc.p->dribbleChain = 1.0f;
    sc.score();
    ASSERT_EQ(sc.action()->intent, intent);
    EXPECT_NEAR(sc.option()->scoreData.score, fresh * (1.0f - 0.85f), fresh * 1e-5f);
}

// A tired player with opponents about: the search's draws, then the
// energy's, the same on a second engine and after a rollback.
TEST(DribbleScoreReplay, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    struct Outcome {
        float score;
        float dx, dy, distance;
        int intent;
        int steps;
        int seedAfter;
    };
    auto run = [](DribbleScoreScene& sc) {
        sc.p->energy = 0.5f;
        sc.p->attributes->movement.value = 0.0f;
        sc.s.place(sc.p, 20.0f, -10.0f, 3.0f, 0.0f);
        sc.s.place(sc.s.player(TeamID::AWAY, 4), 26.0f, -8.0f, -2.0f, 0.0f);
        sc.s.place(sc.s.player(TeamID::AWAY, 6), 24.0f, -15.0f, 0.0f, 2.0f);
        const int before = sc.s.seed();
        sc.score();
        cActionDribble* a = sc.action();
        return Outcome{sc.option()->scoreData.score, a->direction->vx, a->direction->vy, a->distance,
                       static_cast<int>(a->intent), sc.s.stepsSince(before), sc.s.seed()};
    };
    auto same = [](const Outcome& a, const Outcome& b) {
        EXPECT_EQ(a.score, b.score);
        EXPECT_EQ(a.dx, b.dx);
        EXPECT_EQ(a.dy, b.dy);
        EXPECT_EQ(a.distance, b.distance);
        EXPECT_EQ(a.intent, b.intent);
        EXPECT_EQ(a.steps, b.steps);
        EXPECT_EQ(a.seedAfter, b.seedAfter);
    };
    Outcome first{};
    {
        DribbleScoreScene a(29);
        a.s.saveForRollback();
        const int seed = a.s.seed();
        first = run(a);
        EXPECT_GE(first.steps, 4 + 2);  // the turns, then both energy draws
        a.s.rollBack();
        EXPECT_EQ(a.s.seed(), seed);
        same(first, run(a));
    }
    DribbleScoreScene b(29);
    same(first, run(b));
}

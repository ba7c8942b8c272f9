// The shared skip periods on one device: the engine's period at a goal is
// offered with its vote indicator, the viewer's vote jumps the display to
// its end once, and the match stays the runner's.
#include "match/scene/MatchSkipPeriods.h"
#include "me/flow/engineStates.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

using namespace ME;
using testsupport::ControllerScene;

TEST_F(ControllerScene, AVotedSkipPeriodJumpsTheDisplayToItsEnd) {
    const testsupport::RunnerMatch withGoal = startMatchWithAGoal();
    ASSERT_NE(withGoal.seed, 0);
    auto periods = std::make_shared<MatchSkipPeriods>();
    controller->skipPeriods = periods;
    controller->StartSeController();
    bool voted = false;
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        if (voted || controller->ShownEngineState() != engineStates::GOAL || controller->IsInReplay()) continue;
        ASSERT_FALSE(periods->periods().empty());
        const MatchSkipPeriods::Period& p = periods->periods().front();
        const float shownAt = controller->MatchTime();
        ASSERT_GE(shownAt, p.startTime);
        ASSERT_LT(shownAt, p.endTime);
        EXPECT_EQ(p.endTime - p.startTime, 10.0f);
        EXPECT_EQ(periods->indicated(), std::vector<int>{p.id});
        EXPECT_FALSE(controller->lastSkippedSkip());
        controller->VoteSkipPeriod();
        frame();
        voted = true;
        EXPECT_EQ(controller->lastSkippedSkip(), std::optional<int>(p.id));
        EXPECT_GE(controller->MatchTime(), p.endTime);
        EXPECT_LT(controller->MatchTime(), p.endTime + 1.0f);
    }
    ASSERT_TRUE(voted);
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_EQ(controller->TraceHash(), withGoal.hash);
}

TEST(MatchSkipPeriods, TheCurrentPeriodAndTheForwardWindow) {
    MatchSkipPeriods periods;
    periods.AddSkip(100.0f, 110.0f);
    periods.AddSkip(105.0f, 115.0f);
    periods.AddSkip(140.0f, 150.0f);
    EXPECT_EQ(periods.GetCurrentSkip(107.0f, false)->id, 1);  // the latest in force
    EXPECT_EQ(periods.GetCurrentSkip(102.0f, false)->id, 0);
    EXPECT_FALSE(periods.GetCurrentSkip(120.0f, false));
    EXPECT_FALSE(periods.GetCurrentSkip(120.0f, true));       // 20 s ahead: too far
    EXPECT_EQ(periods.GetCurrentSkip(126.0f, true)->id, 2);   // within 15 s, during a replay
    periods.OnSkipInput(2, true);
    periods.OnSkipInput(9, true);  // an unknown period: nothing
    EXPECT_TRUE(periods.GetCurrentSkip(145.0f, false)->skipped);
    EXPECT_FALSE(periods.GetCurrentSkip(112.0f, false)->skipped);
    periods.OnNewMatch();
    EXPECT_TRUE(periods.periods().empty());
}

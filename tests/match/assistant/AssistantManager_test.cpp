// The advice scheduler: the score tests, showing the waiting action when it
// is due, the clearing of tactics-dependent advice, the advice rhythm and
// the end-of-match clean-up with the feature off and on.
#include "match/assistant/AssistantManager.h"

#include "match/assistant/AssistantManagerAction_Warning.h"
#include "match/assistant/AssistantManagerText.h"
#include "match/assistant/AssistantManager_UI2.h"
#include "match/day/MatchdayFeatures.h"
#include "platform/Debug.h"
#include "support/AssistantFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ME::TeamID;

// The time is handed to the action and matters only to the test of the waiting action, which
// places it around the moment the action falls due. The other tests leave it at 0.
AssistantManagerActionPtr warning(ShoutContent content, float time = 0.0f) {
    return std::make_shared<AssistantManagerAction_Warning>(1, time, ShoutContentName(content), content,
                                                            Mood::Neutral);
}

// Members are built before the constructor body runs, so a match is already running when the panel
// is reset. The panel is reached through a static Instance, and without that reset advice
// displayed by one test would still be listed in the next.
class AssistantManagerTest : public ::testing::Test {
protected:
    AssistantManagerTest() { AssistantManager_UI2::Install(nullptr); }
    assistanttest::RunningMatch running;
    // A fresh assistant of its own for each test; the clean-up tests use
    // the thread's.
    AssistantManager assistant;
};

TEST_F(AssistantManagerTest, ScoreTestsReadTheUsersSide) {
    // Goals are given as home and away, the flags from the managed side's view: AWAY at 0-3 is a
    // win by three. The two margins differ: leading 2-0 is not yet a large win, while trailing 0-2
    // is already a large loss. With BOTH managed there is no side to take, so 1-0 gives false for
    // all three.
    struct Case {
        TeamID managed;
        int home, away;
        bool winning, large, losingLarge;
    } cases[] = {
        {TeamID::HOME, 1, 1, false, false, false}, {TeamID::HOME, 2, 0, true, false, false},
        {TeamID::HOME, 3, 0, true, true, false},   {TeamID::HOME, 0, 1, false, false, false},
        {TeamID::HOME, 0, 2, false, false, true},  {TeamID::AWAY, 0, 3, true, true, false},
        {TeamID::AWAY, 2, 0, false, false, true},  {TeamID::BOTH, 1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        running.Score(c.managed, c.home, c.away);
        EXPECT_EQ(assistant.IsPlayerWinning(), c.winning) << c.home << "-" << c.away;
        EXPECT_EQ(assistant.IsPlayerWinningByLargeMargin(), c.large) << c.home << "-" << c.away;
        EXPECT_EQ(assistant.IsPlayerLosingByLargeMargin(), c.losingLarge) << c.home << "-" << c.away;
    }
}

TEST_F(AssistantManagerTest, TheWaitingActionIsShownWithinOneLookAhead) {
    ME::cMatch& m = running.match();
    // An action falls due once its time is no later than the match time of the engine clock plus
    // the look-ahead.
    const float due = m.simTimeToMatchTime(m.clockTime) + m.aheadTime;
    AssistantManager_UI2& panel = AssistantManager_UI2::Instance();

    // A hundredth past the limit is enough to keep the action waiting, and it must stay in the
    // slot so that a later check can still show it.
    assistant.toRenderNext = warning(ShoutContent::Score, due + 0.01f);
    assistant.CheckForActionToRender();
    EXPECT_NE(assistant.toRenderNext, nullptr);
    EXPECT_TRUE(panel.GetDisplayedActions().empty());

    // The limit itself counts as due. The slot is emptied in the same call, otherwise the next
    // check would show the action again.
    AssistantManagerActionPtr onTime = warning(ShoutContent::Score, due);
    assistant.toRenderNext = onTime;
    assistant.CheckForActionToRender();
    EXPECT_EQ(assistant.toRenderNext, nullptr);
    ASSERT_EQ(panel.GetDisplayedActions(), std::vector<AssistantManagerActionPtr>{onTime});
    // Stamped with the engine clock, without the look-ahead.
    EXPECT_EQ(onTime->TimeSuggested, assistant.GetTime());
    EXPECT_EQ(panel.Displayed(), onTime);
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.messageField, AssistantManager_UI2::MessageField::NoAction);

    assistant.CheckForActionToRender();  // nothing waits
    EXPECT_EQ(panel.GetDisplayedActions().size(), 1u);
}

TEST_F(AssistantManagerTest, ATacticsChangeClearsOnlyTacticsDependentAdvice) {
    AssistantManager_UI2& panel = AssistantManager_UI2::Instance();
    AssistantManagerActionPtr fitness = warning(ShoutContent::Fitness);
    AssistantManagerActionPtr passing = warning(ShoutContent::PassAccuracy);
    AssistantManagerActionPtr score = warning(ShoutContent::Score);
    // Each advice goes both on the panel and into the set of given contents, because a tactics
    // change has to undo both: the advice leaves the panel and its content may be given again.
    for (const auto& a : {fitness, passing, score}) {
        panel.RenderAction(a);
        assistant.AlreadySuggestedActions->insert(a->warningContent);
    }
    EXPECT_EQ(panel.displayedIndex, 2);
    assistant.OnTacticsChange();
    EXPECT_EQ(panel.GetDisplayedActions(), (std::vector<AssistantManagerActionPtr>{fitness, score}));
    // With the middle entry gone, score sits at index 1, yet the position moves from 2 to 0, so
    // fitness is the one displayed.
    EXPECT_EQ(panel.displayedIndex, 0);
    EXPECT_FALSE(assistant.HasShoutTypeBeenGiven(ShoutContent::PassAccuracy));
    EXPECT_TRUE(assistant.HasShoutTypeBeenGiven(ShoutContent::Fitness));
    EXPECT_TRUE(assistant.HasShoutTypeBeenGiven(ShoutContent::Score));
    // Three renders and one removal. Fitness and score cause no request here, so the removal is
    // the last entry, at index 3.
    ASSERT_EQ(panel.requests.size(), 4u);
    EXPECT_EQ(panel.requests[3].kind, AssistantManager_UI2::Request::Kind::Remove);
    EXPECT_EQ(panel.requests[3].action, passing);

    panel.RemoveAction(fitness);
    panel.RemoveAction(score);
    panel.RemoveAction(score);  // not shown any more: nothing
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(panel.requests.size(), 7u);
}

TEST(AssistantManagerContents, TheTacticsDependentContents) {
    std::vector<int> cleared;
    // The sweep casts raw numbers, so the expected list is tied to the enumerator values:
    // inserting a content in the middle shifts the numbers and fails here even if the rule itself
    // is unchanged. PassAccuracy has to be among the cleared values, Fitness and Score must not
    // be, or the tactics test above fails as well.
    for (int v = -1; v <= 25; ++v)
        if (AssistantManager::ShouldEventTypeBeClearedOnTacticsChange(static_cast<ShoutContent>(v))) cleared.push_back(v);
    EXPECT_EQ(cleared, (std::vector<int>{2, 3, 4, 8, 11, 12, 13, 17, 18, 19, 20, 21}));
}

TEST_F(AssistantManagerTest, ShoutBlocksAndTheLastShout) {
    EXPECT_FALSE(assistant.HasShoutTypeBeenGiven(ShoutContent::Card));
    assistant.RemoveShoutBlock(ShoutContent::Card);  // not in the set: nothing
    // The set is held by pointer and may be null. The query then answers false and the removal
    // does nothing, just as with an empty set.
    assistant.AlreadySuggestedActions.reset();
    EXPECT_FALSE(assistant.HasShoutTypeBeenGiven(ShoutContent::Card));
    assistant.RemoveShoutBlock(ShoutContent::Card);
    // No shout has been given yet, but Fitness already counts as the last one on a new assistant.
    EXPECT_TRUE(assistant.WasShoutSameAsLast(ShoutContent::Fitness));
    EXPECT_FALSE(assistant.WasShoutSameAsLast(ShoutContent::Card));
}

TEST_F(AssistantManagerTest, TheAdviceRhythmGivesOneNewContentAtATime) {
    // The queue holds Card, Card, Injury. The repeated Card shows that a content already given is
    // passed over in favour of the next new one.
    assistant.AddAssistantManagerAction(warning(ShoutContent::Card));
    assistant.AddAssistantManagerAction(warning(ShoutContent::Card));
    assistant.AddAssistantManagerAction(warning(ShoutContent::Injury));

    // Only 100 of the 300 seconds between checks have passed since LastUpdate, which starts at 0.
    // The gap between advice is no obstacle, since LastAdviceGiven starts at -900.
    assistant.AdviceCheck(100.0f);  // within the first update period
    EXPECT_EQ(assistant.toRenderNext, nullptr);

    // Exactly 300 seconds is enough. The check fills the waiting slot, marks the content as given
    // and stamps both times, which the later checks count from.
    assistant.AdviceCheck(300.0f);
    ASSERT_NE(assistant.toRenderNext, nullptr);
    EXPECT_EQ(assistant.toRenderNext->warningContent, ShoutContent::Card);
    EXPECT_EQ(assistant.lastShoutGiven, ShoutContent::Card);
    EXPECT_TRUE(assistant.HasShoutTypeBeenGiven(ShoutContent::Card));
    EXPECT_EQ(assistant.LastAdviceGiven, 300.0f);
    EXPECT_EQ(assistant.LastUpdate, 300.0f);

    assistant.toRenderNext.reset();  // shown
    // 500 - 300 leaves 200 seconds, short of the 300 needed; at 600 the period is full again.
    assistant.AdviceCheck(500.0f);   // too soon after the last check
    EXPECT_EQ(assistant.toRenderNext, nullptr);
    assistant.AdviceCheck(600.0f);  // the second Card is dropped as given
    ASSERT_NE(assistant.toRenderNext, nullptr);
    EXPECT_EQ(assistant.toRenderNext->warningContent, ShoutContent::Injury);
    // The repeated Card was taken out of the queue, not merely skipped, so nothing is left once
    // Injury has been picked.
    EXPECT_TRUE(assistant.actionsFromCheck->empty());
}

TEST_F(AssistantManagerTest, CleanupWithTheFeatureOffKeepsEverything) {
    // This local name hides the fixture's member, so everything below acts on the shared instance
    // that Instance() returns.
    AssistantManager& assistant = AssistantManager::Instance();
    assistant.AddAssistantManagerAction(warning(ShoutContent::Card));
    assistant.AlreadySuggestedActions->insert(ShoutContent::Card);
    AssistantManager* before = &assistant;
    assistant.Cleanup();
    AssistantManager& after = AssistantManager::Instance();
    EXPECT_EQ(&after, before);
    EXPECT_EQ(after.actionsFromCheck->size(), 1u);
    EXPECT_TRUE(after.HasShoutTypeBeenGiven(ShoutContent::Card));
}

TEST_F(AssistantManagerTest, CleanupWithTheFeatureOnStartsAfresh) {
    // Cleanup starts afresh only with this feature on, so it has to be added before the call.
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::AssistantManager);
    AssistantManager& assistant = AssistantManager::Instance();
    assistant.OnMatchStart();
    // Checked first so that the null after Cleanup proves the phrase lists were released, and not
    // that they were never loaded.
    ASSERT_NE(AssistantManagerText::PassText, nullptr);
    assistant.AddAssistantManagerAction(warning(ShoutContent::Card));
    // These fields are moved off their starting values, otherwise the expectations below would
    // hold even if Cleanup reset nothing.
    assistant.LastAdviceGiven = 10.0f;
    assistant.UpdateRate = 5.0f;
    assistant.isFirstHalf = false;
    assistant.Cleanup();
    EXPECT_EQ(AssistantManagerText::PassText, nullptr);
    // The instance is fetched again because Cleanup may replace the object, and the earlier
    // reference must not be used after it.
    AssistantManager& fresh = AssistantManager::Instance();
    EXPECT_EQ(fresh.LastAdviceGiven, -900.0f);
    EXPECT_EQ(fresh.UpdateRate, 300.0f);
    EXPECT_EQ(fresh.TimeBetweenAdvice, 300.0f);
    EXPECT_EQ(fresh.LastUpdate, 0.0f);
    EXPECT_TRUE(fresh.isFirstHalf);
    EXPECT_FALSE(fresh.setInitialAdvice);
    EXPECT_TRUE(fresh.actionsFromCheck->empty());
    EXPECT_EQ(fresh.toRenderNext, nullptr);
}

// A plain test without the fixture, so no match is running and the panel has to be reset by hand.
// Every call must still return: the score test answers false, the time is 0 and the waiting action
// keeps its slot.
TEST(AssistantManagerWithoutMatch, AsksForAMatchAndLosesNothing) {
    AssistantManager_UI2::Install(nullptr);
    AssistantManager assistant;
    AssistantManagerActionPtr waiting = warning(ShoutContent::Score);
    assistant.toRenderNext = waiting;
    // The count is a running total, so only its growth from this point says anything about the
    // calls below.
    const long errors = Debug::ErrorCount();
    assistant.CheckForActionToRender();
    EXPECT_EQ(assistant.toRenderNext, waiting);
    EXPECT_FALSE(assistant.IsPlayerWinning());
    EXPECT_EQ(assistant.GetTime(), 0.0f);
    AssistantManager_UI2::Instance().RenderAction(waiting);
    EXPECT_TRUE(AssistantManager_UI2::Instance().GetDisplayedActions().empty());
    EXPECT_GT(Debug::ErrorCount(), errors);
}

}  // namespace

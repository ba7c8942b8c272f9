// The match day's UI event generator as the engine reaches it: installed in
// the hooks, it hands each state over once, and a new match starts afresh.
#include "match/MatchDayEngineHooks.h"
#include "match/MatchStateUIEventGenerator.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/setup/SeFixtureInfo.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

ME::Ref<ME::cState> stateNumbered(int count, int timeline = 0) {
    ME::Ref<ME::cState> s = ME::makeRef<ME::cState>();
    s->stateCount = count;
    s->timelineID = timeline;
    return s;
}

}  // namespace

TEST(MatchDayEngineHooks, EachStateIsHandedOverOnceAndANewMatchStartsAfresh) {
    std::vector<int> seen;
    MatchStateUIEventGenerator::SetListener([&](ME::cState* state) { seen.push_back(state->stateCount); });
    ME::EngineHooks hooks;
    InstallMatchDayEngineHooks(hooks);
    hooks.BeginMatchUIEvents();
    for (int count : {3, 3, 2, 5}) hooks.GenerateUIEvents(stateNumbered(count));
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 5}));
    // After a rollback the engine writes states with the old counts on a new
    // timeline: they are new states, each handed over once.
    for (int count : {4, 5, 5}) hooks.GenerateUIEvents(stateNumbered(count, 1));
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 5, 4, 5}));

    // Building a match with these hooks begins it and hands over its first
    // state; state 3 counts as new again.
    ME::SeFixtureInfo fixture;
    fixture.fixtureInfo->home->players.resize(17);
    fixture.fixtureInfo->away->players.resize(17);
    std::unique_ptr<ME::cSoccerEngine> engine;
    {
        QuietLog quiet;
        engine = std::make_unique<ME::cSoccerEngine>(9, fixture, nullptr, hooks);
    }
    hooks.GenerateUIEvents(stateNumbered(3));
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 5, 4, 5, 1, 3}));
    MatchStateUIEventGenerator::SetListener({});
}

TEST(MatchDayEngineHooks, TheSceneAnswersWhetherAGoalReplayIsShowing) {
    ME::EngineHooks hooks;
    InstallMatchDayEngineHooks(hooks);
    EXPECT_FALSE(hooks.GoalReplayShowing()) << "no scene: no replay";
    bool replaying = false;
    InstallMatchDayEngineHooks(hooks, [&] { return replaying; });
    EXPECT_FALSE(hooks.GoalReplayShowing());
    replaying = true;
    EXPECT_TRUE(hooks.GoalReplayShowing()) << "asked afresh each time";
}

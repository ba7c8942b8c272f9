// A real match day with the statistics listening: the scene controller's own
// events attach its match and start a fresh record, and the match is the
// same match, to the trace hash, as the headless runner's.
#include "match/day/MatchdayContext.h"
#include "match/loaders/StandaloneMatchLoader.h"
#include "match/scene/MatchSceneController.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/positions/TouchesMoniter.h"
#include "match/stats/views/StatsMatchDay.h"
#include "match/day/MatchdayConstants.h"
#include "me/flow/cSoccerEngine.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

using namespace ME;

// Plays a whole match frame by frame with the statistics attached, then compares its trace hash
// with the runner's for the same seed, 7. Equal hashes mean that listening did not alter the
// course of the match.
TEST(StatsMatchDayScene, AMatchDayStartsTheRecordAndKeepsTheRunnersTrace) {
    QuietLog quiet;
    MatchdayContext& context = MatchdayContext::instance();
    // With a manual clock, time moves only when the loop below advances it, so the run does not
    // depend on the speed of the machine.
    FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
    stats::StatsMatchDay::Listen();
    {
        StandaloneMatchLoader loader;
        auto record = std::make_shared<SeFixtureInfo>();
        record->fixtureInfo->seed = 7;
        ASSERT_TRUE(loader.LoadMatchdayData(record, DateTime(), 0, record->fixtureInfo->home, record->fixtureInfo->away));
        context.SetIsMultiplayerMatch(false);
        // An in-memory store keeps the two settings out of any file. They are written before the
        // scene controller is created, so they are in place when it first runs.
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        Preferences::SetInt(MatchdayConstants::PREFS_MATCH_SPEED, 3);
        Preferences::SetInt(MatchdayConstants::PREFS_HIGHLIGHT_MODE, MatchSceneController::HIGHLIGHT_NONE);
        auto* controller = GameObject::Create("MatchController")->AddComponent<MatchSceneController>();
        FrameLoop::Instance().RunFrame();
        ASSERT_TRUE(loader.HasSeController());
        loader.seController()->StartSeController();
        ASSERT_TRUE(controller->started());
        EXPECT_EQ(stats::StatsMatch::Match(), controller->SoccerEngine()->match.get());
        EXPECT_TRUE(stats::MatchEventManager::Instance().AllEvents().empty());
        EXPECT_TRUE(stats::TouchesMoniter::CanRecordTouches);
        // The bound turns a match that never ends into a failed assertion instead of a hang:
        // 2,000,000 steps of 1/30 s are about 66,667 s of clock time.
        for (int n = 0; n < 2'000'000 && !controller->matchFinished(); ++n) {
            // There is no user to close the tactics screen, so the loop confirms it whenever it is
            // open.
            if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
            FrameLoop::Instance().manualClock()->Advance(1.0 / 30.0);
            FrameLoop::Instance().RunFrame();
        }
        ASSERT_TRUE(controller->matchFinished());
        // `me-match --seed 7 --hash --unattended`.
        EXPECT_EQ(controller->TraceHash(), testsupport::RunnerMatchOf(7).hash);
        // The listening, the attached match, the event record, the hooks and the touch flag are
        // all static and would carry over into later tests. They are undone inside the block,
        // while the loader is still alive.
        stats::StatsMatchDay::StopListening();
        stats::StatsMatch::Detach();
        stats::MatchEventManager::ForceCleanup();
        stats::MatchEventManager::Hooks() = {};
        stats::TouchesMoniter::CanRecordTouches = false;
    }
    FrameLoop::Instance().Reset();
    // The context is shared by the whole process, so its data, views and run mode are put back
    // too.
    context.ResetData();
    context.currentView = context.lastView = MatchView::Pitch;
    context.SetMatchRunMode(MatchRunMode::None);
}

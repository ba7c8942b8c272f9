// The headless scene controller on the runtime's frame loop: a whole match
// through the standalone loader at several speeds, whose trace hash is the
// headless runner's for the same fixture and seed; the frame's steps; and the
// per-match state and viewer choices.
#include "match/commentary/CommenteryUI.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/loaders/StandaloneMatchLoader.h"
#include "match/scene/MatchSceneController.h"
#include "match/day/FixtureKitColours.h"
#include "match/day/MatchdayTeam.h"
#include "me/flow/cCommentary.h"
#include "platform/math/ColorConversions.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/SeController.h"
#include "me/flow/cSoccerEngine.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTactics.h"
#include "me/setup/MatchdayData.h"
#include "platform/Clock.h"
#include "match/day/MatchdayConstants.h"
#include "match/day/MatchdayFeatures.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

#include <set>

#include <memory>

using namespace ME;

namespace {

using testsupport::RunnerAnswers;
using testsupport::RunnerMatchOf;

// The runner's match of the built-in fixture, seed 7: `me-match --seed 7
// --hash --unattended` (nobody answers the pauses) and `me-match --seed 7
// --hash` (both sides computer-managed).
const testsupport::RunnerMatch& runnerSeed7(RunnerAnswers answers = RunnerAnswers::Unattended) {
    static const testsupport::RunnerMatch unattended = RunnerMatchOf(7, RunnerAnswers::Unattended);
    static const testsupport::RunnerMatch managed = RunnerMatchOf(7, RunnerAnswers::ComputerManaged);
    return answers == RunnerAnswers::Unattended ? unattended : managed;
}

using testsupport::ControllerScene;

}  // namespace

TEST_F(ControllerScene, AWholeMatchGivesTheRunnersTraceHashAtEverySpeed) {
    constexpr int FAST = MatchSceneController::HIGHLIGHT_NONE;
    constexpr PauseAnswers MANAGED = PauseAnswers::ComputerManaged;
    struct Case {
        int speedLevel;
        int highlightMode;
        double frame;
        bool confirm;  // how the half-time tactics stop ends
        PauseAnswers answers = PauseAnswers::Unattended;
        int holdFrames = 20;  // frames the half-time stop is held
    };
    // Speed levels 2 to 5 at 10, 30 and 60 frames a second; one case steps
    // 79 s a frame after the kick-off, as fast mode does; fast mode itself
    // from the first frame on (79 s a frame, also while a stop is held and
    // a pause waits), with the stop held long or not at all; and both sides
    // computer-managed, at a normal speed and in fast mode.
    for (const Case& c : {Case{3, 1, 1.0 / 30.0, true}, Case{4, 1, 1.0 / 60.0, false}, Case{5, 1, 1.0 / 30.0, true},
                          Case{2, 1, 0.1, false}, Case{5, 1, 79.0 / 9999.0, true}, Case{3, FAST, 1.0 / 30.0, true},
                          Case{3, FAST, 1.0 / 60.0, false, PauseAnswers::Unattended, 0},
                          Case{3, FAST, 0.5, true, PauseAnswers::Unattended, 200}, Case{3, 1, 1.0 / 30.0, true, MANAGED},
                          Case{4, FAST, 1.0 / 30.0, false, MANAGED}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speedLevel << " mode " << c.highlightMode << " frame "
                                        << c.frame << (c.answers == MANAGED ? " computer-managed" : ""));
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(7, c.speedLevel < 0 ? 3 : c.speedLevel, c.highlightMode, c.answers);
        if (c.speedLevel < 0) {
            FrameLoop::Instance().RunUntil([&] { return controller->MatchTime() > 200.0f; }, 100000, 1.0 / 30.0);
            controller->SetHighlightMode(5);
        }
        struct Completed {
            int count = 0;
            void On(const MatchdayEvent::MatchCompleted&) { ++count; }
        } completed;
        context.events.AddListener(&completed, &Completed::On);
        int stops = 0;
        ASSERT_TRUE(playToEnd(c.frame, 2'000'000, c.confirm, c.holdFrames, &stops));
        EXPECT_EQ(stops, 1);  // half time
        context.events.RemoveListener(&completed, &Completed::On);
        EXPECT_EQ(completed.count, 1);
        const testsupport::RunnerMatch& runner =
            runnerSeed7(c.answers == MANAGED ? RunnerAnswers::ComputerManaged : RunnerAnswers::Unattended);
        EXPECT_EQ(controller->TraceHash(), runner.hash);
        EXPECT_EQ(controller->messages(), runner.messages);
    }
}

// Mended: fast mode went on generating the states after the final whistle
// for as far as its frames had run ahead of generation, and its frames moved
// the real-time clock that limits the wait for the whistle at a period's end
// in long strides, so its trace was not the runner's. Other seeds, in fast
// mode and at the top speed, against `me-match --seeds 1-5 --hash --unattended`.
TEST_F(ControllerScene, FastModeGivesTheRunnersTraceForOtherSeeds) {
    for (const testsupport::RunnerMatch& runner : testsupport::RunnerMatches(1, 5))
        for (int mode : {MatchSceneController::HIGHLIGHT_NONE, MatchSceneController::HIGHLIGHT_KEY}) {
            SCOPED_TRACE(testing::Message() << "seed " << runner.seed << " mode " << mode);
            FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
            startMatch(runner.seed, 5, mode);
            ASSERT_TRUE(playToEnd(1.0 / 30.0, 2'000'000, true, 40));
            EXPECT_EQ(controller->TraceHash(), runner.hash);
        }
}

TEST_F(ControllerScene, FrameStepsAtEachSpeedAndInFastMode) {
    startMatch(7, 3, 1);
    frame();
    frame();
    const std::vector<std::string> normal(controller->lastFrameSteps().begin(), controller->lastFrameSteps().end());
    EXPECT_EQ(normal, (std::vector<std::string>{"kick-off", "live-time", "time-scale", "scene-speeds", "step-engine",
                                                "player-animations", "sound", "skip-and-highlights", "commentary", "ball-players-officials", "match-end",
                                                "tactics-allowed", "live-states", "replay", "match-events", "camera",
                                                "skip-periods", "pitch-details", "first-update"}));
    // Before the kick-off, outside its highlight windows, the top level runs
    // at 4; after it at 9999.
    auto between = [&] { return !controller->inHighlightWindow(); };
    ASSERT_TRUE(FrameLoop::Instance().RunUntil(between, 1000, 1.0 / 30.0));
    ASSERT_FALSE(controller->hasKickedOff());
    controller->SetSpeedLevel(5);
    frame(0.001);
    EXPECT_FLOAT_EQ(controller->timeScale(), 4.0f);
    controller->SetSpeedLevel(3);
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->hasKickedOff() && between(); }, 1000, 1.0 / 30.0));
    for (int level = 0; level < 6; ++level) {
        controller->SetSpeedLevel(level);
        frame(0.001);
        EXPECT_FLOAT_EQ(controller->timeScale(), MatchSceneController::MATCH_SPEEDS[static_cast<std::size_t>(level)]);
    }
    controller->SetHighlightMode(MatchSceneController::HIGHLIGHT_NONE);
    const float before = controller->MatchTime();
    frame();
    const std::vector<std::string> fast(controller->lastFrameSteps().begin(), controller->lastFrameSteps().end());
    // Skips and highlight windows are left out of a frame whose stepping
    // opened a tactics stop (the long fast-mode frame may reach one).
    std::vector<std::string> expected{"kick-off", "live-time", "live-stats", "time-scale", "scene-speeds",
                                      "step-engine", "player-animations", "sound"};
    if (!controller->tacticsOpen()) expected.push_back("skip-and-highlights");
    expected.insert(expected.end(), {"commentary", "ball-players-officials", "match-end", "tactics-allowed", "live-states", "replay",
                                     "match-events", "camera", "skip-periods", "pitch-details", "first-update"});
    EXPECT_EQ(fast, expected);
    EXPECT_NEAR(controller->MatchTime() - before, MatchSceneController::QUICK_MATCH_TIMESTEPS, 1e-3);
}

// The line-up before the kick-off and the kick-off itself are the engine's
// highlight windows: shown at real speed whatever the level, and each closes
// with the display at its end. In fast mode there are none.
TEST_F(ControllerScene, HighlightWindowsRunAtRealSpeedAndCloseAtTheirEnd) {
    startMatch(7, 4, 1);
    struct Views {
        int pitch = 0;
        void On(const MatchdayEvent::ChangeView& e) { pitch += e.matchview() == MatchView::Pitch; }
    } views;
    context.events.AddListener(&views, &Views::On);
    std::vector<std::pair<float, float>> windows;  // display time at open and close
    bool open = false;
    for (int n = 0; n < 3000 && !controller->hasKickedOff(); ++n) {
        frame();
        if (controller->inHighlightWindow() != open) {
            open = controller->inHighlightWindow();
            if (open) {
                windows.push_back({controller->MatchTime(), 0.0f});
            } else {
                windows.back().second = controller->MatchTime();
            }
        } else if (open) {
            EXPECT_FLOAT_EQ(controller->timeScale(), 1.0f);
        }
    }
    context.events.RemoveListener(&views, &Views::On);
    // The kick-off report and the line-up's (from its state at 5 s, 12 s
    // long); each window closes within a frame of its report's end.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_LT(windows[0].first, 0.1f);
    EXPECT_NEAR(windows[1].first, 5.0f, 0.1f);
    cMinorityReport& reports = *controller->SoccerEngine()->match->minorityReport;
    for (const auto& [from, to] : windows) {
        const float end = reports.GetLiveReport(from + 0.001f)->endTime;
        EXPECT_GE(to, end);
        EXPECT_LE(to, end + 4.0f / 30.0f);
    }
    EXPECT_NEAR(windows[1].second, 17.0f, 0.1f);
    EXPECT_EQ(views.pitch, 2);

    FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
    startMatch(7, 4, MatchSceneController::HIGHLIGHT_NONE);
    for (int n = 0; n < 20; ++n) {
        frame();
        EXPECT_FALSE(controller->inHighlightWindow());
    }
}

// The skip button: offered only inside a highlight window and above real
// speed, for the reasons it is meant for; a press jumps the display.
TEST_F(ControllerScene, TheSkipButtonIsOfferedOnlyWhereItMayBe) {
    using R = MatchSceneController::SkipReason;
    startMatch(7, 3, 1);
    struct Toggles {
        std::vector<bool> seen;
        void On(const MatchdayEvent::SkipUIToggle& e) { seen.push_back(e.enabled()); }
    } toggles;
    context.events.AddListener(&toggles, &Toggles::On);
    // Outside a window nothing is offered.
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return !controller->inHighlightWindow(); }, 1000, 1.0 / 30.0));
    controller->ShouldShowSkipButton(R::REFEREE);
    EXPECT_EQ(controller->currentSkip(), R::NONE);
    // Inside one: the referee, physio and substitution reasons; never the
    // celebration, replays, line-up or half time.
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->inHighlightWindow(); }, 1000, 1.0 / 30.0));
    for (R refused : {R::GOAL_CELEBRATION, R::REPLAY_1, R::REPLAY_2, R::PREMATCH_LINEUP, R::HALFTIME}) {
        controller->ShouldShowSkipButton(refused);
        EXPECT_EQ(controller->currentSkip(), R::NONE);
    }
    controller->SetSpeedLevel(0);
    controller->ShouldShowSkipButton(R::PHYSIO);
    EXPECT_EQ(controller->currentSkip(), R::NONE);  // real time
    controller->SetSpeedLevel(3);
    controller->ShouldShowSkipButton(R::PHYSIO);
    EXPECT_EQ(controller->currentSkip(), R::PHYSIO);
    EXPECT_TRUE(controller->skipButtonShown());
    controller->ShouldHideSkipButton(R::SUB);  // not the current one
    EXPECT_TRUE(controller->skipButtonShown());
    // A press jumps the display to the next state's start.
    const float before = controller->MatchTime();
    const float next = controller->SoccerEngine()->match->stateHistory.back()->time;
    controller->OnSkipButtonPressed();
    frame(0.001);
    EXPECT_GT(controller->MatchTime(), before + 0.5f);
    EXPECT_LE(controller->MatchTime(), std::max(next, before + 30.0f));
    controller->ShouldHideSkipButton(R::PHYSIO);
    EXPECT_FALSE(controller->skipButtonShown());
    EXPECT_EQ(toggles.seen, (std::vector<bool>{true, false}));
    context.events.RemoveListener(&toggles, &Toggles::On);
}

// The half-time break becomes a tactics stop: the engine is not stepped while
// it is open; confirming announces the closed break and runs on half a second
// later, cancelling runs on at once and announces the closed break too; each
// closes on both buses. A stop opened in the half second after a
// confirmation is a stop of its own: the first one's resume leaves it open.
TEST_F(ControllerScene, AHalfTimeTacticsStopConfirmedOrCancelled) {
    struct Closes {
        std::vector<bool> halfTime;
        std::vector<MatchView> views;
        void OnClose(const MatchdayEvent::TacticsClose& e) { halfTime.push_back(e.halfTimeTacticsShown()); }
        void OnView(const MatchdayEvent::ChangeView& e) { views.push_back(e.matchview()); }
    };
    enum class End { Confirmed, Cancelled, ReopenedAtOnce };
    for (End end : {End::Confirmed, End::Cancelled, End::ReopenedAtOnce}) {
        const bool confirm = end != End::Cancelled;
        SCOPED_TRACE(static_cast<int>(end));
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(7, 4, 1);
        Closes closes;
        context.events.AddListener(&closes, &Closes::OnClose);
        context.uiEvents.AddListener(&closes, &Closes::OnClose);
        context.events.AddListener(&closes, &Closes::OnView);
        ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->tacticsOpen(); }, 200'000, 1.0 / 30.0));
        EXPECT_TRUE(controller->halfTimeTacticsShown());
        EXPECT_FALSE(controller->matchRunning());
        EXPECT_EQ(context.currentView, MatchView::Tactics);
        // The display moves on; the engine is not asked for states.
        const float held = controller->MatchTime();
        const float generated = controller->SoccerEngine()->match->time;
        const std::size_t messages = controller->messages();
        frame();
        EXPECT_GT(controller->MatchTime(), held);
        EXPECT_EQ(controller->lastFrameSteps().back(), std::string("first-update"));
        EXPECT_EQ(controller->SoccerEngine()->match->time, generated);
        EXPECT_EQ(controller->messages(), messages);
        if (confirm) {
            // Whoever confirms, the screen holding the edit is asked for it
            // first; a second confirmation while the stop closes is nothing.
            int asked = 0;
            controller->beforeTacticsConfirmed = [&asked] { ++asked; };
            EXPECT_FALSE(controller->tacticsClosing());
            controller->ConfirmTacticChanges();
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(closes.halfTime, (std::vector<bool>{true, true}));
            EXPECT_TRUE(controller->tacticsOpen());
            EXPECT_TRUE(controller->tacticsClosing());
            controller->ConfirmTacticChanges();
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(closes.halfTime, (std::vector<bool>{true, true}));
            controller->beforeTacticsConfirmed = nullptr;
            if (end == End::ReopenedAtOnce) {
                frame(0.25);
                controller->OpenTacticsScreen();
                EXPECT_FALSE(controller->tacticsClosing());
                frame(0.3);
                frame();
                EXPECT_TRUE(controller->tacticsOpen()) << "the first stop's resume closed the second";
                EXPECT_FALSE(controller->matchRunning());
                EXPECT_EQ(context.currentView, MatchView::Tactics);
                controller->ConfirmTacticChanges();
            }
            frame(0.25);
            EXPECT_FALSE(controller->matchRunning());  // half a second later
            EXPECT_TRUE(controller->tacticsClosing());
            frame(0.3);
            frame();
        } else {
            controller->CancelTacticsChanges();
            // The cancel's own close, then the break's on both buses.
            EXPECT_EQ(closes.halfTime, (std::vector<bool>{false, false, true, true}));
            EXPECT_FALSE(controller->halfTimeTacticsShown());
            EXPECT_EQ(closes.views.back(), MatchView::Pitch);
            frame();
        }
        EXPECT_TRUE(controller->matchRunning());
        EXPECT_FALSE(controller->tacticsOpen());
        EXPECT_FALSE(controller->tacticsClosing());
        EXPECT_GT(controller->SoccerEngine()->match->time, generated);
        EXPECT_EQ(context.currentView, MatchView::Pitch);
        context.events.RemoveListener(&closes, &Closes::OnClose);
        context.uiEvents.RemoveListener(&closes, &Closes::OnClose);
        context.events.RemoveListener(&closes, &Closes::OnView);
    }
}

TEST_F(ControllerScene, APauseHoldsTheDisplayTime) {
    startMatch(7, 3, 1);
    frame();
    controller->Pause();
    const float held = controller->MatchTime();
    frame();
    EXPECT_EQ(controller->MatchTime(), held);
    controller->Unpause();
    frame();
    EXPECT_GT(controller->MatchTime(), held);
}

// The viewer's pause: nothing without the pausing feature, nor on the first
// state; with it, pausing is announced, and 0.3 s later paused, which holds
// the display; unpausing announces the resume and the match runs on. The
// back button pauses and unpauses too.
TEST_F(ControllerScene, TheViewersPauseIsGatedAnnouncedAndHoldsTheDisplay) {
    startMatch(7, 3, 1);
    struct Announced {
        std::vector<std::string> seen;
        void Pause(const MatchdayEvent::MatchPause& e) {
            seen.push_back(std::string("pause ") + (e.matchPausing() ? "pausing" : "paused"));
        }
        void Resume(const MatchdayEvent::MatchResume&) { seen.push_back("resume"); }
        void PostResume(const MatchdayEvent::MatchPostResume&) { seen.push_back("post-resume"); }
    } said;
    context.events.AddListener(&said, &Announced::Pause);
    context.events.AddListener(&said, &Announced::Resume);
    context.events.AddListener(&said, &Announced::PostResume);
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->MatchTime() > 30.0f; }, 1000, 1.0 / 30.0));
    // No pausing feature (the set of a thread only ever grows: only this
    // test adds it): refused.
    if (!MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::PausingMatch)) {
        controller->PauseGame();
        EXPECT_FALSE(controller->matchPausing());
        MatchdayFeatures::Instance().AddFeature(MatchdayFeature::PausingMatch);
    }
    controller->PauseGame();
    EXPECT_TRUE(controller->matchPausing());
    EXPECT_FALSE(controller->matchPaused());
    frame(0.2);
    EXPECT_FALSE(controller->matchPaused());
    frame(0.2);
    EXPECT_TRUE(controller->matchPaused());
    const float held = controller->MatchTime();
    frame();
    EXPECT_EQ(controller->MatchTime(), held);
    controller->BackButton();  // unpauses
    EXPECT_FALSE(controller->matchPaused());
    frame();
    EXPECT_GT(controller->MatchTime(), held);
    EXPECT_EQ(said.seen, (std::vector<std::string>{"pause pausing", "pause paused", "resume", "post-resume"}));
    context.events.RemoveListener(&said, &Announced::Pause);
    context.events.RemoveListener(&said, &Announced::Resume);
    context.events.RemoveListener(&said, &Announced::PostResume);
}

// On the first state on display the pause is refused.
TEST_F(ControllerScene, NoPauseOnTheFirstState) {
    startMatch(7, 3, 1);
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::PausingMatch);
    frame(0.001);
    controller->PauseGame();
    EXPECT_FALSE(controller->matchPausing());
}

// The end: once the players walking off are on display the match-over
// screen is asked for once and the match runs out for 30 s of display time,
// still stepped; then it is finished and completed, and no longer stepped.
// After a match in fast mode the highlight mode stored before it comes back.
// The cut-scenes of the start and of full time are asked for on the way.
TEST_F(ControllerScene, TheMatchEndsThirtySecondsAfterThePlayersWalkOff) {
    for (int mode : {1, MatchSceneController::HIGHLIGHT_NONE}) {
        SCOPED_TRACE(mode);
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(7, 4, mode);
        Preferences::SetInt(MatchdayConstants::PREFS_LAST_HIGHLIGHT_MODE, 2);
        struct Ends {
            int over = 0, completed = 0;
            void Over(const MatchdayEvent::SetAndShowMatchOver&) { ++over; }
            void Completed(const MatchdayEvent::MatchCompleted&) { ++completed; }
        } ends;
        context.uiEvents.AddListener(&ends, &Ends::Over);
        context.events.AddListener(&ends, &Ends::Completed);
        float overAt = -1.0f;
        for (int n = 0; n < 200'000 && !controller->matchFinished(); ++n) {
            if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
            frame();
            if (overAt < 0.0f && controller->IsMatchOver()) {
                overAt = controller->MatchTime();
                EXPECT_EQ(ends.over, 1);
                EXPECT_EQ(ends.completed, 0);
                EXPECT_FALSE(controller->matchFinished());
            }
        }
        ASSERT_TRUE(controller->matchFinished());
        EXPECT_GE(controller->MatchTime() - overAt, MatchSceneController::OUTRO_SECONDS);
        EXPECT_LT(controller->MatchTime() - overAt, MatchSceneController::OUTRO_SECONDS + 120.0f);
        const float finishedAt = controller->MatchTime();
        frame();
        EXPECT_EQ(controller->MatchTime(), finishedAt);
        EXPECT_EQ(ends.over, 1);
        EXPECT_EQ(ends.completed, 1);
        EXPECT_EQ(Preferences::GetInt(MatchdayConstants::PREFS_HIGHLIGHT_MODE),
                  mode == MatchSceneController::HIGHLIGHT_NONE ? 2 : mode);
        // The line-up intro, the game intro the engine's line-up state asks
        // for (once) and, at full time, the neutral post-match scene (even
        // when the full-time state is shorter than a frame, as at this
        // speed); in fast mode none of them.
        EXPECT_EQ(controller->cutScenes->asked(), mode == MatchSceneController::HIGHLIGHT_NONE
                                                      ? std::vector<std::string>{}
                                                      : (std::vector<std::string>{"intro", "game intro", "draw"}));
        context.uiEvents.RemoveListener(&ends, &Ends::Over);
        context.events.RemoveListener(&ends, &Ends::Completed);
    }
}

// Tactics may be changed once the match has started, never while a card, a
// penalty or a substitution is on display or a card or penalty is next; each
// change of the answer is announced once.
TEST_F(ControllerScene, TacticsAllowedIsAnnouncedOnEachChange) {
    startMatch(7, 4, 1);
    struct Allowed {
        std::vector<bool> seen;
        void On(const MatchdayEvent::TacticsAllowed& e) { seen.push_back(e.tacticsAllowed()); }
    } allowed;
    context.events.AddListener(&allowed, &Allowed::On);
    float firstAllowedAt = -1.0f;
    for (int n = 0; n < 200'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        const cState* shown = controller->shownState();
        if (!shown) continue;
        if (cMatch::isTacticsAllowed(shown->engineState) || cMatch::isTacticsAllowed(shown->nextEngineState) ||
            cMatch::isSubState(shown->engineState)) {
            EXPECT_FALSE(controller->tacticsAllowed()) << shown->engineState;
        }
        if (firstAllowedAt < 0.0f && controller->tacticsAllowed()) firstAllowedAt = controller->MatchTime();
    }
    context.events.RemoveListener(&allowed, &Allowed::On);
    ASSERT_GE(allowed.seen.size(), 1u);
    EXPECT_TRUE(allowed.seen.front());
    // Not before the kick-off (its state starts at 21.01 s for this seed).
    EXPECT_GE(firstAllowedAt, 21.0f);
    for (std::size_t i = 1; i < allowed.seen.size(); ++i) EXPECT_NE(allowed.seen[i], allowed.seen[i - 1]);
}

// A goal on display is replayed after its celebration: the display goes back
// to 6 s before the goal, plays to 3 s after it at 0.7, and resumes 8 s after
// the replay began; once per goal; a skip ends it at once; with replays off
// there is none. The match itself is the runner's all the same (the first
// seed whose match, both sides computer-managed, has a goal).
TEST_F(ControllerScene, AGoalIsReplayedOnceAndTheReplayCanBeSkipped) {
    const auto withGoal = testsupport::FindRunnerMatches([](const testsupport::RunnerMatch& m) { return m.goals() > 0; },
                                                         1, RunnerAnswers::ComputerManaged);
    ASSERT_EQ(withGoal.size(), 1u) << "no match with a goal";
    const testsupport::RunnerMatch& runner = withGoal.front();
    struct Replays {
        std::vector<std::string> seen;
        void Requested(const MatchdayEvent::ReplayRequested&) { seen.push_back("requested"); }
        void Start(const MatchdayEvent::ReplayStart&) { seen.push_back("start"); }
        void End(const MatchdayEvent::ReplayEnd&) { seen.push_back("end"); }
    };
    for (const char* how : {"watched", "skipped", "off"}) {
        SCOPED_TRACE(how);
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(runner.seed, 3, 1, PauseAnswers::ComputerManaged);
        if (std::string(how) == "off") {
            Preferences::SetInt(MatchdayConstants::PREFS_REPLAYS_ENABLED, 2);
            controller->StartSeController();
        }
        Replays replays;
        context.events.AddListener(&replays, &Replays::Requested);
        context.events.AddListener(&replays, &Replays::Start);
        context.events.AddListener(&replays, &Replays::End);
        float startedAt = -1.0f, resetAt = -1.0f, goalAt = -1.0f;
        bool slowed = false;
        for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
            if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
            const bool before = controller->IsInReplay();
            frame();
            if (!before && controller->IsInReplay()) {
                startedAt = controller->MatchTime();
                resetAt = controller->replayResetTime();
                const auto& goals = controller->SoccerEngine()->match->goalsScored;
                ASSERT_FALSE(goals.empty());
                goalAt = goals.front()->time;
                if (std::string(how) == "skipped") {
                    controller->SkipReplay();
                    EXPECT_FLOAT_EQ(controller->MatchTime(), resetAt);
                }
            } else if (before && controller->IsInReplay()) {
                slowed = slowed || controller->timeScale() == MatchSceneController::REPLAY_PART_1_TIMESCALE;
            } else if (before && !controller->IsInReplay()) {
                EXPECT_NEAR(controller->MatchTime(), resetAt, 0.1f);
            }
        }
        context.events.RemoveListener(&replays, &Replays::Requested);
        context.events.RemoveListener(&replays, &Replays::Start);
        context.events.RemoveListener(&replays, &Replays::End);
        ASSERT_TRUE(controller->matchFinished());
        EXPECT_EQ(controller->TraceHash(), runner.hash);
        if (std::string(how) == "off") {
            EXPECT_TRUE(replays.seen.empty());
            continue;
        }
        EXPECT_EQ(replays.seen, (std::vector<std::string>{"requested", "start", "end"}));
        EXPECT_NEAR(startedAt, goalAt - 6.0f, 0.05f);
        EXPECT_EQ(slowed, std::string(how) == "watched");
    }
}

// The viewer's choices are stored: missing ones are stored as they stand at
// the start; a level past the table (the old "no highlights" level) gives
// fast mode, others past it are clamped; the controls store what they set;
// a multiplayer match has fixed choices.
TEST_F(ControllerScene, ViewChoicesComeFromTheStoredPreferences) {
    using C = MatchdayConstants;
    startMatch(7, 2, 1);
    for (const char* key : {C::PREFS_MATCH_CAMERA_MODE, C::PREFS_REPLAYS_ENABLED, C::PREFS_MATCH_VIEW,
                            C::PREFS_HIGHLIGHT_VIEW, C::PREFS_MATCH_QUICK_GOALS, C::PREFS_MATCH_QUICK_REPLAYS})
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
    EXPECT_FALSE(Preferences::HasKey(C::PREFS_SHOW_FITNESS));  // read only
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_QUICK_GOALS), 1);
    struct Case {
        int storedSpeed, storedMode;
        int speedLevel, highlightMode;
    };
    for (const Case& c : {Case{6, 1, 5, MatchSceneController::HIGHLIGHT_NONE}, Case{42, 2, 5, 2}, Case{-3, 0, 0, 0},
                          Case{4, 5, 4, 5}}) {
        SCOPED_TRACE(c.storedSpeed);
        Preferences::SetInt(C::PREFS_MATCH_SPEED, c.storedSpeed);
        Preferences::SetInt(C::PREFS_HIGHLIGHT_MODE, c.storedMode);
        Preferences::SetInt(C::PREFS_MATCH_QUICK_GOALS, 0);
        controller->StartSeController();
        EXPECT_EQ(controller->speedLevel(), c.speedLevel);
        EXPECT_EQ(controller->highlightMode(), c.highlightMode);
        EXPECT_FALSE(controller->quickMatchHighlightsEnabled);
    }
    controller->SetSpeedLevel(5);
    controller->speedButton();
    EXPECT_EQ(controller->speedLevel(), 0);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_SPEED), 0);
    controller->Pause();
    controller->highlightButton(2);
    EXPECT_FALSE(controller->matchPaused());
    EXPECT_EQ(Preferences::GetInt(C::PREFS_HIGHLIGHT_MODE), 2);
    context.SetIsMultiplayerMatch(true);
    controller->StartSeController();
    context.SetIsMultiplayerMatch(false);
    EXPECT_EQ(controller->speedLevel(), 5);
    EXPECT_EQ(controller->highlightMode(), SeController::HIGHLIGHT_GVX);
    EXPECT_EQ(controller->cameraMode, 1);
}

// Mended: a stored speed level outside the table indexed it out of range.
TEST(MatchSceneControllerChoices, SpeedLevelsAreClampedToTheTable) {
    EXPECT_EQ(MatchSceneController::ClampSpeedLevel(6), 5);
    EXPECT_EQ(MatchSceneController::ClampSpeedLevel(42), 5);
    EXPECT_EQ(MatchSceneController::ClampSpeedLevel(-1), 0);
    EXPECT_EQ(MatchSceneController::ClampSpeedLevel(2), 2);
}

// Mended: confirming twice appended the swapped ids twice.
TEST_F(ControllerScene, SwappedPlayerIdsAreRecordedOnce) {
    startMatch(7, 3, 1);
    controller->RecordSwappedPlayerIDs({4, 9});
    controller->RecordSwappedPlayerIDs({9, 4, 12});
    EXPECT_EQ(controller->swappedPlayerIDs(), (std::vector<int>{4, 9, 12}));
}

// Mended: the per-match state was process-wide and never reset, so a match
// after one left mid-way was never stepped; and the sun angles were drawn
// from the engine's generator.
TEST_F(ControllerScene, EachMatchStartsAfreshAndVisualDrawsLeaveTheEngineAlone) {
    startMatch(7, 3, 1);
    playToEnd(1.0 / 30.0, 5000);  // left part-way
    const float left = controller->MatchTime();
    ASSERT_GT(left, 0.0f);
    const int matchdaySeed = MatchdayContext::Random().GetSeed();
    controller->StartSeController();
    EXPECT_TRUE(controller->matchRunning());
    EXPECT_EQ(controller->currentReplayPhase(), 0);
    EXPECT_EQ(controller->MatchTime(), 0.0f);
    EXPECT_FALSE(controller->matchFinished());
    EXPECT_EQ(MatchdayContext::Random().GetSeed(), matchdaySeed);
    frame();
    EXPECT_GT(controller->MatchTime(), 0.0f);
    EXPECT_GT(controller->sunAngles()[0], 0.0f);
}

// As it starts a match the scene hands the commentary each side's first kit
// colour (the home side's home kit, the away side's away kit) for its bar,
// with a text colour that reads on it; a kit colour that is no colour leaves
// that side its default.
TEST_F(ControllerScene, TheCommentaryBarTakesEachSidesFirstKitColour) {
    struct Case {
        const char* home;
        const char* away;
        Color32 homeBar, homeText, awayBar, awayText;
    };
    const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255};
    const Color32 homeDefault = ColorConversions::ToColor32(FixtureKitColours{}.homeColour1);
    for (const Case& c : {Case{"102030", "F0F0F0", {16, 32, 48, 255}, white, {240, 240, 240, 255}, black},
                          Case{"not a colour", "#00FF00", homeDefault, white, {0, 255, 0, 255}, white}}) {
        SCOPED_TRACE(c.home);
        loader = std::make_unique<StandaloneMatchLoader>();
        auto record = std::make_shared<SeFixtureInfo>();
        record->fixtureInfo->seed = 7;
        ASSERT_TRUE(loader->LoadMatchdayData(record, DateTime(), 0, record->fixtureInfo->home, record->fixtureInfo->away));
        context.GetTeamByID(TeamID::HOME)->kit.HomeColour1 = c.home;
        context.GetTeamByID(TeamID::AWAY)->kit.AwayColour1 = c.away;
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        controller = GameObject::Create("MatchController")->AddComponent<MatchSceneController>();
        FrameLoop::Instance().RunFrame();
        ASSERT_TRUE(loader->HasSeController());
        loader->seController()->StartSeController();
        ASSERT_TRUE(controller->started());
        const cCommentary& commentary = *controller->SoccerEngine()->match->commentary;
        ASSERT_EQ(commentary.teamColours.size(), 2u);
        const cCommentaryColours& home = *commentary.teamColours.at(TeamID::HOME);
        const cCommentaryColours& away = *commentary.teamColours.at(TeamID::AWAY);
        EXPECT_EQ(home[0], c.homeBar);
        EXPECT_EQ(home[1], c.homeText);
        EXPECT_EQ(away[0], c.awayBar);
        EXPECT_EQ(away[1], c.awayText);
    }
}

// What reaches the display is announced once a state: every booking and
// injury of the user's side (either side) as the match statistics
// hold them, with the match-day player ids, and the substitution icons. The
// match is the runner's all the same.
TEST_F(ControllerScene, TheUsersCardsAndInjuriesAreAnnouncedFromTheStatesOnDisplay) {
    struct Heard {
        std::vector<int> cards, injuries, sentOff;
        int icons = 0, iconsOn = 0, confirms = 0;
        void OnCard(const MatchdayEvent::OnPlayerYellowCard& e) { cards.push_back(e.playerID()); }
        void OnInjury(const MatchdayEvent::OnPlayerInjured& e) { injuries.push_back(e.playerID()); }
        void OnSentOff(const MatchdayEvent::OnPlayerSentOff& e) { sentOff.push_back(e.playerID()); }
        void OnIcon(const MatchdayEvent::ShowSubIcon& e) {
            ++icons;
            iconsOn += e.showHomeIcon() || e.showAwayIcon();
        }
        void OnConfirm(const MatchdayEvent::OnConfirmTactics& e) { confirms += e.tactics() != nullptr; }
    };
    // The first match with a booking, watched by each side in turn, and two
    // others.
    const auto booked = testsupport::FindRunnerMatches(
        [](const testsupport::RunnerMatch& m) { return !m.result.at("cards").empty(); }, 1, RunnerAnswers::Unattended);
    ASSERT_EQ(booked.size(), 1u) << "no match with a booking";
    const testsupport::RunnerMatch& withCard = booked.front();
    struct Case {
        testsupport::RunnerMatch runner;
        TeamID user;
    } cases[] = {{withCard, TeamID::AWAY},
                 {withCard, TeamID::HOME},
                 {runnerSeed7(), TeamID::HOME},
                 {RunnerMatchOf(1), TeamID::AWAY}};
    std::size_t cardsSeen = 0, cardsBooked = 0;
    for (const auto& [runner, user] : cases) {
        const int seed = runner.seed;
        const std::uint64_t hash = runner.hash;
        cardsBooked += runner.cardsOf(user == TeamID::HOME ? "home" : "away");
        SCOPED_TRACE(testing::Message() << "seed " << seed << " user " << static_cast<int>(user));
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(seed, 5, MatchSceneController::HIGHLIGHT_NONE);
        context.SetIsHomeTeam(user == TeamID::HOME);
        Heard heard;
        context.events.AddListener(&heard, &Heard::OnCard);
        context.events.AddListener(&heard, &Heard::OnInjury);
        context.events.AddListener(&heard, &Heard::OnSentOff);
        context.events.AddListener(&heard, &Heard::OnIcon);
        context.events.AddListener(&heard, &Heard::OnConfirm);
        ASSERT_TRUE(playToEnd(1.0 / 30.0, 2'000'000, true, 5));
        EXPECT_EQ(controller->TraceHash(), hash);
        const cMatchStats& stats = *controller->SoccerEngine()->matchStats;
        const cTeamStats& home = stats.teams.at(user);
        const auto& players = (user == TeamID::HOME ? context.GetFixtureInfoData()->home
                                                    : context.GetFixtureInfoData()->away)->players;
        // Each booked player once per card, red cards included.
        std::vector<int> expectedCards;
        for (int n : home.ycIDs)
            for (std::size_t k = 0; k < home.ycInfo[static_cast<std::size_t>(n)]->size(); ++k)
                expectedCards.push_back(players[static_cast<std::size_t>(n)]->id);
        for (int n : home.rcIDs)
            if (std::find(home.ycIDs.begin(), home.ycIDs.end(), n) == home.ycIDs.end())
                expectedCards.push_back(players[static_cast<std::size_t>(n)]->id);
        std::vector<int> cards = heard.cards;
        std::sort(cards.begin(), cards.end());
        std::sort(expectedCards.begin(), expectedCards.end());
        EXPECT_EQ(cards, expectedCards);
        std::vector<int> injured;
        for (int n : home.injIDs) injured.push_back(players[static_cast<std::size_t>(n)]->id);
        EXPECT_EQ(heard.injuries, injured);
        EXPECT_GT(heard.icons, 100);  // every state, icons off outside substitutions
        EXPECT_LE(heard.iconsOn, heard.confirms);
        cardsSeen += heard.cards.size();
        context.events.RemoveListener(&heard, &Heard::OnCard);
        context.events.RemoveListener(&heard, &Heard::OnInjury);
        context.events.RemoveListener(&heard, &Heard::OnSentOff);
        context.events.RemoveListener(&heard, &Heard::OnIcon);
        context.events.RemoveListener(&heard, &Heard::OnConfirm);
    }
    // Each booking is heard by its own side alone.
    EXPECT_GE(cardsSeen, 1u);
    EXPECT_EQ(cardsSeen, cardsBooked);
}

// A change the tactics screen made goes to the engine for the user's side
// when the stop is confirmed: the engine holds it as the side's pending
// change, the match-day tactics mark it pending, and the screen's copy is
// used up. Confirmed unchanged, the match stays the runner's (above).
TEST_F(ControllerScene, ATacticsChangeConfirmedAtHalfTimeGoesToTheEngine) {
    startMatch(7, 5, MatchSceneController::HIGHLIGHT_NONE);
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->tacticsOpen(); }, 200'000, 1.0 / 30.0));
    cMatch& m = *controller->SoccerEngine()->match;
    Ref<cTactics> change = m.getTeamTactics(TeamID::HOME, true);
    ASSERT_TRUE(change->lineUp);
    std::swap((*change->lineUp)[10], (*change->lineUp)[11]);  // a substitute comes on
    const std::vector<std::int32_t> wanted(change->lineUp->begin(), change->lineUp->end());
    context.GetUserTactics()->ModifiedMatchTactics = change;
    struct Results {
        std::vector<std::string> refused;
        void On(const MatchdayEvent::TacticsResult& e) { refused.push_back(e.message()); }
    } results;
    context.events.AddListener(&results, &Results::On);
    controller->ConfirmTacticChanges();
    context.events.RemoveListener(&results, &Results::On);
    EXPECT_EQ(results.refused, std::vector<std::string>{});
    EXPECT_TRUE(context.GetUserTactics()->TacticsPending);
    EXPECT_FALSE(context.GetUserTactics()->ModifiedMatchTactics);
    const Ref<cTactics> pending = m.getTeamTactics(TeamID::HOME, false);
    EXPECT_TRUE(pending->pending);
    ASSERT_TRUE(pending->lineUp);
    EXPECT_EQ(std::vector<std::int32_t>(pending->lineUp->begin(), pending->lineUp->end()), wanted);
    // The other side is left alone.
    EXPECT_FALSE(m.getTeamTactics(TeamID::AWAY, false)->pending);
    ASSERT_TRUE(playToEnd(1.0 / 30.0, 2'000'000, true, 5));
}

// A change the engine refuses (two players on one position) is reported to
// the tactics screen and leaves the side's tactics as they were.
TEST_F(ControllerScene, ARefusedTacticsChangeIsReportedAndChangesNothing) {
    startMatch(7, 5, MatchSceneController::HIGHLIGHT_NONE);
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->tacticsOpen(); }, 200'000, 1.0 / 30.0));
    cMatch& m = *controller->SoccerEngine()->match;
    Ref<cTactics> change = m.getTeamTactics(TeamID::HOME, true);
    (*change->lineUp)[3] = (*change->lineUp)[4];
    context.GetUserTactics()->ModifiedMatchTactics = change;
    struct Results {
        std::vector<bool> valid;
        void On(const MatchdayEvent::TacticsResult& e) { valid.push_back(e.isValid()); }
    } results;
    context.events.AddListener(&results, &Results::On);
    {
        QuietLog quietAgain;
        controller->ConfirmTacticChanges();
    }
    context.events.RemoveListener(&results, &Results::On);
    EXPECT_EQ(results.valid, std::vector<bool>{false});
    EXPECT_FALSE(context.GetUserTactics()->TacticsPending);
    EXPECT_FALSE(m.getTeamTactics(TeamID::HOME, false)->pending);
    ASSERT_TRUE(playToEnd(1.0 / 30.0, 2'000'000, true, 5));
    EXPECT_EQ(controller->TraceHash(), runnerSeed7().hash);
}



// The commentary step: with the feature on, the bar in the scene gets the
// commentary's lines once the display reaches them; it is shown in the
// overview at a time scale of at most 2 once it has a line, and hidden
// again at a higher speed.
struct BarShown {
    std::vector<bool> seen;
    void On(const ME::MatchdayEvent::ShowCommentaryBar& e) { seen.push_back(e.showCommBar()); }
};

TEST_F(ControllerScene, TheCommentaryBarGetsItsLinesAndShowsByTheViewAndTheSpeed) {
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::Commentery);
    MatchdayContext::instance().currentView = MatchView::Overview;
    GameObject* go = GameObject::Create("CommentaryBar");
    auto* bg = go->AddComponent<ui::Image>();
    auto* bar = go->AddComponent<CommenteryUI>();
    bar->CommenteryBG = bg;
    bar->CommenteryText = GameObject::Create("Text", go->transform())->AddComponent<ui::Text>();
    BarShown shown;
    MatchdayContext::instance().events.AddListener(&shown, &BarShown::On);
    startMatch(7, 0, 1);
    std::set<std::string> lines;
    for (int n = 0; n < 3000 && lines.size() < 3; ++n) {
        frame();
        if (bar->firstCommentaryShown && !bar->CommenteryText->text.empty()) {
            lines.insert(bar->CommenteryText->text);
            // What is shown has been reached by the display.
            for (const CommenteryUI::HeldLine& held : bar->heldLines) EXPECT_GT(held.stateTime, controller->MatchTime());
        }
    }
    EXPECT_GE(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_EQ(line.find("###"), std::string::npos) << line;
    ASSERT_FALSE(shown.seen.empty());
    EXPECT_TRUE(shown.seen.back());
    controller->SetSpeedLevel(3);
    frame();
    frame();
    EXPECT_FALSE(shown.seen.back());
    MatchdayContext::instance().events.RemoveListener(&shown, &BarShown::On);
    MatchdayContext::instance().currentView = MatchView::Pitch;
}

// The controller's lookups: the result from the user's side, a fixture id's
// index in its side's record, the model type of an index, possession and a
// loose ball.
TEST_F(ControllerScene, LookupsReadTheMatchFromTheUsersSide) {
    startMatch(7, 3, 1);
    ASSERT_TRUE(controller->SoccerEngine());
    cSoccerEngine& engine = *controller->SoccerEngine();
    cMatch& m = *engine.match;

    const auto& home = engine.match->fixtureInfo->home->players;
    ASSERT_GT(home.size(), 3u);
    ASSERT_TRUE(home[3]);
    home[3]->id = 987654;  // the built-in records' ids are not distinct
    EXPECT_EQ(controller->GetPlayerIndexFromID(TeamID::HOME, home[3]->id), 3);
    EXPECT_EQ(controller->GetPlayerIndexFromID(TeamID::AWAY, home[3]->id), -1);
    EXPECT_EQ(controller->GetPlayerIndexFromID(TeamID::BOTH, home[3]->id), -1);
    EXPECT_EQ(controller->GetPlayerIndexFromID(TeamID::HOME, -12345), -1);

    using T = MatchModelBuilder::PitchPlayerType;
    struct TypeCase {
        TeamID team;
        int index;
        T type;
    };
    for (const TypeCase& c : {TypeCase{TeamID::HOME, 0, T::HOME_GOALKEEPER}, TypeCase{TeamID::HOME, 4, T::HOME_PLAYER},
                              TypeCase{TeamID::AWAY, 0, T::AWAY_GOALKEEPER}, TypeCase{TeamID::AWAY, 10, T::AWAY_PLAYER},
                              TypeCase{TeamID::BOTH, 0, T::REFEREE}, TypeCase{TeamID::UNDEFINED, 3, T::REFEREE}})
        EXPECT_EQ(MatchSceneController::GetPlayerType(c.team, c.index), c.type);

    using R = MatchSceneController::MatchResult;
    struct ResultCase {
        int home, away;
        bool userHome;
        R result;
    };
    const bool wasHome = MatchdayData::isHomeTeam;
    for (const ResultCase& c : {ResultCase{1, 1, true, R::DRAW}, ResultCase{1, 1, false, R::DRAW},
                                ResultCase{2, 1, true, R::WON}, ResultCase{2, 1, false, R::LOST},
                                ResultCase{0, 3, false, R::WON}}) {
        engine.matchStats->team(TeamID::HOME).score = static_cast<std::uint8_t>(c.home);
        engine.matchStats->team(TeamID::AWAY).score = static_cast<std::uint8_t>(c.away);
        MatchdayData::isHomeTeam = c.userHome;
        EXPECT_EQ(controller->GetMatchResult(), c.result) << c.home << "-" << c.away << " home user " << c.userHome;
    }

    MatchdayData::isHomeTeam = true;
    m.teamInPlay = m.nextTeamInPlay = TeamID::AWAY;
    EXPECT_FALSE(controller->YourTeamInPossession());
    MatchdayData::isHomeTeam = false;
    EXPECT_TRUE(controller->YourTeamInPossession());
    MatchdayData::isHomeTeam = wasHome;

    m.playerOnBall = m.nextPlayerOnBall = 7;
    m.engineState = m.nextEngineState = engineStates::PLAYER_IN_CONTROL;
    EXPECT_FALSE(controller->IsFreeBall());
    m.nextPlayerOnBall = 8;
    EXPECT_TRUE(controller->IsFreeBall());
    m.nextPlayerOnBall = 7;
    m.nextTeamInPlay = TeamID::HOME;
    EXPECT_TRUE(controller->IsFreeBall());
    m.nextTeamInPlay = TeamID::AWAY;
    m.nextEngineState = engineStates::OUT_OF_PLAY;
    EXPECT_TRUE(controller->IsFreeBall());
}

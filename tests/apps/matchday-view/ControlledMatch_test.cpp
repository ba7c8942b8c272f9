// The match view plays through the standalone loader and the scene
// controller: headless it prints the runner's trace hash for the same seed
// (both programs run for real), and the viewer's keys reach the controller.
#include "WindowMatchScene.h"
#include "ControlledMatch.h"
#include "StatsPanel.h"
#include "match/stadium/MatchAudio.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "me/flow/cState.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvent.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/views/StatsMatchDay.h"
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchSceneController.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using viewtest::hashLine;
// Only the programs' printed results matter here.
std::string run(const std::string& command) { return viewtest::run(command, viewtest::ErrorOutput::Dropped); }

TEST(MatchViewHeadless, PrintsTheRunnersTraceHash) {
    struct Case {
        int seed;
        std::string viewArgs, runnerArgs;
    };
    // Nobody at the device: both sides computer-managed, as the runner plays by default.
    for (const Case& c : {Case{7, "--user none", ""}, Case{3, "--user none --speed 6", ""},
                          Case{12, "--user none --speed 1", ""},
                          Case{5, "--user none --unattended --speed 5", "--unattended"}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " " + c.viewArgs);
        const std::string seed = " --seed " + std::to_string(c.seed);
        const std::string view =
            run(std::string("'") + MATCHDAY_VIEW_BINARY + "'" + seed + " --headless --hash " + c.viewArgs);
        const std::string runner = run(std::string("'") + ME_MATCH_BINARY + "'" + seed + " --hash " + c.runnerArgs);
        ASSERT_FALSE(hashLine(runner).empty()) << runner;
        EXPECT_EQ(hashLine(view), hashLine(runner)) << view;
    }
}

// A side the viewer plays, with nobody answering: headless its pauses are
// timed out as the steps pass them; given the inputs a match took, it plays
// that match again (the window's half of this is the script test).
TEST(MatchViewHeadless, PlaysTheUsersSideFromItsInputs) {
    const std::string inputs = ::testing::TempDir() + "matchday_view_inputs.txt";
    const std::string bin = std::string("'") + MATCHDAY_VIEW_BINARY + "' --seed 7 --headless --hash";
    const std::string none = run(bin + " --user home --record-inputs '" + inputs + "'");
    ASSERT_FALSE(hashLine(none).empty()) << none;
    EXPECT_NE(hashLine(none), hashLine(run(bin + " --user none")));
    // Nobody answered: nothing is recorded, and replaying nothing changes nothing.
    EXPECT_EQ(run("cat '" + inputs + "'"), "");
    EXPECT_EQ(hashLine(run(bin + " --user home --inputs '" + inputs + "'")), hashLine(none));
    // A file that is not one is refused.
    run("echo 'input 8 home kick 1' > '" + inputs + "'");
    const std::string bad = run(bin + " --user home --inputs '" + inputs + "' 2>&1; echo status $?");
    EXPECT_EQ(hashLine(bad), "");
    EXPECT_EQ(bad.find("status 0"), std::string::npos) << bad;
    std::remove(inputs.c_str());
}

struct ViewerKeys : ::testing::Test {
    QuietLog quiet;
    ViewerKeys() { FrameLoop::Instance().Reset(std::make_shared<::ManualClock>()); }
    ~ViewerKeys() override {
        FrameLoop::Instance().Reset();
        ME::MatchdayContext::instance().ResetData();
    }
};

TEST_F(ViewerKeys, ChooseSpeedFastModeAndSkip) {
    matchview::ControlledMatch match(matchview::ControlledMatchOptions{});
    ME::MatchSceneController& c = match.controller();
    struct Case {
        const char* typed;
        const char* said;
        int speedLevel;
        int highlightMode;
    };
    const int NONE = ME::MatchSceneController::HIGHLIGHT_NONE, KEY = ME::MatchSceneController::HIGHLIGHT_KEY;
    for (const Case& k : {Case{"1", "speed 0", 0, KEY}, Case{"6", "speed 5", 5, KEY}, Case{"f", "fast mode on", 5, NONE},
                          Case{"F", "fast mode off", 5, KEY}, Case{"23", "speed 2", 2, KEY}, Case{"x9 ", "", 2, KEY},
                          Case{"4f", "fast mode on", 3, NONE}}) {
        SCOPED_TRACE(k.typed);
        EXPECT_EQ(match.HandleKeys(k.typed), k.said);
        EXPECT_EQ(c.speedLevel(), k.speedLevel);
        EXPECT_EQ(c.highlightMode(), k.highlightMode);
    }
    EXPECT_EQ(match.HandleKeys("s"), "skip");
    // The match plays on from the keys' choices.
    ManualClock& clock = *FrameLoop::Instance().manualClock();
    for (int n = 0; n < 5; ++n) {
        clock.Advance(1.0 / 30.0);
        FrameLoop::Instance().RunFrame();
    }
    EXPECT_GT(c.MatchTime(), 4 * ME::MatchSceneController::QUICK_MATCH_TIMESTEPS - 1.0f);
}

// The host joins the statistics to the match through the buses: once the
// controller has made its match, the statistics present it with the clock
// the controller shows; the next match replaces it.
TEST_F(ViewerKeys, TheStatisticsFollowTheControllersMatch) {
    for (int seed : {7, 8}) {
        SCOPED_TRACE(seed);
        matchview::ControlledMatchOptions options;
        options.seed = seed;
        matchview::ControlledMatch match(options);
        EXPECT_TRUE(stats::StatsMatchDay::Listening());
        EXPECT_EQ(stats::StatsMatch::Match(), &match.match());
        ManualClock& clock = *FrameLoop::Instance().manualClock();
        for (int n = 0; n < 300; ++n) {
            clock.Advance(1.0 / 30.0);
            FrameLoop::Instance().RunFrame();
        }
        EXPECT_GT(match.controller().PlayTime(), 0.0f);
        EXPECT_FLOAT_EQ(stats::StatsMatch::DisplayedTime(), match.controller().PlayTime());
    }
}

// The statistics follow the display: the states the match writes ahead of
// it wait, and no player's position reaches the recorder before the
// display reaches the state it is of.
TEST_F(ViewerKeys, TheStatisticsTakeEachStateAsTheDisplayReachesIt) {
    matchview::ControlledMatchOptions options;
    options.seed = 7;
    options.speedLevel = 5;
    matchview::ControlledMatch match(options);
    ME::MatchSceneController& c = match.controller();
    matchview::StatsPanel panel;
    panel.SetShown(false);
    int written = 0;
    c.onMessage = [&](std::span<const std::uint8_t>, const ME::cState* state) {
        if (!state) return;
        ++written;
        panel.OnState(match.match(), *state);
    };
    ManualClock& clock = *FrameLoop::Instance().manualClock();
    std::size_t mostWaiting = 0;
    for (int n = 0; n < 400 && !match.finished(); ++n) {
        clock.Advance(1.0 / 30.0);
        FrameLoop::Instance().RunFrame();
        if (c.tacticsOpen()) c.ConfirmTacticChanges();
        const float shown = c.MatchTime();
        panel.Reach(match.match(), shown);
        mostWaiting = std::max(mostWaiting, panel.waiting());
        for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY})
            if (const auto* stores = stats::PlayerPositionRecorder::Stores(side))
                for (const auto& [number, store] : *stores)
                    if (!store.Samples().empty()) {
                        ASSERT_LE(store.Samples().back().Time(), shown) << "frame " << n << " player " << number;
                    }
    }
    // The engine wrote ahead of the display, and the display reached states.
    EXPECT_GT(mostWaiting, 0u);
    EXPECT_GT(panel.reached(), 0);
    EXPECT_EQ(static_cast<std::size_t>(panel.reached()) + panel.waiting(), static_cast<std::size_t>(written));
}

// The events of the played match are recorded as the states are written and
// counted, and drawn, only as the display reaches them: goals, shots,
// passes and tackles fill the views as the viewer sees them.
TEST_F(ViewerKeys, TheEventsAreCountedAsTheDisplayReachesThem) {
    matchview::ControlledMatchOptions options;
    options.seed = 7;
    options.speedLevel = 5;
    matchview::ControlledMatch match(options);
    ME::MatchSceneController& c = match.controller();
    matchview::StatsPanel panel;
    panel.SetShown(false);
    c.onMessage = [&](std::span<const std::uint8_t>, const ME::cState* state) {
        if (state) panel.OnState(match.match(), *state);
    };
    ManualClock& clock = *FrameLoop::Instance().manualClock();
    const stats::MatchEventManager& events = stats::MatchEventManager::Instance();
    bool ahead = false;
    // The furthest the display has been (a replay shows an earlier time again).
    float reached = 0.0f;
    for (int n = 0; n < 1500 && !match.finished(); ++n) {
        clock.Advance(1.0 / 30.0);
        FrameLoop::Instance().RunFrame();
        if (c.tacticsOpen()) c.ConfirmTacticChanges();
        reached = std::max(reached, c.MatchTime());
        panel.Reach(match.match(), c.MatchTime());
        EXPECT_LE(stats::StatsMatch::DisplayedTime(), reached + 1e-3f);
        for (const stats::MatchEventPtr& e : events.AllEvents()) {
            ASSERT_TRUE(e);
            if (events.Counted(e.get())) {
                ASSERT_LE(e->eventTime, reached) << "frame " << n;
            }
            ahead = ahead || e->eventTime > reached;
        }
    }
    // Recorded ahead of the display, counted behind it.
    EXPECT_TRUE(ahead);
    std::map<stats::MatchEventType, int> counted;
    for (const stats::MatchEventPtr& e : events.AllEvents())
        if (events.Counted(e.get())) ++counted[e->eventType];
    EXPECT_GT(counted[stats::MatchEventType::Shot] + counted[stats::MatchEventType::Goal], 0);
    EXPECT_GT(counted[stats::MatchEventType::Pass] + counted[stats::MatchEventType::Cross], 0);
    EXPECT_GT(counted[stats::MatchEventType::Tackle] + counted[stats::MatchEventType::FailedTackle] +
                  counted[stats::MatchEventType::Intercept],
              0);
}

// The match audio of the window: the 3D scene's audio finds the scene
// object the match view makes and plays the referee's whistle (the shipped
// clip) through the view's player at the kick-off; the match it hears is
// the same match (the headless tests compare the runner's hash).
TEST_F(ViewerKeys, TheMatchAudioWhistlesThroughTheViewsPlayer) {
    matchview::ControlledMatchOptions options;
    options.seed = 7;
    options.dataFolder = TEST_DATA_DIR;
    std::vector<std::pair<int, float>> played;
    bool shippedClip = true;
    options.sound = [&](int clip, const std::shared_ptr<audio::AudioClip>& sound, float volume) {
        played.emplace_back(clip, volume);
        if (clip == static_cast<int>(MatchAudio::MatchAudioClip::WHISTLE)) shippedClip = shippedClip && sound != nullptr;
    };
    matchview::ControlledMatch match(options);
    ME::MatchSceneController& c = match.controller();
    ManualClock& clock = *FrameLoop::Instance().manualClock();
    for (int n = 0; n < 900 && c.MatchTime() < 20.0f; ++n) {
        clock.Advance(1.0 / 30.0);
        FrameLoop::Instance().RunFrame();
    }
    ASSERT_GE(c.MatchTime(), 20.0f);
    const auto whistles = std::count_if(played.begin(), played.end(), [](const std::pair<int, float>& p) {
        return p.first == static_cast<int>(MatchAudio::MatchAudioClip::WHISTLE);
    });
    EXPECT_GE(whistles, 1);
    EXPECT_TRUE(shippedClip);
    for (const auto& [clip, volume] : played) {
        EXPECT_GE(volume, 0.0f) << clip;
        EXPECT_LE(volume, 1.0f) << clip;
    }
    EXPECT_STREQ(matchview::MatchSoundDevice::ClipName(0), "whistle");
}

}  // namespace

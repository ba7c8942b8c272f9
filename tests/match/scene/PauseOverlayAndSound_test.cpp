// The viewer's pause on a played match: the match sound pauses and resumes
// with it, the assistant panel of a single-player match hears it, and the
// statistics overlay shows while it holds (not in fast mode, nor over the
// tactics view) and goes when it ends.
#include "match/day/MatchdayFeatures.h"
#include "match/scene/MatchCameraRig.h"
#include "match/scene/MatchOverlayPanels.h"
#include "match/scene/MatchSound.h"
#include "support/ControllerScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ME;
using testsupport::ControllerScene;

TEST_F(ControllerScene, APauseStopsTheSoundAndShowsTheStatisticsOverlay) {
    using Asked = std::vector<std::string>;
    struct Case {
        const char* name;
        int highlightMode;
        bool multiplayer;
        MatchView view;
        Asked paused, resumed;  // the panels asked at each end
        Asked announced;
    };
    const Asked PLAIN{"pausing", "paused", "resume", "post-resume"};
    const int KEY = MatchSceneController::HIGHLIGHT_KEY, FAST = MatchSceneController::HIGHLIGHT_NONE;
    const std::vector<Case> cases{
        {"single player", KEY, false, MatchView::Pitch, {"assistant paused", "show overview"},
         {"assistant running", "hide overview"}, PLAIN},
        // Fast mode plays the fast-forward presentation: paused at the
        // frame's end with no "pausing", resumed with no "post-resume".
        {"fast mode", FAST, false, MatchView::Pitch, {"assistant paused"}, {"assistant running"},
         {"paused", "resume"}},
        {"online", KEY, true, MatchView::Pitch, {"show overview"}, {"hide overview"}, PLAIN},
        {"over the tactics view", KEY, false, MatchView::Tactics, {"assistant paused"},
         {"assistant running", "hide overview"}, PLAIN},
    };
    struct Announced {
        Asked seen;
        void Pause(const MatchdayEvent::MatchPause& e) { seen.push_back(e.matchPausing() ? "pausing" : "paused"); }
        void Resume(const MatchdayEvent::MatchResume&) { seen.push_back("resume"); }
        void PostResume(const MatchdayEvent::MatchPostResume&) { seen.push_back("post-resume"); }
    } said;
    context.events.AddListener(&said, &Announced::Pause);
    context.events.AddListener(&said, &Announced::Resume);
    context.events.AddListener(&said, &Announced::PostResume);
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::PausingMatch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(7, 3, c.highlightMode);
        auto sound = std::make_shared<MatchSound>();
        auto panels = std::make_shared<MatchOverlayPanels>();
        controller->sound = sound;
        controller->overlayPanels = panels;
        // What the pause asked of the panels (the fast-mode frame that ends
        // in the pause may reach the half-time break and start its sequence).
        auto pauseAsked = [&] {
            Asked out;
            for (const std::string& a : panels->asked())
                if (a != "half time") out.push_back(a);
            return out;
        };
        ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->MatchTime() > 30.0f; }, 100000, 1.0 / 30.0));
        context.SetIsMultiplayerMatch(c.multiplayer);
        context.currentView = c.view;
        said.seen.clear();
        controller->PauseGame();
        frame(0.4);
        ASSERT_TRUE(controller->matchPaused());
        EXPECT_EQ(sound->asked(), Asked{"pause"});
        EXPECT_TRUE(sound->paused());
        EXPECT_EQ(pauseAsked(), c.paused);
        EXPECT_EQ(controller->statsActive(), panels->overviewShown());
        const int updates = sound->updates();
        frame();
        // Still updated while the display holds (not in a tactics stop).
        if (!controller->tacticsOpen()) {
            EXPECT_EQ(sound->updates(), updates + 1);
        }
        controller->UnPauseGame();
        EXPECT_EQ(sound->asked(), (Asked{"pause", "unpause"}));
        Asked all = c.paused;
        all.insert(all.end(), c.resumed.begin(), c.resumed.end());
        EXPECT_EQ(pauseAsked(), all);
        EXPECT_FALSE(controller->statsActive());
        EXPECT_FALSE(panels->overviewShown());
        EXPECT_EQ(said.seen, c.announced);
        context.SetIsMultiplayerMatch(false);
        context.currentView = MatchView::Pitch;
        loader.reset();
    }
    context.events.RemoveListener(&said, &Announced::Pause);
    context.events.RemoveListener(&said, &Announced::Resume);
    context.events.RemoveListener(&said, &Announced::PostResume);
}

// The sound hears the match at its start, with the viewer's sound choice.
TEST_F(ControllerScene, TheSoundIsRegisteredWithTheViewersChoice) {
    for (int sfx : {0, 1}) {
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(7, 3, 1);
        auto sound = std::make_shared<MatchSound>();
        controller->sound = sound;
        Preferences::SetInt("SFX", sfx);
        controller->StartSeController();
        EXPECT_EQ(sound->asked(), std::vector<std::string>{sfx == 0 ? "register on" : "register off"});
        EXPECT_EQ(sound->soundEnabled(), sfx == 0);
        loader.reset();
    }
}

// The match editor pauses at once at the lowest speed and takes the
// statistics overlay away (a pause's overlay before it, too); closing it
// resumes at the stored speed.
TEST_F(ControllerScene, TheMatchEditorPausesWithoutTheStatisticsOverlay) {
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::PausingMatch);
    struct Heard {
        std::vector<std::string> seen;
        void Opened(const MatchdayEvent::MatchEditorOpened&) { seen.push_back("opened"); }
        void Closed(const MatchdayEvent::MatchEditorClosed&) { seen.push_back("closed"); }
    } heard;
    context.events.AddListener(&heard, &Heard::Opened);
    context.events.AddListener(&heard, &Heard::Closed);
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore);
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(7, 3, 1);
        auto panels = std::make_shared<MatchOverlayPanels>();
        controller->overlayPanels = panels;
        auto rig = std::make_shared<MatchCameraRig>();
        controller->cameraRig = rig;
        ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->MatchTime() > 30.0f; }, 100000, 1.0 / 30.0));
        if (pausedBefore) {
            controller->PauseGame();
            frame(0.4);
            ASSERT_TRUE(controller->statsActive());
        }
        controller->OpenMatchEditor();
        EXPECT_TRUE(rig->editorMode());
        EXPECT_EQ(rig->switches(), std::vector<int>{MatchCameraRig::MATCH_EDITOR});
        EXPECT_TRUE(controller->matchPaused());
        EXPECT_TRUE(controller->InEditMode());
        EXPECT_EQ(controller->speedLevel(), 0);
        EXPECT_FALSE(controller->statsActive());
        EXPECT_FALSE(panels->overviewShown());
        frame();
        // Closed, the camera of the viewer's mode is live again (stand or panoramic).
        controller->cameraMode = pausedBefore ? 3 : 1;
        controller->CloseMatchEditor();
        EXPECT_FALSE(rig->editorMode());
        EXPECT_EQ(rig->switches(), (std::vector<int>{MatchCameraRig::MATCH_EDITOR, pausedBefore ? MatchCameraRig::STAND_CAM
                                                                                                 : MatchCameraRig::PANORAMIC_CAM}));
        EXPECT_FALSE(controller->matchPaused());
        EXPECT_FALSE(controller->InEditMode());
        EXPECT_EQ(controller->speedLevel(), 3);
        const std::vector<std::string> expected =
            pausedBefore ? std::vector<std::string>{"assistant paused", "show overview", "show editor", "hide overview",
                                                    "hide editor", "assistant running", "hide overview"}
                         : std::vector<std::string>{"show editor", "assistant paused", "hide editor",
                                                    "assistant running", "hide overview"};
        EXPECT_EQ(panels->asked(), expected);
        loader.reset();
    }
    EXPECT_EQ(heard.seen, (std::vector<std::string>{"opened", "closed", "opened", "closed"}));
    context.events.RemoveListener(&heard, &Heard::Opened);
    context.events.RemoveListener(&heard, &Heard::Closed);
}

// No pause while the wipe before a replay covers the screen; once it has
// gone the same tap pauses.
TEST_F(ControllerScene, NoPauseWhileTheReplayWipeIsOnScreen) {
    struct WipingRig : MatchCameraRig {
        bool showing = true;
        bool IsCameraTransitionVisible() const override { return showing; }
    };
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::PausingMatch);
    startMatch(7, 3, 1);
    auto rig = std::make_shared<WipingRig>();
    controller->cameraRig = rig;
    controller->StartSeController();
    ASSERT_TRUE(FrameLoop::Instance().RunUntil([&] { return controller->MatchTime() > 30.0f; }, 100000, 1.0 / 30.0));
    controller->PauseGame();
    frame(0.4);
    EXPECT_FALSE(controller->matchPaused());
    rig->showing = false;
    controller->PauseGame();
    frame(0.4);
    EXPECT_TRUE(controller->matchPaused());
    controller->UnPauseGame();
}

/*
 * Runs the offline tactics countdown and the tactics icon against a recording view and the event
 * buses. StartTimerCountdown creates the single timer, which asks the installed view for a new
 * number each second and, on running out, closes the view's parts and reports the pause as done.
 * The view is installed statically, so whoever installs one has to clear it again. The last test
 * lets the countdown run in a real match scene and checks that it closes the tactics view.
 */
#include "app/core/GVXController.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchdayTacticsIcon.h"
#include "match/overlay/OfflineMatchTacticsTimer.h"
#include "match/overlay/TacticsPauseView.h"
#include "platform/ui/CanvasGroup.h"
#include "support/ControllerScene.h"
#include "support/OverlayScene.h"

#include <string>
#include <vector>

using namespace overlay;
using namespace overlaytest;
namespace E = ME::MatchdayEvent;

namespace {

// Counts the end-of-pause events, so a test can tell none from one and one from two.
struct PauseDone {
    int heard = 0;
    void On(const E::OnServerPauseDone&) { ++heard; }
};

// The numbers the view is asked to show, 29 down to 1. There is no entry for 30 or for 0, as the
// end of the countdown hides the timer instead.
std::vector<std::string> Countdown() {
    std::vector<std::string> out;
    for (int n = 29; n >= 1; --n) out.push_back("timer " + std::to_string(n));
    return out;
}

}  // namespace

struct TacticsTimer : OverlayScene {
    std::shared_ptr<TacticsPauseView> view = std::make_shared<TacticsPauseView>();
    PauseDone done;
    void SetUp() override {
        OverlayScene::SetUp();
        TacticsPauseView::Install(view);
        context.events.AddListener(&done, &PauseDone::On);
    }
    void TearDown() override {
        // The installed view is static and would otherwise stay in place for the next test.
        TacticsPauseView::Install(nullptr);
        OverlayScene::TearDown();
    }
};

TEST_F(TacticsTimer, CountsThirtySecondsDownThenEndsThePause) {
    OfflineMatchTacticsTimer::StartTimerCountdown();
    OfflineMatchTacticsTimer* timer = OfflineMatchTacticsTimer::instance();
    ASSERT_NE(timer, nullptr);
    const double frame = 1.0 / 60.0;
    Frames(10.0, frame);
    OfflineMatchTacticsTimer::StartTimerCountdown();  // opened again: no second countdown
    EXPECT_EQ(OfflineMatchTacticsTimer::instance(), timer);
    // Each second ends in the first frame after it: 30 s and up to a frame a second.
    Frames(19.9, frame);
    EXPECT_EQ(done.heard, 0);
    // The first 29.9 s are not enough to finish. This adds 0.6 s, plus one frame for each of the
    // 30 seconds that may have ended a frame late.
    Frames(0.6 + 30 * frame, frame);
    std::vector<std::string> expected = Countdown();
    // The closing requests must come in this order and after the last number.
    expected.insert(expected.end(), {"markers", "overview tab", "hide timer"});
    EXPECT_EQ(view->asked(), expected);
    EXPECT_EQ(done.heard, 1);
    EXPECT_EQ(OfflineMatchTacticsTimer::instance(), nullptr);
}

TEST_F(TacticsTimer, LeavingEarlyStopsItAndTheNextOpeningStartsFromThirty) {
    OfflineMatchTacticsTimer::StartTimerCountdown();
    Frames(5.5, 0.1);
    OfflineMatchTacticsTimer::ExitedEarly();
    Frames(30.0, 0.5);
    EXPECT_EQ(done.heard, 0);
    // In 5.5 s five whole seconds end, giving 29 to 25. The 30 s after leaving add nothing.
    EXPECT_EQ(view->asked().size(), 5u);
    OfflineMatchTacticsTimer::StartTimerCountdown();
    Frames(1.05, 0.05);
    // A resumed countdown would have shown 24 here.
    EXPECT_EQ(view->asked().back(), "timer 29");
}

TEST_F(TacticsTimer, TheIconMarksAcceptedChangesAndPendingSubsUntilTheyTakeEffect) {
    GameObject* go = Object("TacticsIcon");
    auto* icon = go->AddComponent<MatchdayTacticsIcon>();
    icon->TacticsPending = Object("TacticsPending", go->transform());
    icon->SubsPending = Object("SubsPending", go->transform());
    icon->TacticsPending->SetActive(false);
    icon->SubsPending->SetActive(false);
    // Called directly because the events below are emitted without a frame in between.
    icon->InitListeners();
    ui.Emit(E::TacticsResult(false, "no keeper"));  // invalid: nothing
    EXPECT_FALSE(icon->TacticsPending->activeSelf());
    ui.Emit(E::TacticsResult(true, ""));
    EXPECT_TRUE(icon->TacticsPending->activeSelf());
    // Only the fourth flag lights the substitutions marker; the first one alone does not.
    ui.Emit(E::TacticsPending(true, false, false, false));
    EXPECT_FALSE(icon->SubsPending->activeSelf());
    ui.Emit(E::TacticsPending(false, false, false, true));
    EXPECT_TRUE(icon->SubsPending->activeSelf());
    ui.Emit(E::TacticsImplemented());
    EXPECT_FALSE(icon->TacticsPending->activeSelf());
    EXPECT_FALSE(icon->SubsPending->activeSelf());
    Object::Destroy(go);
    Frame();
    EXPECT_EQ(ui.DelegateLookupCount(), 0u);
}

TEST_F(TacticsTimer, TheIconIsInvisibleInTheTutorial) {
    // The flag is static, so it is set before the icon exists and put back before the test ends,
    // or later tests would run as the tutorial.
    GVX::GVXController::launchTutorial = true;
    GameObject* go = Object("TacticsIcon");
    auto* group = go->AddComponent<ui::CanvasGroup>();
    go->AddComponent<MatchdayTacticsIcon>();
    Frame();
    GVX::GVXController::launchTutorial = false;
    EXPECT_EQ(group->alpha, 0.0f);
}

using TacticsTimerInAMatch = testsupport::ControllerScene;

TEST_F(TacticsTimerInAMatch, RunningOutClosesTheTacticsViewAndTheMatchRunsOn) {
    startMatch(5, 3, 1);
    for (int i = 0; i < 60; ++i) frame();
    controller->OpenTacticsScreen();
    ASSERT_TRUE(controller->tacticsOpen());
    OfflineMatchTacticsTimer::StartTimerCountdown();
    int frames = 0;
    // The limit of 1200 frames ends the loop if the view never closes; the upper bound below then
    // fails.
    while (controller->tacticsOpen() && frames < 1200) {
        frame();
        ++frames;
    }
    // Closed 30 s on (up to a frame a second later, and the half second the scene takes to resume).
    EXPECT_GE(frames, 900);
    // At 30 frames a second, 30 s take at least 900 frames. One late frame a second makes 30 * 31
    // = 930, and 16 more cover the resume, 946 in all.
    EXPECT_LE(frames, 30 * 31 + 16);
    EXPECT_EQ(OfflineMatchTacticsTimer::instance(), nullptr);
    // This fixture does not share TacticsTimer's TearDown, so the static view is cleared here.
    TacticsPauseView::Install(nullptr);
}

#include "match/markers/Overlay3D.h"
#include "match/overlay/MatchHalfTimeController.h"
#include "platform/anim/Animator.h"
#include "support/OverlayScene.h"
#include "support/ScreenWipeObject.h"

using namespace overlay;

namespace {

class HalfTime : public overlaytest::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        tactics = Object("TacticsScreen", Object("TacticsParent")->transform());
        tactics->SetActive(false);
        background = Object("BackgroundElements");
        background->SetActive(false);
        wipe = testsupport::MakeScreenWipe();
        halfTime = MatchHalfTimeController::Instance();
    }
    // Frames of 50 ms for `seconds`, counting the wipes that start.
    int Run(double seconds) {
        int starts = 0;
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            Frame(0.05);
            const bool now = wipe->WaitingForSwipeToStart() || wipe->IsSwipeVisible();
            starts += now && !wiping;
            wiping = now;
        }
        return starts;
    }

    std::string WipeState() const { return wipe->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name; }

    GameObject* tactics = nullptr;
    GameObject* background = nullptr;
    Overlay3D* wipe = nullptr;
    MatchHalfTimeController* halfTime = nullptr;
    bool wiping = false;
};

}  // namespace

// The controller is made on its own object once; a stop shows the tactics
// screen and the background after 2 s, and its end hides them in the next frame.
TEST_F(HalfTime, AStopShowsTheTacticsScreenAfterTwoSecondsAndItsEndHidesIt) {
    EXPECT_EQ(halfTime->gameObject()->name, "Half time controller");
    EXPECT_EQ(MatchHalfTimeController::Instance(), halfTime);
    halfTime->StartHalfTime();
    EXPECT_TRUE(halfTime->waitingForKickOff);
    Run(1.9);
    EXPECT_FALSE(tactics->activeSelf());
    Run(0.2);
    EXPECT_TRUE(tactics->activeSelf());
    EXPECT_TRUE(background->activeSelf());
    EXPECT_EQ(tactics->transform()->localScale().x, 1.0f);
    Run(0.1);
    EXPECT_TRUE(halfTime->hasTacticsDisplayed);
    halfTime->EndHalfTime();
    EXPECT_FALSE(halfTime->waitingForKickOff);
    EXPECT_TRUE(tactics->activeSelf());
    Run(0.05);
    EXPECT_FALSE(tactics->activeSelf());
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(tactics->transform()->localScale().x, 0.0f);
}

// The end of each stop, and only its end, resets the in-match tactics
// controller's substitutions through the installed hook.
TEST_F(HalfTime, TheEndOfEachStopResetsTheSubstitutions) {
    int resets = 0;
    MatchHalfTimeController::resetSubstitutions = [&] { ++resets; };
    halfTime->StartHalfTime();
    Run(2.5);
    EXPECT_EQ(resets, 0);
    halfTime->EndHalfTime();
    EXPECT_EQ(resets, 1);
    halfTime->StartHalfTime();
    Run(0.5);
    EXPECT_EQ(resets, 1);
    halfTime->EndHalfTime();
    EXPECT_EQ(resets, 2);
    MatchHalfTimeController::resetSubstitutions = nullptr;
    halfTime->StartHalfTime();
    halfTime->EndHalfTime();  // none installed: nothing to reset
    EXPECT_EQ(resets, 2);
}

// Ended within the 2 s, the pending tactics screen still comes up; the
// per-frame wipe restarts belong to the first stop only.
TEST_F(HalfTime, AStopEndedEarlyStillShowsTheScreenAndOnlyTheFirstStopRestartsWipes) {
    halfTime->StartHalfTime();
    Run(0.5);
    EXPECT_EQ(WipeState(), Overlay3D::SHORT_WIPE);  // restarted every frame while the screen is awaited
    halfTime->EndHalfTime();
    Run(2.0);
    EXPECT_TRUE(tactics->activeSelf());
    EXPECT_TRUE(halfTime->hasTacticsDisplayed);

    tactics->SetActive(false);
    Run(11.0);
    halfTime->StartHalfTime();
    Run(1.0);
    EXPECT_EQ(WipeState(), Overlay3D::NORMAL_WIPE);  // no restarts in a later stop
    Run(1.5);
    EXPECT_TRUE(tactics->activeSelf());
}

// The final whistle plays the closing wipe once.
TEST_F(HalfTime, TheFinalWhistlePlaysTheClosingWipeOnce) {
    halfTime->hasTacticsDisplayed = true;
    EXPECT_EQ(Run(1.0), 0);
    display->finished = 1;
    EXPECT_EQ(Run(12.0), 1);
    EXPECT_TRUE(halfTime->displayedEndSwipe);
}

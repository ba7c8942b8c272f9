// The match's screen wipe: its two halves, the 10 s until the next one,
// the short form, a delayed start and a reset during a wipe.
#include "match/markers/Overlay3D.h"
#include "platform/anim/Animator.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Wipe : testsupport::ManualFrames {
    GameObject* object = nullptr;
    GameObject* panel = nullptr;
    GameObject* logo = nullptr;
    Overlay3D* wipe = nullptr;
    Animator* animator = nullptr;
    render::SceneCamera* camera = nullptr;
    double now = 0.0;

    Wipe() {
        object = GameObject::Create("Overlay3D");
        panel = GameObject::Create("Panel", object->transform());
        logo = GameObject::Create("Logo", object->transform());
        auto controller = std::make_shared<AnimatorController>();
        AnimatorLayer layer;
        layer.name = "Base";
        // The control switches states by these names, so the stand-alone controller needs all
        // three; the tests read the current name back to see which form is playing.
        for (const char* s : {Overlay3D::IDLE, Overlay3D::SHORT_WIPE, Overlay3D::NORMAL_WIPE}) {
            AnimatorState state;
            state.name = s;
            layer.states.push_back(state);
        }
        controller->layers.push_back(layer);
        animator = object->AddComponent<Animator>(controller);
        wipe = object->AddComponent<Overlay3D>();
        camera = GameObject::Create("UI3DCamera")->AddComponent<render::SceneCamera>();
        // Starts disabled, so that an enabled camera in a test can be put down to the wipe.
        camera->SetEnabled(false);
        Overlay3D::UI3DCamera = [this] { return camera; };
    }
    ~Wipe() override { Overlay3D::UI3DCamera = nullptr; }
    // Frames of 50 ms up to `until` seconds after the test's start.
    void runTo(double until) {
        // The small tolerance stops rounding in the summed 0.05 steps from adding a frame. Since
        // now carries over between calls, the argument is a time since the test began, not a
        // duration.
        while (now + 1e-9 < until) {
            frame(0.05);
            now += 0.05;
        }
    }
    // The routine runs up to its first wait at once, so with no delay the wipe is already visible
    // before any frame.
    void start(float delay = 0.0f) { wipe->StartCoroutine(wipe->StartWipeAfterDelay(delay)); }
    std::string state() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    bool childrenShown() const { return panel->activeSelf() && logo->activeSelf(); }
};

TEST_F(Wipe, AWipeHoldsTheCameraForItsFirstHalfThenEndsAndTheNextMustWaitTenSeconds) {
    EXPECT_EQ(Overlay3D::Instance(), wipe);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_TRUE(wipe->CanMoveCamera());

    start();
    EXPECT_TRUE(wipe->IsSwipeVisible());
    EXPECT_TRUE(childrenShown());
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(state(), Overlay3D::NORMAL_WIPE);
    EXPECT_FALSE(wipe->swipeAvailable);
    runTo(2.0);
    EXPECT_FALSE(wipe->CanMoveCamera());
    runTo(2.1);
    EXPECT_TRUE(wipe->CanMoveCamera());
    EXPECT_TRUE(wipe->IsSwipeVisible());
    runTo(4.15);
    EXPECT_FALSE(wipe->IsSwipeVisible());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(state(), Overlay3D::IDLE);

    runTo(5.0);
    start();  // too soon: nothing
    EXPECT_FALSE(wipe->IsSwipeVisible());
    EXPECT_FALSE(panel->activeSelf());
    runTo(9.9);
    EXPECT_FALSE(wipe->swipeAvailable);
    runTo(10.05);
    EXPECT_TRUE(wipe->swipeAvailable);
    start();
    EXPECT_TRUE(wipe->IsSwipeVisible());
}

TEST_F(Wipe, TheShortFormIsUsedOnce) {
    wipe->NextSwipeShort = true;
    start();
    EXPECT_EQ(state(), Overlay3D::SHORT_WIPE);
    // Starting a wipe uses the request up, so the one after it is normal unless it is asked for
    // again.
    EXPECT_FALSE(wipe->NextSwipeShort);
    runTo(10.1);
    start();
    EXPECT_EQ(state(), Overlay3D::NORMAL_WIPE);
}

TEST_F(Wipe, ADelayedStartIsPendingUntilItsDelayEnds) {
    start(1.0f);
    EXPECT_TRUE(wipe->WaitingForSwipeToStart());
    EXPECT_FALSE(wipe->IsSwipeVisible());
    runTo(0.9);
    EXPECT_FALSE(wipe->IsSwipeVisible());
    runTo(1.1);
    EXPECT_FALSE(wipe->WaitingForSwipeToStart());
    EXPECT_TRUE(wipe->IsSwipeVisible());
}

TEST_F(Wipe, AResetDuringAWipeCancelsItsEndLeavingTheChildrenAndCameraAsTheyAre) {
    start();
    runTo(1.0);
    // The state is reset at once but the running end routine is stopped, and that routine is what
    // hides the children and disables the camera. They therefore still show at 6 s, well past the
    // usual end.
    wipe->ResetWipeState();
    EXPECT_TRUE(wipe->swipeAvailable);
    EXPECT_FALSE(wipe->IsSwipeVisible());
    runTo(6.0);
    EXPECT_TRUE(childrenShown());
    EXPECT_TRUE(camera->enabled());
    // The next wipe may start at once, and its end tidies up.
    start();
    // This wipe began at 6 s, so 10.5 s is 4.5 s into it and past its end.
    runTo(10.5);
    EXPECT_FALSE(childrenShown());
    EXPECT_FALSE(camera->enabled());
}

TEST_F(Wipe, OverridingAvailabilityKeepsTheTimersRunning) {
    start();
    runTo(1.0);
    // Frees the flags as a reset does, but leaves the routines alone, so the children and camera
    // are still put away at the wipe's normal end.
    wipe->OverrideSwipeAvailablity();
    EXPECT_TRUE(wipe->swipeAvailable);
    EXPECT_FALSE(wipe->IsSwipeVisible());
    EXPECT_TRUE(wipe->CanMoveCamera());
    runTo(4.2);  // the first wipe's end routine still runs
    EXPECT_FALSE(childrenShown());
    EXPECT_FALSE(camera->enabled());
}

}  // namespace

// The small components beside the animation clip table: the blend-tree
// playback speed, the test controller's slider, the developer slider, the
// keeper's animator mode and the ball interaction registry.
#include "match/markers/BallInteractions.h"
#include "match/markers/DebugSlider.h"
#include "match/markers/ForcePlayerToBeKeeper.h"
#include "match/markers/MT_PlayerController.h"
#include "match/markers/SCRI.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Frames = testsupport::ManualFrames;

// A negative speed still gives a positive playback rate. The quotients show that each band divides
// by its own reference speed, so the result does not rise steadily with speed: 2.0 gives 2.0 /
// 1.51, about 1.32, while 2.5 gives 2.5 / 2.2, about 1.14. The plain numbers are limits or fixed
// rates: 20 / 7 would be about 2.86, but 1.85 is expected.
TEST(BlendTreePlaybackSpeed, FollowsItsTableOfSpeedBands) {
    const std::pair<float, float> cases[] = {
        {8.0f, 8.0f / 7.0f}, {20.0f, 1.85f}, {6.0f, 6.0f / 5.38f}, {3.0f, 1.2f}, {2.5f, 2.5f / 2.2f}, {2.0f, 2.0f / 1.51f},
        {0.5f, 1.0f},        {0.2f, 1.0f},   {0.0f, 1.0f},         {-0.2f, 1.0f},       {-0.3f, 1.0f},
        {-1.2f, 1.2f},       {-1.5f, 1.35f}, {-2.5f, 1.25f},       {-5.0f, 5.0f / 3.8f}, {-10.0f, 1.85f},
    };
    // The speed streamed into the message tells which row of the table failed.
    for (const auto& [speed, expected] : cases)
        EXPECT_NEAR(MT_PlayerController::CalculatePlayerBlendTreePlaybackSpeed(speed), expected, 1e-5f) << speed;
    // These two repeat rows of the table as worked-out decimals with a tighter tolerance: 8 / 7 =
    // 1.142857 and 5 / 3.8 = 1.3157895.
    EXPECT_NEAR(MT_PlayerController::CalculatePlayerBlendTreePlaybackSpeed(8.0f), 1.142857f, 1e-6f);
    EXPECT_NEAR(MT_PlayerController::CalculatePlayerBlendTreePlaybackSpeed(-5.0f), 1.3157895f, 1e-6f);
}

TEST_F(Frames, TheTestControllersSpeedFollowsItsSlider) {
    GameObject* panel = GameObject::Create("Panel");
    auto* controller = panel->AddComponent<MT_PlayerController>();
    controller->SpeedSlider = GameObject::Create("Speed", panel->transform())->AddComponent<ui::Slider>();
    controller->SpeedText = GameObject::Create("SpeedText", panel->transform())->AddComponent<ui::Text>();
    controller->SpeedSlider->SetValue(0.75f);
    // The handler takes no argument and reads the slider itself, so the value has to be set first.
    // Calling it directly keeps the test independent of how the slider's change event is wired.
    controller->SpeedSliderChanged();
    EXPECT_FLOAT_EQ(controller->Speed, 0.75f);
    EXPECT_EQ(controller->SpeedText->text, "0.75");
}

// The slider and the label are assigned before Init, because Init sets the range on the one and
// writes the text of the other.
TEST_F(Frames, TheDebugSliderStartsAtItsValueOrItsMinimumAndRelabelsOnChange) {
    GameObject* row = GameObject::Create("FieldOfView");
    auto* s = row->AddComponent<DebugSlider>();
    s->slider = GameObject::Create("Slider", row->transform())->AddComponent<ui::Slider>();
    s->display = GameObject::Create("Label", row->transform())->AddComponent<ui::Text>();
    // The start value -1 lies below the minimum of 20, so the slider begins at 20.
    s->Init("FOV", 20.0f, 80.0f, -1.0f);
    EXPECT_FLOAT_EQ(s->GetValue(), 20.0f);
    EXPECT_EQ(s->display->text, "FOV:20");
    EXPECT_FLOAT_EQ(s->slider->minValue(), 20.0f);
    EXPECT_FLOAT_EQ(s->slider->maxValue(), 80.0f);

    // A second Init on the same component replaces the first; 35.5 lies inside the range and is
    // kept as it is.
    s->Init("FOV", 20.0f, 80.0f, 35.5f);
    EXPECT_EQ(s->display->text, "FOV:35.5");
    s->slider->SetValue(41.25f);
    frame();
    EXPECT_FLOAT_EQ(s->GetValue(), 41.25f);
    EXPECT_EQ(s->display->text, "FOV:41.25");
    // A whole number tells the two label formats apart: Init writes 20 as "20", while a later
    // change writes 50 with two decimals, "50.00". With 41.25 both would look the same.
    s->slider->SetValue(50.0f);
    frame();
    EXPECT_EQ(s->display->text, "FOV:50.00");
}

TEST_F(Frames, AKeepersAnimatorStaysInKeeperMode) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({ForcePlayerToBeKeeper::KEEPER_PARAMETER, AnimatorParameterType::Bool});
    controller->layers.push_back(AnimatorLayer{});
    GameObject* keeper = GameObject::Create("PlayerModelHome0");
    Animator* animator = keeper->AddComponent<Animator>(controller);
    keeper->AddComponent<ForcePlayerToBeKeeper>();
    keeper->AddComponent<SCRI>();
    // Nothing in the test has set the parameter so far, so a true value after this frame comes
    // from the components.
    frame();
    EXPECT_TRUE(animator->GetBool(ForcePlayerToBeKeeper::KEEPER_PARAMETER));
    // Clearing the flag by hand stands for another writer. It must be back one frame later, which
    // a component that set it only once at the start would not manage.
    animator->SetBool(ForcePlayerToBeKeeper::KEEPER_PARAMETER, false);
    frame();
    EXPECT_TRUE(animator->GetBool(ForcePlayerToBeKeeper::KEEPER_PARAMETER));
}

TEST_F(Frames, TheBallInteractionRegistryHasOneSlotPerKind) {
    using T = BallInteractions::InteractionType;
    GameObject* control = GameObject::Create("ControlBall");
    GameObject* pass = GameObject::Create("PassShort");
    EXPECT_TRUE(BallInteractions::RegisterInteractionObject(T::CONTROL_BALL, control));
    EXPECT_TRUE(BallInteractions::RegisterInteractionObject(T::PASS_SHORT, pass));
    EXPECT_EQ(BallInteractions::GetInteractionObject(T::CONTROL_BALL), control);
    EXPECT_EQ(BallInteractions::GetInteractionObject(T::PASS_SHORT), pass);
    // A lookup that finds nothing gives null: NONE has no slot, and this test registered nothing
    // under the value 2.
    EXPECT_EQ(BallInteractions::GetInteractionObject(T::NONE), nullptr);
    EXPECT_EQ(BallInteractions::GetInteractionObject(static_cast<T>(2)), nullptr);
    // The capture has to exist before the refused call, or its error would be missed. Registering
    // under NONE returns false and logs the type by its number, -1.
    LogLines log(Debug::Level::Error);
    EXPECT_FALSE(BallInteractions::RegisterInteractionObject(T::NONE, control));
    EXPECT_TRUE(log.mentions("no slot for interaction type -1"));
}

}  // namespace

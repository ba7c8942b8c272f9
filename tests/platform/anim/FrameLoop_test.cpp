// The animation components in the frame loop: the animator poses its
// object's hierarchy in the update, and inverse kinematics corrects that
// pose in the late update of the same frame.
#include "platform/FrameLoop.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimTestClips.h"
#include "platform/anim/LookAtIK.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

TEST(AnimationFrameLoop, AnimatorPosesTheHierarchyAndLookAtCorrectsItAfterwards) {
    FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
    auto walk = std::make_shared<AnimationClip>(*LinearClip("Walk", 0, 20, 1, false, "Hips"));
    // The clip also holds the head straight ahead, every frame.
    ClipCurve head = LinearClip("Head", 0, 0, 1, false, "Hips/Head")->curves[0];
    head.property = ClipProperty::EulerY;
    walk->curves.push_back(head);
    // And fades a field of the head's object.
    ClipCurve fade = LinearClip("Fade", 0, 1, 1, false, "Hips/Head")->curves[0];
    fade.property = ClipProperty::Field;
    fade.name = "CanvasGroup.alpha";
    walk->curves.push_back(fade);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    AnimatorState state;
    state.name = "Walk";
    state.motion.clip = walk;
    layer.states = {state};
    controller->layers = {layer};

    GameObject* player = GameObject::Create("Player");
    GameObject* hips = GameObject::Create("Hips", player->transform());
    GameObject* headBone = GameObject::Create("Head", hips->transform());
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({100, 0, 0});
    Animator* animator = player->AddComponent<Animator>(controller);
    Transform* faded = nullptr;
    float alpha = -1.0f;
    animator->hierarchy().applyField = [&](Transform* t, const std::string& field, float v) {
        if (field == "CanvasGroup.alpha") faded = t, alpha = v;
    };
    LookAtIK* look = player->AddComponent<LookAtIK>();
    look->target = ball->transform();
    look->head = headBone->transform();

    int frames = 0;
    FrameLoop::Instance().RunUntil([&] { return ++frames > 3; }, 10, 0.25);
    // Three frames of a quarter second: 0.75 of the walk's 0 .. 20.
    EXPECT_NEAR(hips->transform()->localPosition().x, 15.0f, 1e-3f);
    EXPECT_EQ(faded, headBone->transform());
    EXPECT_NEAR(alpha, 0.75f, 1e-4f);
    Vector3 f = headBone->transform()->forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-2f);  // the look-at ran after the animator's pose
    FrameLoop::Instance().Reset();
}

// The animation components in the frame loop: the animator poses its
// object's hierarchy in the update, inverse kinematics corrects that pose in
// the late update of the same frame, and a timeline that drives an animator
// wins over it until the timeline stops.
#include "platform/FrameLoop.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimTestClips.h"
#include "platform/anim/LookAtIK.h"
#include "platform/anim/PlayableDirector.h"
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
    // A rebind puts the hierarchy back in the first pose at once.
    animator->Rebind();
    EXPECT_NEAR(hips->transform()->localPosition().x, 0.0f, 1e-6f);
    FrameLoop::Instance().Reset();
}

TEST(AnimationFrameLoop, ATimelineDrivingAnAnimatorWinsUntilItStops) {
    FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    AnimatorState stand;
    stand.name = "Stand";
    stand.motion.clip = LinearClip("Stand", 2, 2, 1, true);
    layer.states = {stand};
    controller->layers = {layer};

    GameObject* person = GameObject::Create("Person");
    GameObject* hips = GameObject::Create("Hips", person->transform());
    // The director updates before the animator: the animator's own write
    // must not undo the timeline's pose.
    auto* director = person->AddComponent<PlayableDirector>();
    Animator* animator = person->AddComponent<Animator>(controller);
    auto track = std::make_shared<TimelineTrack>();
    track->kind = TrackKind::Animation;
    track->name = "Celeb 1";
    TimelineClip celebrate;
    celebrate.duration = 0.5f;
    celebrate.animation = LinearClip("Celebrate", 7, 7, 1, true);
    track->clips.push_back(celebrate);
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->rootTracks.push_back(track);
    director->playableAsset = timeline;
    director->SetGenericBinding(track.get(), animator);
    director->Play();

    int frames = 0;
    FrameLoop::Instance().RunUntil([&] { return ++frames > 3; }, 10, 0.1);
    EXPECT_TRUE(animator->timelineDriven());
    EXPECT_NEAR(hips->transform()->localPosition().x, 7.0f, 1e-5f);
    frames = 0;
    FrameLoop::Instance().RunUntil([&] { return ++frames > 4; }, 10, 0.1);  // past the end: stopped
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Stopped);
    EXPECT_FALSE(animator->timelineDriven());
    EXPECT_NEAR(hips->transform()->localPosition().x, 2.0f, 1e-5f);
    FrameLoop::Instance().Reset();
}

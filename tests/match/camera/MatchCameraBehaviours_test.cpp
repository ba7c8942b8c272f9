// The match cameras' behaviours: the TV step and when it holds still, the
// field of view a snapped request takes, the follow-and-zoom zoom by
// distance, the interaction views blended by how far up the pitch play is
// and widened beyond its edges, the follow and opposition views, and the
// interaction camera's path towards the broadcast camera with its
// transitions, snaps and drags.
#include "me/interaction/InteractionPause.h"
#include "platform/Time.h"
#include "platform/render/SceneCamera.h"
#include "support/CameraRigScene.h"

#include <cmath>

namespace {

using testsupport::CameraRigScene;
using T = CameraTypes;
using B = CameraBehaviour;

struct MatchCameraBehaviourTest : CameraRigScene {
    MatchCameraBehaviourTest() { controller->AwakenCameras(0); }
    MatchCamera* interaction() const { return camera(T::INTERACTION); }
    // Views are found by child index, so the order of the children matters: 1 to 5 are the
    // interaction views, 6 and 7 the follow views, 8 and 9 the opposition views.
    Transform* node(int i) const { return interaction()->transform()->GetChild(i); }
    // Views 1 to 5 straight above the rig root, fields of view 40, 50, 60, 70 and 90.
    void plainViews() {
        // A view keeps its field of view in the x of its local scale. The five share one position
        // and rotation, so a blended field of view tells which views were mixed and by how much.
        // Entry 0 is padding, as the loop starts at 1.
        const float fov[6] = {0, 40, 50, 60, 70, 90};
        for (int i = 1; i <= 5; ++i) {
            node(i)->SetLocalPosition({0, 10, 0});
            node(i)->SetLocalRotation(Quaternion());
            node(i)->SetLocalScale({fov[i], 1, 1});
        }
    }
    // The call also places and turns the rig root, and some tests read that transform afterwards.
    float viewFOV(const Vector3& at) { return interaction()->GetInteractionOffsetData(at, false).fieldOfView; }
};

TEST_F(MatchCameraBehaviourTest, TheTVStepTurnsThePivotButHoldsWhilePausedOrInTactics) {
    GameObject* direction = GameObject::Create("Direction");
    direction->transform()->SetRotation(Quaternion::Euler(20, 30, 0));
    direction->transform()->SetLocalScale({34, 1, -6});
    controller->SetCameraBehaviour(T::TV_CAM, B::TV, direction->transform(), false);
    MatchCamera* tv = camera(T::TV_CAM);
    Transform* pivot = tv->CameraTransform()->parent();
    const Quaternion start = pivot->rotation();
    // At time scale 0 the frame still runs but the pivot must not move at all, hence the exact
    // comparison. Open tactics hold it in the same way while time runs.
    Time::SetTimeScale(0.0f);
    frame();
    EXPECT_EQ(pivot->rotation(), start);
    Time::SetTimeScale(1.0f);
    scene->tacticsOpen = true;
    frame();
    EXPECT_EQ(pivot->rotation(), start);
    scene->tacticsOpen = false;
    // Both readings are taken after the held frames, so the change comes from one free step. The
    // request did not ask for a snap, so the pivot is only expected to get nearer.
    const float before = Quaternion::Angle(start, direction->transform()->rotation());
    const float fov = tv->FOV();
    frame();
    EXPECT_LT(Quaternion::Angle(pivot->rotation(), direction->transform()->rotation()), before);
    EXPECT_GT(tv->FOV(), fov);
    EXPECT_LT(tv->CameraTransform()->localPosition().z, 0.0f);
}

TEST_F(MatchCameraBehaviourTest, ASnappedRequestTakesTheTargetsScaleAsFieldOfViewAboveTwo) {
    GameObject* small = GameObject::Create("Small");
    // An x scale of 2 is not above the threshold, so the default field of view stays. A target
    // with the ordinary scale of 1 therefore does not narrow the lens to one degree.
    small->transform()->SetLocalScale({2, 1, 1});
    GameObject* wide = GameObject::Create("Wide");
    wide->transform()->SetLocalScale({47, 1, 1});
    MatchCamera* stand = camera(T::STAND_CAM);
    stand->SetBehaviour(small->transform(), B::CORNER, true);
    EXPECT_EQ(stand->FOV(), stand->defaultFOV);
    stand->SetBehaviour(wide->transform(), B::CORNER, true);
    EXPECT_EQ(stand->FOV(), 47.0f);
    EXPECT_EQ(stand->transform()->position(), wide->transform()->position());
}

TEST_F(MatchCameraBehaviourTest, FollowAndZoomZoomsByDistanceWithoutExtrapolating) {
    MatchCamera* crowd = camera(T::REPLAY_CROWD);  // 12 within 15 m, 30 from 70 m
    crowd->transform()->SetPosition({0, 0, 0});
    crowd->target = ballObject->transform();
    struct Case {
        float distance, fov, closeness;
    };
    // The factor is the share of the way from 15 to 70 m, held between 0 and 1. At 42.5 m it is
    // 27.5 / 55 = 0.5, and the field of view is 12 + 0.5 * 18 = 21. Despite its name it grows with
    // distance.
    for (const Case& c : {Case{10, 12, 0}, Case{15, 12, 0}, Case{42.5f, 21, 0.5f}, Case{70, 30, 1}, Case{200, 30, 1}}) {
        ballObject->transform()->SetPosition({0, 0, c.distance});
        crowd->UpdateFollowAndZoomCamera(false);
        EXPECT_NEAR(crowd->FOV(), c.fov, 1e-4f) << c.distance;
        EXPECT_NEAR(crowd->closenessFactor, c.closeness, 1e-5f) << c.distance;
    }
}

TEST_F(MatchCameraBehaviourTest, InteractionViewsBlendByHowFarUpThePitchPlayIs) {
    plainViews();
    scene->interactionSide = ME::TeamID::HOME;  // attacking +x
    struct Case {
        float x, fov;
    };
    // 8.666666 is half of 17.333332, so views 1 and 2 mix evenly to 45. Between 35.5 and 46.5
    // views 3 and 4 mix, and 41 is the middle: 65. At -20 view 1 holds alone, and at 50 view 4
    // does.
    for (const Case& c : {Case{8.666666f, 45}, Case{17.333332f, 50}, Case{17.3334f, 50}, Case{35.5f, 60},
                          Case{41, 65}, Case{46.5f, 70}, Case{50, 70}, Case{-20, 40}})
        EXPECT_NEAR(viewFOV({c.x, 0, 10}), c.fov, 1e-3f) << c.x;
    // The rig root stands on the point, turned to the orbit angle.
    swipe->orbit = 35.0f;
    viewFOV({41, 0, 10});
    EXPECT_EQ(interaction()->transform()->position(), Vector3(41, 0, 10));
    EXPECT_NEAR(interaction()->transform()->eulerAngles().y, 35.0f, 1e-3f);
    // The away side attacks -x.
    scene->interactionSide = ME::TeamID::AWAY;
    // x is counted the other way for this side, so -41 gives the 65 that 41 gives the home side.
    EXPECT_NEAR(viewFOV({-41, 0, 10}), 65.0f, 1e-3f);
    // Within a metre of the centre spot the point moves half way to the
    // second view and the two views exchange.
    scene->interactionSide = ME::TeamID::HOME;
    // 0.5 / 17.333332 is about 0.029. With the views exchanged the blend starts at 50 and comes
    // down to about 49.71; in the usual order it would be 40.29.
    EXPECT_NEAR(viewFOV({0.5f, 0, 0}), 50.0f - 10.0f * (0.5f / 17.333332f), 1e-3f);
}

TEST_F(MatchCameraBehaviourTest, ViewsBeyondThePitchEdgesWidenTowardsTheWideView) {
    plainViews();
    scene->interactionSide = ME::TeamID::HOME;
    struct Case {
        Vector3 at;
        float fov;
    };
    // Widening runs over 15 m, from 57 to 72 in x and from 44 to 59 in z. At x 64.5 it is half
    // done, so 70 goes half way to view 5's 90. At z 51.5 the starting view is 40, so half way is
    // 65. At z 44 nothing is added to the plain blend yet.
    for (const Case& c : {Case{{57, 0, 0}, 70}, Case{{64.5f, 0, 0}, 80}, Case{{72, 0, 0}, 90}, Case{{80, 0, 0}, 90},
                          Case{{5, 0, 44}, 40 + 10 * 5 / 17.333332f}, Case{{0, 0, 51.5f}, 65},
                          Case{{0, 0, -59}, 90}})
        EXPECT_NEAR(viewFOV(c.at), c.fov, 1e-3f) << c.at.x << "," << c.at.z;
}

TEST_F(MatchCameraBehaviourTest, WithoutAnActivePhaseTheViewsAndTheRigStayAsTheyWere) {
    plainViews();
    scene->interactionSide = ME::TeamID::HOME;
    viewFOV({41, 0, 10});
    scene->interactionSide.reset();
    // With a side set, x 10 would give about 45.77. Without one the result of the last call comes
    // back and the root is not moved.
    EXPECT_NEAR(viewFOV({10, 0, 0}), 65.0f, 1e-3f);
    EXPECT_EQ(interaction()->transform()->position(), Vector3(41, 0, 10));
}

TEST_F(MatchCameraBehaviourTest, FollowAndOppositionViewsBlendByThePlaysPlace) {
    node(6)->SetLocalScale({45, 1, 1});
    node(7)->SetLocalScale({55, 1, 1});
    MatchCamera* cam = interaction();
    struct Case {
        Vector3 at;
        float fov;
        Vector3 root;
    };
    // x 11 lies midway between -10 and 32, so the two views mix evenly to 50. The root follows
    // play along x, but 45 is held to 37. Across the pitch it moves less than play: z 17 gives
    // 14.5 and z 50 gives 29.
    for (const Case& c : {Case{{-10, 0, 0}, 45, {-10, 0, 0}}, Case{{-30, 0, 0}, 45, {-30, 0, 0}},
                          Case{{11, 0, 0}, 50, {11, 0, 0}}, Case{{32, 0, 17}, 55, {32, 0, 14.5f}},
                          Case{{45, 0, 50}, 55, {37, 0, 29}}}) {
        EXPECT_NEAR(cam->GetFollowOffsetData(ME::TeamID::HOME, c.at, 1).fieldOfView, c.fov, 1e-3f) << c.at.x;
        EXPECT_EQ(cam->transform()->position(), c.root) << c.at.x;
    }
    // Opposition: by the distance from the controlling side's own goal
    // (16.5 m and nearer: close, 72 m and further: far); the root stands
    // along the pitch by the views' distances (30 close, 10 far).
    node(8)->SetLocalScale({45, 30, 1});
    node(9)->SetLocalScale({55, 10, 1});
    EXPECT_NEAR(cam->GetOppositionOffsetData(ME::TeamID::HOME, {-40, 0, 0}, 1).fieldOfView, 45.0f, 1e-3f);
    // The y of the view's scale is its distance and the last argument gives the direction: 30 * 1
    // = 30 for the close view, 10 * -1 = -10 for the far one below.
    EXPECT_NEAR(cam->transform()->position().x, 30.0f, 1e-4f);
    EXPECT_NEAR(cam->GetOppositionOffsetData(ME::TeamID::HOME, {20, 0, 0}, -1).fieldOfView, 55.0f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().x, -10.0f, 1e-4f);
}

struct InteractionCameraTest : MatchCameraBehaviourTest {
    ME::InteractionPause pause;
    MatchCamera2* broadcast = nullptr;
    InteractionCameraTest() {
        // The pause's position is in pitch coordinates, whose y runs against world z: (30, -10, 0)
        // is the world point (30, 0, 10) where the root is expected later.
        pause.position = ME::makeRef<ME::v3d>(30.0f, -10.0f, 0.0f);
        broadcast = MatchCamera2::Instance();
        broadcast->SetEnabled(false);  // its pose is set by hand here
        broadcast->transform()->SetPosition({10, 15, -18});
        broadcast->transform()->LookAt(Vector3{10, 0, 0});
        ballObject->transform()->SetPosition({10, 0, 0});
        controller->SetCameraBehaviour(T::INTERACTION, B::INTERACTION, ballObject->transform(), true);
    }
    Vector3 camPos() const { return interaction()->CameraTransform()->position(); }
};

TEST_F(InteractionCameraTest, ThePausesStartAndEndRestartTheTransition) {
    frame();
    EXPECT_EQ(interaction()->interactionMode, MatchCamera::InteractionCameraMode::Follow);
    EXPECT_EQ(interaction()->interactionTransition, 1.0f);
    const float before = (camPos() - broadcast->transform()->position()).magnitude();
    frame();
    EXPECT_LT((camPos() - broadcast->transform()->position()).magnitude(), before);
    // The pause begins: into the interaction over 0.75 s.
    swipe->pause = &pause;
    scene->interactionSide = ME::TeamID::HOME;
    frame();
    EXPECT_EQ(interaction()->interactionMode, MatchCamera::InteractionCameraMode::Interacting);
    // The transition starts again from 0 and gains frame time over duration, here 0.0333 / 0.75 or
    // about 0.044. On the way out the same frame is worth only about 0.022.
    EXPECT_NEAR(interaction()->interactionTransition, (1.0f / 30.0f) / 0.75f, 1e-4f);
    // The rig root stands on the pause's ball spot.
    EXPECT_EQ(interaction()->transform()->position(), Vector3(30, 0, 10));
    // 30 frames of 1/30 s make one second, longer than the 0.75 s transition, so it is over before
    // the pause ends.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_GE(interaction()->interactionTransition, 1.0f);
    // It ends: out of it over 1.5 s.
    swipe->pause = nullptr;
    frame();
    EXPECT_EQ(interaction()->interactionMode, MatchCamera::InteractionCameraMode::Follow);
    EXPECT_NEAR(interaction()->interactionTransition, (1.0f / 30.0f) / 1.5f, 1e-4f);
}

TEST_F(InteractionCameraTest, ASnapRequestJumpsOnceAndADragMovesWithoutLagButEasesTheLens) {
    swipe->pause = &pause;
    scene->interactionSide = ME::TeamID::HOME;
    for (int i = 0; i < 30; ++i) frame();
    broadcast->transform()->SetPosition({0, 20, -30});
    broadcast->SnapCameraToLookTarget();
    frame();
    // One frame uses up the request, so it does not carry over into the next.
    EXPECT_FALSE(broadcast->snapRotationAndPosition);
    EXPECT_NEAR((camPos() - Vector3(0, 20, -30)).magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(interaction()->FOV(), 60.0f);
    // A drag: the camera is on the pose at once, the field of view eases.
    interaction()->SetFOV(30.0f);
    swipe->drag = true;
    broadcast->transform()->SetPosition({5, 18, -25});
    frame();
    EXPECT_NEAR((camPos() - Vector3(5, 18, -25)).magnitude(), 0.0f, 1e-3f);
    // In one frame the lens covers 4 * 1/30 of its gap: from 30 towards 60 that is 4, giving 34.
    EXPECT_NEAR(interaction()->FOV(), 30.0f + 30.0f * 4.0f / 30.0f, 1e-3f);
}

TEST_F(MatchCameraBehaviourTest, PanoramicDriftsOnlyWhileTimeRunsAndTheEditorAppliesItsSliders) {
    GameObject* aim = GameObject::Create("PanoramicTarget");
    aim->transform()->SetPosition({30, 28, -72});
    controller->SetCameraBehaviour(T::PANORAMIC_CAM, B::PANORAMIC, aim->transform(), false);
    MatchCamera* pan = camera(T::PANORAMIC_CAM);
    const Vector3 start = pan->transform()->position();
    Time::SetTimeScale(0.0f);
    frame();
    EXPECT_EQ(pan->transform()->position(), start);
    Time::SetTimeScale(1.0f);
    frame();
    // One frame's drift goes towards the target's x of 30 without reaching it.
    EXPECT_GT(pan->transform()->position().x, start.x);
    EXPECT_LT(pan->transform()->position().x, 30.0f);

    MatchCamera* editor = camera(T::MATCH_EDITOR);
    // The editor values are set before the frame that applies them. Here 0.5 adds 7.5 to the
    // default field of view, zoom 0.8 puts the lens at local z 20, tilt 1 means 30 degrees, and
    // the rotation is taken as degrees unchanged.
    editor->editorFOV = 0.5f;
    editor->editorZoom = 0.8f;
    editor->editorTilt = 1.0f;
    editor->editorRotation = 45.0f;
    controller->SetCameraBehaviour(T::MATCH_EDITOR, B::EDITOR, nullptr, false);
    frame();
    EXPECT_NEAR(editor->FOV(), editor->defaultFOV + 7.5f, 1e-4f);
    EXPECT_NEAR(editor->NearClipPlane(), 1.0f, 1e-6f);
    EXPECT_NEAR(editor->CameraTransform()->localPosition().z, 20.0f, 1e-4f);
    EXPECT_NEAR(editor->transform()->localEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_NEAR(editor->transform()->localEulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(MatchCameraBehaviourTest, ACameraWithNeitherLensReadsZeroAndAQuittingMarkChangesNothing) {
    GameObject* bare = GameObject::Create("Bare");
    auto* cam = bare->AddComponent<MatchCamera>();
    cam->SetupCamera();
    EXPECT_EQ(cam->FOV(), 0.0f);
    // With no lens to hold it the value is dropped, so the next read is still 0.
    cam->SetFOV(30.0f);
    EXPECT_EQ(cam->FOV(), 0.0f);
    EXPECT_EQ(cam->NearClipPlane(), 0.0f);
    EXPECT_EQ(cam->Aspect(), 0.0f);
    EXPECT_EQ(MatchCamera::LimitToPitch({60, 3, -60}), Vector3(39, 3, -52));
    // The angle is changed in place by a whole turn: 540 - 360 = 180 and -190 + 360 = 170. The
    // upper end, 180, stays positive.
    float a = 540.0f;
    MatchCamera::ClampOneEighty(a);
    EXPECT_EQ(a, 180.0f);
    a = -190.0f;
    MatchCamera::ClampOneEighty(a);
    EXPECT_EQ(a, 170.0f);
}

}  // namespace

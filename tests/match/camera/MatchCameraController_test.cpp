// The camera controller: waking the 32 cameras, keeping one enabled,
// taking a request only when something changed, the editor and debug
// modes, the overview's widening on narrow screens, the set-piece anchors,
// and the camera setting tree's mirroring and blend.
#include "match/camera/MatchCameraSetting.h"
#include "platform/render/SceneCamera.h"
#include "support/CameraRigScene.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using testsupport::CameraRigScene;
using T = CameraTypes;
using B = CameraBehaviour;

// Types come out in ascending order, so the result can be compared with a plain list. A type
// without a camera is skipped, and it is the inner camera's enabled state that counts.
std::vector<int> EnabledTypes(const MatchCameraController& c) {
    std::vector<int> out;
    for (int t = 0; t < CAMERA_TYPE_COUNT; ++t)
        if (MatchCamera* cam = c.GetCameraFromType(static_cast<T>(t)); cam && cam->camera->enabled()) out.push_back(t);
    return out;
}

using MatchCameraControllerTest = CameraRigScene;

TEST_F(MatchCameraControllerTest, WakingTheCamerasLeavesTheIntroCameraTheOnlyOneEnabled) {
    EXPECT_EQ(controller->ActiveCamera(), nullptr);
    controller->EnableCurrentCam(true);  // nothing current: nothing happens
    controller->AwakenCameras(0);
    ASSERT_EQ(controller->cameras.size(), 32u);
    for (int t = 0; t < CAMERA_TYPE_COUNT; ++t)
        EXPECT_EQ(controller->GetCameraFromType(static_cast<T>(t)), controller->cameraFields[t].get());
    // A cast can produce a type outside 0 to 31; the lookup answers with null on both sides of the
    // range.
    EXPECT_EQ(controller->GetCameraFromType(static_cast<T>(32)), nullptr);
    EXPECT_EQ(controller->GetCameraFromType(static_cast<T>(-1)), nullptr);
    EXPECT_EQ(controller->currentCamType, T::MULTIPLAYER_INTRO);
    EXPECT_EQ(EnabledTypes(*controller), std::vector<int>{31});
    EXPECT_EQ(controller->ActiveCamera(), camera(T::MULTIPLAYER_INTRO)->PlatformCamera());
    // Only the current camera is switched off, and as it was the only one enabled, none is left.
    controller->EnableCurrentCam(false);
    EXPECT_TRUE(EnabledTypes(*controller).empty());
    // The mark reaches each camera whether enabled or not; at this point none of them is.
    controller->SignalMatchQuitting();
    for (const auto& cam : controller->cameras) EXPECT_TRUE(cam->matchQuitting);
}

TEST_F(MatchCameraControllerTest, ARepeatedRequestNeitherSwitchesNorSnapsButANewTargetDoes) {
    controller->AwakenCameras(0);
    GameObject* a = GameObject::Create("TargetA");
    GameObject* b = GameObject::Create("TargetB");
    a->transform()->SetPosition({10, 5, 3});
    b->transform()->SetPosition({-20, 6, 1});
    controller->SetCameraBehaviour(T::STAND_CAM, B::STATIC, a->transform(), true);
    MatchCamera* stand = camera(T::STAND_CAM);
    EXPECT_EQ(stand->transform()->position(), a->transform()->position());
    EXPECT_EQ(EnabledTypes(*controller), std::vector<int>{21});
    // Moved away, and the same request again with a snap: nothing happens.
    stand->transform()->SetPosition({0, 0, 0});
    // A request is compared with the last request, not with the camera now current. The overview
    // is current here, yet the same type, behaviour and target are still taken as a repeat, snap
    // flag or not. SwitchToCamera leaves the remembered request alone.
    controller->SwitchToCamera(T::OVERVIEW, false);
    controller->SetCameraBehaviour(T::STAND_CAM, B::STATIC, a->transform(), true);
    EXPECT_EQ(stand->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(controller->currentCamType, T::OVERVIEW);
    // Same type and behaviour, another target: switched and snapped.
    controller->SetCameraBehaviour(T::STAND_CAM, B::STATIC, b->transform(), true);
    EXPECT_EQ(stand->transform()->position(), b->transform()->position());
    EXPECT_EQ(controller->currentCamType, T::STAND_CAM);
    // Two empty targets count as equal.
    controller->SetCameraBehaviour(T::OVERVIEW, B::STATIC, nullptr, true);
    controller->SwitchToCamera(T::TV_CAM, false);
    // A null target equals the remembered null target, so this is a repeat and the TV camera stays
    // current.
    controller->SetCameraBehaviour(T::OVERVIEW, B::STATIC, nullptr, true);
    EXPECT_EQ(controller->currentCamType, T::TV_CAM);
}

TEST_F(MatchCameraControllerTest, InEditorModeSwitchesChangeNothingYetRequestsAreTaken) {
    controller->AwakenCameras(0);
    // The switch has to come before the flag: once inEditorMode is set, SwitchToCamera leaves the
    // current camera as it is.
    controller->SwitchToCamera(T::MATCH_EDITOR, false);
    controller->inEditorMode = true;
    controller->SwitchToCamera(T::TV_CAM, false);
    EXPECT_EQ(controller->currentCamType, T::MATCH_EDITOR);
    GameObject* t = GameObject::Create("Aim");
    // The behaviour and target still reach the panoramic camera and are remembered as the last
    // request; only the change of current camera is held back.
    controller->SetCameraBehaviour(T::PANORAMIC_CAM, B::PANORAMIC, t->transform(), false);
    EXPECT_EQ(controller->currentCamType, T::MATCH_EDITOR);
    EXPECT_EQ(camera(T::PANORAMIC_CAM)->behaviour, B::PANORAMIC);
    EXPECT_EQ(camera(T::PANORAMIC_CAM)->target.get(), t->transform());
    EXPECT_EQ(controller->lastCamView, T::PANORAMIC_CAM);
    EXPECT_EQ(controller->lastBehaviour, B::PANORAMIC);
}

TEST_F(MatchCameraControllerTest, WhileTheDebugCameraIsOnNormalSwitchesDisableNothing) {
    controller->AwakenCameras(0);
    controller->SwitchToCamera(T::TV_CAM, false);
    // Debug mode runs beside the normal selection: currentCamType stays on the TV camera although
    // that camera gets disabled.
    controller->NextDebugCamera();
    EXPECT_TRUE(controller->isInDebugCamMode);
    // The debug switch itself disables the others.
    EXPECT_EQ(EnabledTypes(*controller), std::vector<int>{0});
    EXPECT_EQ(controller->currentCamType, T::TV_CAM);
    EXPECT_EQ(controller->getDebugCam(), camera(T::CUSTOM_CAM)->PlatformCamera());
    // A normal switch enables the requested camera and disables none.
    controller->SwitchToCamera(T::STAND_CAM, false);
    EXPECT_EQ(EnabledTypes(*controller), (std::vector<int>{0, 21}));
    // This step leaves debug mode and puts the index back to 0. Camera 0 goes off, and the camera
    // requested meanwhile, 21, stays on. Outside debug mode getDebugCam returns the active camera.
    controller->NextDebugCamera();
    EXPECT_FALSE(controller->isInDebugCamMode);
    EXPECT_EQ(controller->currentDebugCam, 0);
    EXPECT_EQ(EnabledTypes(*controller), std::vector<int>{21});
    EXPECT_EQ(controller->getDebugCam(), controller->ActiveCamera());
}

TEST_F(MatchCameraControllerTest, NarrowScreensWidenTheOverviewToItsWidescreenWidthOfView) {
    struct Case {
        int w, h;
        bool widened;
    };
    // The flag tells whether the angle is converted, not whether it grows. At 1.33 it grows;
    // 1920x1080 is 16:9 itself and comes back unchanged; 2000x1000 is converted without growing;
    // 2340x1080, about 2.17, keeps the authored angle.
    for (const Case& c : {Case{1024, 768, true}, Case{2000, 1000, true}, Case{2340, 1080, false}, Case{1920, 1080, true}}) {
        // Waking changes the overview's lens, so each case starts from a newly built rig on a
        // reset frame loop.
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        controller = MatchCameraRigBuilder::Build();
        for (const auto& cam : controller->cameraFields) cam->camera->camera.SetSurfaceSize(c.w, c.h);
        // The authored angle has to be read before AwakenCameras replaces it. The surface size is
        // set before that call too, because the conversion depends on the screen's aspect.
        const float authored = controller->cameraFields[2]->camera->camera.fieldOfView;
        controller->AwakenCameras(0);
        const float a = static_cast<float>(c.w) / static_cast<float>(c.h);
        // The vertical angle becomes a horizontal one at 16:9 and then a vertical one at the
        // screen's own aspect, which keeps the width of view.
        const float horizontal = MatchCameraController::GetHorizontalFOV(authored, 16.0f / 9.0f);
        const float expected = c.widened ? MatchCameraController::GetVertivalFOV(horizontal, a) : authored;
        EXPECT_NEAR(camera(T::OVERVIEW)->FOV(), expected, 1e-3f) << c.w << "x" << c.h;
        EXPECT_EQ(camera(T::OVERVIEW)->FOV() > authored + 0.01f, c.widened && a < 1.7f) << c.w << "x" << c.h;
    }
    // At one and the same aspect the two conversions undo each other.
    EXPECT_NEAR(MatchCameraController::GetVertivalFOV(MatchCameraController::GetHorizontalFOV(40.0f, 1.5f), 1.5f),
                40.0f, 1e-4f);
}

TEST_F(MatchCameraControllerTest, SetPieceAnchorsFollowTheBallsQuarterAndEnd) {
    struct Case {
        float x, y;
        const char* corner;
    };
    // Positive x is the east end and positive y the south side. Zero falls to the other side on
    // both axes, so the centre spot gives CornerNW.
    for (const Case& c : {Case{30, 20, "CornerSE"}, Case{30, -20, "CornerNE"}, Case{-30, 20, "CornerSW"},
                          Case{-30, -20, "CornerNW"}, Case{0, 0, "CornerNW"}}) {
        Transform* t = controller->WorkOutCornerCam(ME::v3d(c.x, c.y, 0));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->gameObject()->name, c.corner);
    }
    EXPECT_EQ(controller->WorkOutPenCam(ME::v3d(40, 0, 0), true)->gameObject()->name, "PenTakerE");
    EXPECT_EQ(controller->WorkOutPenCam(ME::v3d(-40, 0, 0), false)->gameObject()->name, "PenGKW");
    // With the flag set the anchor depends on both axes, x 0 again counting as west; without it
    // only the end matters, as GKE below shows.
    EXPECT_EQ(controller->WorkOutGKCam(ME::v3d(0, 5, 0), true)->gameObject()->name, "GKSW");
    EXPECT_EQ(controller->WorkOutGKCam(ME::v3d(10, -5, 0), true)->gameObject()->name, "GKNE");
    EXPECT_EQ(controller->WorkOutGKCam(ME::v3d(10, -5, 0), false)->gameObject()->name, "GKE");
    EXPECT_EQ(controller->GetShotCamGimbal(ME::v3d(-1, 0, 0))->gameObject()->name, "ShotW");
    Transform* thrown = controller->SetupThrowCamPosition(ME::v3d(12, 39, 0));
    EXPECT_EQ(thrown->gameObject()->name, "CameraPosS");
    // The anchor's parent is moved to the throw spot, where pitch y 39 becomes world z -39.
    EXPECT_EQ(thrown->parent()->position(), Vector3(12, 0, -39));
    GameObject* kick = GameObject::Create("Kick");
    GameObject* aim = GameObject::Create("Aim");
    kick->transform()->SetPosition({20, 0, -10});
    aim->transform()->SetPosition({40, 0, 0});
    EXPECT_EQ(controller->SetupFKCamPosition(kick->transform(), aim->transform(), true)->gameObject()->name, "CameraPosL");
    EXPECT_EQ(controller->SetupFKCamPosition(kick->transform(), aim->transform(), false)->gameObject()->name, "CameraPosE");
    // An anchor the scene does not hold: none.
    Object::Destroy(controller->transform()->Find("CameraPositions/ShotE")->gameObject());
    // A frame passes between destroying ShotE and looking it up. The west anchor was not touched
    // and is still found.
    frame();
    EXPECT_EQ(controller->GetShotTransform(MatchCameraController::goalDir::E), nullptr);
    EXPECT_NE(controller->GetShotTransform(MatchCameraController::goalDir::W), nullptr);
}

// A tree of settings at three authored points.
MatchCameraSettingTree* MakeTree(const std::vector<Vector3>& points) {
    GameObject* root = GameObject::Create("CameraSettingTree");
    // The root is inactive while it is filled, so the tree first becomes active at SetActive(true)
    // below, when its nodes are in place to be collected and mirrored.
    root->SetActive(false);
    // This setting is not one of the nodes: it holds the blended result that cameraData() returns.
    root->AddComponent<MatchCameraSetting>();
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject* n = GameObject::Create("Node" + std::to_string(i), root->transform());
        n->transform()->SetPosition(points[i]);
        auto* s = n->AddComponent<MatchCameraSetting>();
        s->cameraFOV = 10.0f * static_cast<float>(i + 1);
        s->leftRightFOVOffset = 1.0f;
        s->rightLeftFOVOffset = 2.0f;
        s->leftToRightViewportLimits = {0.1f, 0.2f, 0.3f, 0.4f};
        s->rightToLeftViewportLimits = {0.5f, 0.6f, 0.7f, 0.8f};
        s->leftRightTargetOffset = {3, 1, 1};
    }
    auto* tree = root->AddComponent<MatchCameraSettingTree>();
    root->SetActive(true);
    return tree;
}

TEST_F(MatchCameraControllerTest, TheSettingTreeMirrorsItsNodesToTheOtherEnd) {
    MatchCameraSettingTree* tree = MakeTree({{10, 0, 5}, {20, 0, -5}, {30, 0, 0}});
    ASSERT_EQ(MatchCameraSettingTree::instance(), tree);
    // Three nodes and three mirrors: the mirror of node i stands at i + 3, and the root's own
    // setting is not counted.
    ASSERT_EQ(tree->matchCameraSettingNodes.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        const MatchCameraSetting* a = tree->matchCameraSettingNodes[i].get();
        const MatchCameraSetting* m = tree->matchCameraSettingNodes[i + 3].get();
        EXPECT_EQ(m->pitchPosition.x, -a->pitchPosition.x);
        EXPECT_EQ(m->pitchPosition.y, a->pitchPosition.y);
        EXPECT_EQ(m->cameraFOV, a->cameraFOV);
        EXPECT_EQ(m->leftRightFOVOffset, 2.0f);
        EXPECT_EQ(m->rightLeftFOVOffset, 1.0f);
        // A mirror takes the other direction's limits with the first two exchanged: {0.5, 0.6,
        // 0.7, 0.8} becomes (0.6, 0.5, 0.7, 0.8).
        EXPECT_EQ(m->leftToRightViewportLimits, render::Vector4(0.6f, 0.5f, 0.7f, 0.8f));
        EXPECT_EQ(m->rightToLeftViewportLimits, render::Vector4(0.2f, 0.1f, 0.3f, 0.4f));
        // Unlike the field of view offsets, this one stays with its direction and only its x
        // changes sign.
        EXPECT_EQ(m->leftRightTargetOffset, Vector3(-3, 1, 1));
    }
    EXPECT_EQ(tree->cameraData(), tree->gameObject()->GetComponent<MatchCameraSetting>());
    // A second tree gives way to the first.
    MatchCameraSettingTree* second = MakeTree({{1, 0, 1}});
    frame();
    EXPECT_EQ(MatchCameraSettingTree::instance(), tree);
    (void)second;
}

TEST_F(MatchCameraControllerTest, TheBlendWeighsNodesByTheCubeOfTheNearestDistanceOverTheirs) {
    // Nodes 1, 2 and 20 m from the point; their mirrors lie far beyond.
    MatchCameraSettingTree* tree = MakeTree({{101, 0, 0}, {102, 0, 0}, {120, 0, 0}});
    tree->targetPos = {100, 0};
    tree->UpdateWeights();
    const auto& n = tree->matchCameraSettingNodes;
    // The raw weights are (1/1)^3 = 1 and (1/2)^3 = 0.125, each divided by their sum 1.125. The
    // node at 20 m gets exactly 0, and its cube, 0.000125, is not part of the sum.
    EXPECT_NEAR(n[0]->weight, 1.0f / 1.125f, 1e-6f);
    EXPECT_NEAR(n[1]->weight, 0.125f / 1.125f, 1e-6f);
    EXPECT_EQ(n[2]->weight, 0.0f);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(n[i]->weight, 0.0f);
    const MatchCameraSetting* blend = tree->cameraData();
    // The weights add up to 1, so this is about 10 * 0.889 + 20 * 0.111 = 11.11. A value that the
    // nodes share comes through unchanged, as the next two checks show.
    EXPECT_NEAR(blend->cameraFOV, (10.0f + 20.0f * 0.125f) / 1.125f, 1e-4f);
    EXPECT_NEAR(blend->leftRightFOVOffset, 1.0f, 1e-6f);
    EXPECT_NEAR(blend->leftToRightViewportLimits.w, 0.4f, 1e-6f);
    EXPECT_EQ(blend->weight, 0.0f);
    // A node exactly on the point takes a distance of 0.001, no division by zero.
    tree->targetPos = {101, 0};
    // With 0.001 as the nearest distance, the node 1 m away weighs (0.001 / 1)^3 = 1e-9 before the
    // division, so the first node takes practically the whole blend.
    tree->UpdateClosestPoints();
    EXPECT_NEAR(n[0]->weight, 1.0f, 1e-6f);
    EXPECT_TRUE(std::isfinite(blend->cameraFOV));
}

}  // namespace

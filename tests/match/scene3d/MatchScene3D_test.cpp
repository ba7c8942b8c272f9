// The whole 3D scene side installed into a played match scene: the match
// stays the headless runner's (its trace hash), labels face the camera the
// camera controller has on, the broadcast camera raises the stadium's
// intersection check, the restart wipe plays on the scene's wipe and the
// roof switch reaches the stadium; at an interaction pause the swipe input
// casts its rays through the interaction camera, sets up the pass camera
// and its drag turns the broadcast camera about the ball. Uninstalling puts
// the headless seams back.
#include "match/camera/MatchCamera.h"
#include "match/camera/MatchCamera2.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/PassCamera.h"
#include "match/camera/SwipeCameraInput.h"
#include "match/markers/CamFacingBillboard.h"
#include "match/markers/CurrentMatchCamera.h"
#include "match/markers/Overlay3D.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene3d/MatchScene3D.h"
#include "match/scene3d/MatchCamerasInteractionSeam.h"
#include "match/scene3d/Scene3DCameraRig.h"
#include "match/scene3d/TouchSwipeCameraInput.h"
#include "match/stadium/MatchAudioSound.h"
#include "match/stadium/Stadium3DScene.h"
#include "match/stadium/StadiumIntersectionFixer.h"
#include "match/stadium/StadiumResources.h"
#include "match/touch/InteractionCameraSeam.h"
#include "match/touch/SwipeKickInputController.h"
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/PauseOverlay.h"
#include "platform/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/ControllerScene.h"
#include "support/StadiumPieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

using namespace ME;

namespace {

struct Scene3D : testsupport::ControllerScene {
    ~Scene3D() override {
        PauseOverlay::current().Clear();
        StadiumResources::Clear();
    }
    // The swipe input's objects as the match scene names them.
    static GVX::SwipeKickInputController* MakeSwipeInput() {
        GameObject* root = GameObject::Create("SwipeKick");
        GameObject* widget = GameObject::Create("SwipeKickWidget", root->transform());
        GameObject::Create("SwipePosition", root->transform());
        GameObject::Create("BallSprite");
        return widget->AddComponent<GVX::SwipeKickInputController>();
    }
    // Something the broadcast camera always stands inside, checked by the stadium's fixer.
    static StadiumRenderer* MakeCheckedObject() {
        auto box = std::make_shared<render::Mesh>();
        box->SetVertices({{-1000, -1000, -1000}, {1000, 1000, 1000}});
        GameObject* o = GameObject::Create("CameraStand");
        StadiumRenderer* r = testsupport::StadiumPieces::withRenderer(o);
        std::static_pointer_cast<render::MeshRenderer>(r->renderer)->mesh = box;
        GameObject* holder = GameObject::Create("Fixer");
        holder->SetActive(false);
        holder->AddComponent<StadiumIntersectionFixer>()->toCheck = {o};
        holder->SetActive(true);
        return r;
    }
};

TEST_F(Scene3D, APlayedMatchWithTheWholeSceneIsTheRunnersAndItsLabelsFaceTheLiveCamera) {
    StadiumResources::Clear();
    testsupport::StadiumPieces pieces;
    CamFacingBillboard* label = GameObject::Create("NameLabel")->AddComponent<CamFacingBillboard>();
    Overlay3D* wipe = GameObject::Create("Overlay3D")->AddComponent<Overlay3D>();
    StadiumRenderer* stand = MakeCheckedObject();
    const testsupport::RunnerMatch withGoal = startMatchWithAGoal();
    ASSERT_NE(withGoal.seed, 0);
    std::unique_ptr<MatchScene3D> scene3d = MatchScene3D::Install(*controller);
    Scene3DCameraRig* rig = scene3d->cameraRig().get();
    ASSERT_EQ(controller->cameraRig.get(), rig);
    EXPECT_NE(std::dynamic_pointer_cast<Stadium3DScene>(controller->stadium), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MatchAudioSound>(controller->sound), nullptr);
    MatchCameraController* cameras = rig->controller();
    ASSERT_NE(cameras, nullptr);
    controller->presentationSeed = 5u;
    controller->StartSeController();
    EXPECT_TRUE(pieces.generator->generated);

    std::set<const render::Camera*> faced;
    const render::Camera* before = cameras->ActiveCamera();
    int wipeFrames = 0;
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        const render::Camera* now = cameras->ActiveCamera();
        ASSERT_NE(now, nullptr);
        // The label turned in this frame's update, before a switch later in the frame.
        ASSERT_TRUE(label->renderCam == now || label->renderCam == before) << "frame " << n;
        faced.insert(label->renderCam);
        before = now;
        // The restart wipe the controller asked for plays on the scene's wipe.
        wipeFrames += rig->WipeWaitingOrShowing();
        EXPECT_EQ(rig->WipeWaitingOrShowing(), wipe->WaitingForSwipeToStart() || wipe->IsSwipeVisible());
    }
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_EQ(controller->TraceHash(), withGoal.hash);
    // The interaction camera and at least one replay camera were faced.
    EXPECT_GE(faced.size(), 2u);
    EXPECT_TRUE(faced.count(cameras->GetCameraFromType(CameraTypes::INTERACTION)->PlatformCamera()));
    ASSERT_FALSE(rig->restartWipes().empty());
    EXPECT_GT(wipeFrames, 0);
    // The broadcast camera stood inside the checked stand every frame: drawn as a shadow only.
    EXPECT_FALSE(stand->renderer->enabled);
    EXPECT_TRUE(stand->shadowsOnly);
    // The roof switches reach the stadium, which acts in the quick result mode only.
    EXPECT_FALSE(rig->roofSwitches().empty());
    controller->SetHighlightMode(MatchSceneController::HIGHLIGHT_NONE);
    rig->SetCameraSideRoofShown(true);
    EXPECT_EQ(pieces.model(0)->stewards->layer, 0);

    scene3d->Uninstall();
    EXPECT_EQ(dynamic_cast<Scene3DCameraRig*>(controller->cameraRig.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Stadium3DScene*>(controller->stadium.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TouchSwipeCameraInput*>(&SwipeCameraInput::Instance()), nullptr);
    EXPECT_EQ(dynamic_cast<MatchCamerasInteractionSeam*>(&GVX::InteractionCameraSeam::Current()), nullptr);
    EXPECT_FALSE(MatchCamera2::CheckForIntersection);
    EXPECT_FALSE(Overlay3D::UI3DCamera);
}

// The swipe input is handed a pause of the user's side coming up on display
// through the engine's overlay seam, as the engine's pause logic hands it
// (set up 0.5 s before, then shown).
TEST_F(Scene3D, AtAPauseTheSwipeInputAndTheInteractionCameraMeet) {
    GVX::SwipeKickInputController* input = MakeSwipeInput();
    const testsupport::RunnerMatch withGoal = startMatchWithAGoal();
    ASSERT_NE(withGoal.seed, 0);
    std::unique_ptr<MatchScene3D> scene3d = MatchScene3D::Install(*controller);
    MatchCameraController* cameras = scene3d->cameraRig()->controller();
    controller->presentationSeed = 5u;
    controller->StartSeController();
    MatchCamera* interaction = cameras->GetCameraFromType(CameraTypes::INTERACTION);
    ASSERT_NE(interaction, nullptr);
    // The swipe rays go through the interaction camera of the cameras.
    EXPECT_EQ(&GVX::InteractionCameraSeam::Current().camera(), interaction->PlatformCamera());

    InteractionPause* pause = nullptr;
    for (int n = 0; n < 500'000 && !pause && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        const PresentationFrame f = controller->Frame();
        if (!f.match || !f.match->interactions || f.replayPhase != 0) continue;
        // The computer-managed sides answer a pause as it is made, well
        // before it is shown: the one coming up on display.
        for (const Ref<InteractionPause>& p : f.match->interactions->pendingPauses)
            if (p && p->position && p->chain && p->chain->team == MatchInteractions::UserTeam() &&
                f.time >= p->pauseTime - 0.5f && f.time < p->pauseTime)
                pause = p.get();
    }
    ASSERT_NE(pause, nullptr) << controller->matchFinished() << " " << controller->Frame().time;
    PauseOverlay& overlay = PauseOverlay::current();
    overlay.SetCurrentInteraction(pause);
    overlay.SetupCamera(pause);
    overlay.Show(true, pause);
    ASSERT_TRUE(input->Running());
    // The input set up the pass camera's path, so the broadcast camera is in the pause.
    EXPECT_EQ(PassCamera::Instance()->currentInteraction, pause);
    frame();
    MatchCamera2* broadcast = MatchCamera2::Instance();
    EXPECT_TRUE(broadcast->IsInInteraction());
    EXPECT_EQ(cameras->currentCamType, CameraTypes::INTERACTION);

    // A drag from a corner of the screen orbits; the broadcast camera turns with it.
    const float orbit0 = input->OrbitAngle();
    const float angle0 = broadcast->currentAngle;
    Input::ReportTouchDown(0, {20.0f, 20.0f});
    frame();
    for (float x = 40.0f; x <= 140.0f; x += 20.0f) {
        Input::ReportTouchMove(0, {x, 20.0f});
        frame();
    }
    EXPECT_TRUE(input->CameraDrag());
    EXPECT_TRUE(SwipeCameraInput::Instance().cameraDrag());
    const float turned = input->OrbitAngle() - orbit0;
    EXPECT_LT(turned, -10.0f);
    EXPECT_NEAR(broadcast->currentAngle - angle0, -turned, 1e-3f);
    Input::ReportTouchUp(0, {140.0f, 20.0f});
    frame();
    EXPECT_FALSE(input->CameraDrag());

    // Hidden: the interaction camera is held still for a moment.
    overlay.Show(false, pause);
    EXPECT_FALSE(interaction->allowMovement);
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_TRUE(interaction->allowMovement);
    EXPECT_TRUE(playToEnd(1.0 / 30.0, 500'000));
    EXPECT_EQ(controller->TraceHash(), withGoal.hash);
}

}  // namespace

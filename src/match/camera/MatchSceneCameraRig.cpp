/*
 * Carries the match scene's camera requests over to the MatchCameraController. Install prepares
 * the controller and the camera scene and hands the rig to the match scene; from then on each
 * override calls its base class first and then the controller, if that still exists. Camera types
 * and behaviours arrive as plain integers and are converted here. SignalMatchQuitting ends the
 * cycle by dropping the shared instances.
 */
#include "match/camera/MatchSceneCameraRig.h"

#include "match/camera/MatchCamera.h"
#include "match/camera/MatchCamera2.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraRigBuilder.h"
#include "match/camera/MatchCameraScene.h"
#include "match/camera/MatchCameraSettingTree.h"
#include "match/camera/MatchSceneCameraScene.h"
#include "match/camera/TVTargetPicker.h"
#include "match/scene/MatchSceneController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {

// Two behaviours are mapped by name. The rest are cast, so their numbers must agree in both
// enumerations.
CameraBehaviour BehaviourOf(int rigBehaviour) {
    switch (rigBehaviour) {
        case ME::MatchCameraRig::BEHAVIOUR_REPLAY_FOLLOW_BALL: return CameraBehaviour::REPLAY_FOLLOW_BALL;
        case ME::MatchCameraRig::REPLAY_FOLLOW_AND_ZOOM: return CameraBehaviour::REPLAY_FOLLOW_AND_ZOOM;
        default: return static_cast<CameraBehaviour>(rigBehaviour);
    }
}

}  // namespace

MatchSceneCameraRig::MatchSceneCameraRig(MatchCameraController* controller) : controller_(controller) {
    // The default asks the installed scene on each call, not once, so it follows a scene installed
    // later; without a scene it answers false.
    replayGoalLocation = [] {
        MatchCameraScene* scene = MatchCameraScene::Current();
        return scene && scene->Frame().replayGoalLocation;
    };
}

MatchCameraController* MatchSceneCameraRig::PrepareCameras(ME::MatchSceneController& scene) {
    MatchCameraController* controller = MatchCameraController::instance();
    // A controller that already exists is reused, so the rig is built only when there is none.
    if (!controller) controller = MatchCameraRigBuilder::Build();
    MatchCameraScene::Install(std::make_shared<MatchSceneCameraScene>(&scene));
    MatchCamera2::Instance();
    return controller;
}

std::shared_ptr<MatchSceneCameraRig> MatchSceneCameraRig::Install(ME::MatchSceneController& scene) {
    auto rig = std::make_shared<MatchSceneCameraRig>(PrepareCameras(scene));
    scene.cameraRig = rig;
    return rig;
}

void MatchSceneCameraRig::AwakenCameras(int cameraMode) {
    ME::MatchCameraRig::AwakenCameras(cameraMode);
    if (MatchCameraController* c = controller_.get()) c->AwakenCameras(cameraMode);
}

void MatchSceneCameraRig::SetCameraBehaviour(const Request& request) {
    ME::MatchCameraRig::SetCameraBehaviour(request);
    MatchCameraController* c = controller_.get();
    if (!c) return;
    const auto type = static_cast<CameraTypes>(request.type);
    MatchCamera* cam = c->GetCameraFromType(type);
    // An empty name means no target, and a name that is not found ends the same way, as null.
    GameObject* targetObject = request.target.empty() ? nullptr : GameObject::Find(request.target);
    Transform* target = targetObject ? targetObject->transform() : nullptr;
    // With mirror 0 the camera keeps the pose it has.
    if (cam && request.mirror != 0) {
        // The position takes the director's sign; the yaw the replayed
        // goal's side (the opposite-end, far-wide and penalty-far cameras
        // stand at the other end, facing it).
        const bool otherEnd = type == CameraTypes::REPLAY_OPPOSITE_END || type == CameraTypes::REPLAY_FAR_WIDE ||
                              type == CameraTypes::REPLAY_PENALTY_FAR_CENTER;
        // With mirror -1, the behind-goal camera at x 64 and yaw -90 goes to x -64 and yaw 90,
        // while the far-wide camera at x 30 and yaw 200 goes to x -30 but keeps its yaw.
        const float s = static_cast<float>(request.mirror);
        const float yawSign = otherEnd ? -s : s;
        Vector3 p = cam->transform()->position();
        // Taking the absolute value first, and the yaw from StartingEuler() below, keeps a
        // repeated request from flipping the camera back.
        p.x = std::fabs(p.x) * s;
        cam->transform()->SetPosition(p);
        const Vector3 e = cam->StartingEuler();
        cam->transform()->SetLocalEulerAngles({e.x, e.y * yawSign, e.z});
    }
    if (cam && type == CameraTypes::REPLAY_FOLLOW_BALL) {
        // True selects the aimer at positive x, false the one at negative x; an empty function
        // counts as false.
        const bool positiveEnd = replayGoalLocation && replayGoalLocation();
        GameObject* aimer = GameObject::Find(positiveEnd ? "MatchCameras/ReplayAimers/E" : "MatchCameras/ReplayAimers/W");
        cam->target2 = aimer ? aimer->transform() : nullptr;
        if (Transform* first = cam->transform()->GetChild(0))
            if (Animator* animator = first->gameObject()->GetComponent<Animator>()) animator->SetTrigger("Move");
    }
    // Comes last, so the camera is already placed and aimed when the controller switches to it.
    // The controller may ignore a request equal to the last one, but the steps above have run by
    // then.
    c->SetCameraBehaviour(type, BehaviourOf(request.behaviour), target, request.snap);
}

void MatchSceneCameraRig::SwitchToCamera(int type) {
    ME::MatchCameraRig::SwitchToCamera(type);
    if (MatchCameraController* c = controller_.get()) c->SwitchToCamera(static_cast<CameraTypes>(type), false);
}

void MatchSceneCameraRig::SetEditorMode(bool on) {
    ME::MatchCameraRig::SetEditorMode(on);
    if (MatchCameraController* c = controller_.get()) c->inEditorMode = on;
}

void MatchSceneCameraRig::SignalMatchQuitting() {
    ME::MatchCameraRig::SignalMatchQuitting();
    if (MatchCameraScene* scene = MatchCameraScene::Current())
        if (ME::TVTargetPicker* picker = scene->tvTargetPicker.get()) picker->matchQuitting = true;
    if (MatchCameraController* c = controller_.get()) {
        c->matchQuitting = true;
        c->SignalMatchQuitting();
    }
    // Cleared only after the controller has been signalled. From here instance() returns null, so
    // a later PrepareCameras builds a new rig unless another controller has registered itself.
    MatchCameraController::ClearInstance();
    MatchCameraSettingTree::ClearInstance();
}

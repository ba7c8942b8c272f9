#include "match/scene3d/MatchScene3D.h"

#include "match/camera/MatchCamera2.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraScene.h"
#include "match/camera/SwipeCameraInput.h"
#include "match/markers/CurrentMatchCamera.h"
#include "match/markers/Overlay3D.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene3d/MatchCamerasInteractionSeam.h"
#include "match/scene3d/Scene3DCameraRig.h"
#include "match/scene3d/TouchSwipeCameraInput.h"
#include "match/stadium/MatchAudioSound.h"
#include "match/stadium/Stadium3DScene.h"
#include "match/stadium/StadiumIntersectionFixer.h"
#include "platform/render/SceneCamera.h"

std::unique_ptr<MatchScene3D> MatchScene3D::Install(ME::MatchSceneController& scene) {
    std::unique_ptr<MatchScene3D> installed(new MatchScene3D());
    installed->scene_ = &scene;
    installed->rig_ = std::make_shared<Scene3DCameraRig>(MatchSceneCameraRig::PrepareCameras(scene));
    scene.cameraRig = installed->rig_;
    scene.stadium = std::make_shared<Stadium3DScene>();
    scene.sound = std::make_shared<MatchAudioSound>();
    SwipeCameraInput::Install(std::make_shared<TouchSwipeCameraInput>());
    GVX::InteractionCameraSeam::Install(std::make_shared<MatchCamerasInteractionSeam>());
    MatchCamera2::CheckForIntersection = [](const Vector3& position) {
        StadiumIntersectionFixer::CheckForIntersection(position);
    };
    CurrentMatchCamera::Install([]() -> const render::Camera* {
        const MatchCameraController* controller = MatchCameraController::instance();
        return controller ? controller->ActiveCamera() : nullptr;
    });
    Overlay3D::UI3DCamera = []() -> render::SceneCamera* {
        const MatchCameraController* controller = MatchCameraController::instance();
        return controller ? controller->UI3DCamera.get() : nullptr;
    };
    installed->installed_ = true;
    return installed;
}

MatchScene3D::~MatchScene3D() { Uninstall(); }

void MatchScene3D::Uninstall() {
    if (!installed_) return;
    installed_ = false;
    if (ME::MatchSceneController* scene = scene_.get()) {
        if (scene->cameraRig == rig_) scene->cameraRig = std::make_shared<ME::MatchCameraRig>();
        scene->stadium = std::make_shared<ME::MatchStadiumScene>();
        scene->sound = std::make_shared<ME::MatchSound>();
    }
    SwipeCameraInput::Install(nullptr);
    GVX::InteractionCameraSeam::Install(nullptr);
    MatchCamera2::CheckForIntersection = nullptr;
    CurrentMatchCamera::Install(nullptr);
    Overlay3D::UI3DCamera = nullptr;
    MatchCameraScene::Install(nullptr);
}

/*
 * Connects a match scene controller to the 3D scene and disconnects it again. Install replaces the
 * controller's members and also fills hooks that are global to the program, such as the swipe
 * input, the interaction camera seam and the overlay's camera. It records which objects it had to
 * make itself, and Uninstall destroys just those and gives the seams their plain defaults. The
 * global hooks look the camera controller up when called, so they hold no pointer to it.
 */
#include "match/scene3d/MatchScene3D.h"

#include "match/camera/MatchCamera2.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraScene.h"
#include "match/camera/SwipeCameraInput.h"
#include "match/cutscenes/CutScenesController.h"
#include "match/cutscenes/MatchSceneCutScenes.h"
#include "match/markers/CurrentMatchCamera.h"
#include "match/markers/Overlay3D.h"
#include "match/markers/PlayerDetailsCircleController.h"
#include "platform/scene/GameObject.h"
#include "match/models/BuiltInPitchPlayer.h"
#include "match/models/MatchPlayerModels.h"
#include "match/models/MatchVisualCache.h"
#include "match/models/PlayerModelSelector.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene3d/MatchCamerasInteractionSeam.h"
#include "match/scene3d/Scene3DCameraRig.h"
#include "match/scene3d/TouchSwipeCameraInput.h"
#include "match/stadium/BuiltInStadium.h"
#include "match/stadium/MatchAudioSound.h"
#include "match/stadium/MatchTimeOfDay.h"
#include "match/stadium/Stadium3DScene.h"
#include "match/stadium/StadiumIntersectionFixer.h"
#include "platform/render/SceneCamera.h"

std::unique_ptr<MatchScene3D> MatchScene3D::Install(ME::MatchSceneController& scene) {
    std::unique_ptr<MatchScene3D> installed(new MatchScene3D());
    installed->scene_ = &scene;
    installed->rig_ = std::make_shared<Scene3DCameraRig>(MatchSceneCameraRig::PrepareCameras(scene));
    scene.cameraRig = installed->rig_;
    // The project's own stadium where the scene brings none.
    if (!GameObject::Find("PitchExtras")) installed->stadiumMade_ = BuiltInStadium::Create();
    scene.stadium = std::make_shared<Stadium3DScene>();
    scene.sound = std::make_shared<MatchAudioSound>();
    // The persons' models, on the project's own template unless the host
    // gave the builders a template loader of its own.
    installed->models_ = std::make_shared<MatchPlayerModels>();
    // Each person's details marker: the circle's controller, with the night
    // shadow it shows under floodlights (the window draws neither yet).
    installed->models_->playerDetailsPrefab = []() -> GameObject* {
        GameObject* details = GameObject::Create("PlayerDetails");
        details->AddComponent<PlayerDetailsCircleController>();
        GameObject::Create("NightFootShadow", details->transform())->SetActive(false);
        return details;
    };
    // The models take the floodlights the time of day chose for the match.
    installed->models_->floodLit = [] {
        // The sun is looked up on each call, not at install, so the answer follows the stadium
        // present at that moment. Without a sun, or without a MatchTimeOfDay on it, the match
        // counts as not floodlit.
        const GameObject* sun = GameObject::Find("PitchExtras/SunRotationCorrector/Sun");
        const MatchTimeOfDay* time = sun ? sun->GetComponent<MatchTimeOfDay>() : nullptr;
        return time && time->useFloodLights;
    };
    scene.modelBuilder = installed->models_;
    // The flag remembers that the loader was set here. A loader the host set earlier is neither
    // replaced now nor cleared by Uninstall.
    if (!GVX::PlayerModelSelector::prefabLoader) {
        GVX::PlayerModelSelector::prefabLoader = BuiltInPitchPlayer::Loader();
        installed->ownsTemplateLoader_ = true;
    }
    MatchVisualCache::ResetCache();
    SwipeCameraInput::Install(std::make_shared<TouchSwipeCameraInput>());
    GVX::InteractionCameraSeam::Install(std::make_shared<MatchCamerasInteractionSeam>());
    MatchCamera2::CheckForIntersection = [](const Vector3& position) {
        StadiumIntersectionFixer::CheckForIntersection(position);
    };
    // The controller is fetched inside the callback because it may not exist yet, or may be gone,
    // when a label asks; null then means no current camera.
    CurrentMatchCamera::Install([]() -> const render::Camera* {
        const MatchCameraController* controller = MatchCameraController::instance();
        return controller ? controller->ActiveCamera() : nullptr;
    });
    Overlay3D::UI3DCamera = []() -> render::SceneCamera* {
        const MatchCameraController* controller = MatchCameraController::instance();
        return controller ? controller->UI3DCamera.get() : nullptr;
    };
    // The cut-scene director, with the project's own cut-scenes where the
    // content has none.
    const bool hadDirector = CutScenesController::instance() != nullptr;
    installed->cutScenes_ = MatchSceneCutScenes::Install(scene);
    if (!hadDirector && CutScenesController::instance())
        installed->directorMade_ = CutScenesController::instance()->gameObject();
    installed->installed_ = true;
    return installed;
}

MatchScene3D::~MatchScene3D() { Uninstall(); }

void MatchScene3D::Uninstall() {
    // Lets the destructor follow an explicit Uninstall without resetting hooks that a later
    // installation may have filled.
    if (!installed_) return;
    installed_ = false;
    // The controller may already be gone, in which case only the objects made here and the global
    // hooks remain to be undone.
    if (ME::MatchSceneController* scene = scene_.get()) {
        // The rig, the model builder and the cut-scenes are replaced only while they are still the
        // ones installed here, so a replacement set on the controller since then survives.
        if (scene->cameraRig == rig_) scene->cameraRig = std::make_shared<ME::MatchCameraRig>();
        scene->stadium = std::make_shared<ME::MatchStadiumScene>();
        scene->sound = std::make_shared<ME::MatchSound>();
        if (scene->modelBuilder == models_) scene->modelBuilder = std::make_shared<ME::MatchModelBuilder>();
        if (scene->cutScenes == cutScenes_) scene->cutScenes = std::make_shared<ME::MatchCutScenes>();
    }
    cutScenes_.reset();
    if (GameObject* made = directorMade_.get()) Object::Destroy(made);
    if (ownsTemplateLoader_) GVX::PlayerModelSelector::prefabLoader = nullptr;
    ownsTemplateLoader_ = false;
    models_.reset();
    // Empty when the scene brought its own stadium, or when the made one has already been
    // destroyed with its scene.
    if (GameObject* made = stadiumMade_.get()) Object::Destroy(made);
    SwipeCameraInput::Install(nullptr);
    GVX::InteractionCameraSeam::Install(nullptr);
    MatchCamera2::CheckForIntersection = nullptr;
    CurrentMatchCamera::Install(nullptr);
    Overlay3D::UI3DCamera = nullptr;
    MatchCameraScene::Install(nullptr);
}

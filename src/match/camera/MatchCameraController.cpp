/*
 * Holds the match cameras by type, decides which of them is enabled, and finds the scene nodes
 * used as viewpoints for set pieces. AwakenCameras fills the table that lookups by type read, so
 * it has to run before a camera is selected. SetCameraBehaviour then switches cameras and hands
 * the chosen one its target and behaviour, while debug mode puts a second camera on top and
 * remembers the ordinary one. The set-piece methods turn a pitch position into a compass name,
 * build a node path from it and look it up under this object's transform.
 */
#include "match/camera/MatchCameraController.h"

#include "match/camera/MatchCamera.h"
#include "platform/Debug.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {
constexpr float DEG = 57.29578f;
constexpr float RAD = 0.017453292f;
constexpr float WIDESCREEN = 1.7777778f;
}  // namespace

MatchCameraController::~MatchCameraController() = default;

// Keeps a single controller: a second one destroys its whole game object, not just the component.
void MatchCameraController::Awake() {
    if (!instance_) instance_ = this;
    else if (instance_.get() != this) Destroy(gameObject());
}

render::Camera* MatchCameraController::ActiveCamera() const {
    return currentCam ? currentCam->PlatformCamera() : nullptr;
}

void MatchCameraController::AwakenCameras(int /*camMode*/) {
    // Slots are indexed by the numeric camera type, so cameraFields needs an entry for each type,
    // even an empty one. An empty slot is logged and the rest are still set up.
    cameras.assign(cameraFields.begin(), cameraFields.end());
    for (int t = 0; t < CAMERA_TYPE_COUNT; ++t) {
        if (MatchCamera* cam = cameras[t].get()) cam->SetupCamera();
        else Debug::LogError("MatchCameraController: no camera of type " + std::to_string(t));
    }
    awake_ = true;
    // Narrower screens than about 2.08:1 keep the overview's 16:9 width of view.
    MatchCamera* tv = GetCameraFromType(CameraTypes::TV_CAM);
    MatchCamera* overview = GetCameraFromType(CameraTypes::OVERVIEW);
    if (tv && overview && tv->PlatformCamera()) {
        const render::Camera& screen = *tv->PlatformCamera();
        const float a = static_cast<float>(screen.surfaceWidth()) / static_cast<float>(screen.surfaceHeight());
        if (a - 0.3f < WIDESCREEN) {
            // Widens the vertical angle so the horizontal one stays as at 16:9. An overview angle
            // of 60 degrees is about 91.5 across at 16:9; at an aspect of 4:3 it takes about 75
            // vertically to keep that.
            const float h = 2.0f * std::atan(std::tan(overview->FOV() * RAD / 2.0f) * WIDESCREEN);
            overview->SetFOV(2.0f * std::atan(std::tan(h / 2.0f) / tv->Aspect()) * DEG);
        }
    }
    SwitchToCamera(CameraTypes::MULTIPLAYER_INTRO, false);
}

// Null for a type out of range, for an empty slot and while the table is unfilled; callers have to
// check.
MatchCamera* MatchCameraController::GetCameraFromType(CameraTypes camType) const {
    const int t = static_cast<int>(camType);
    if (t < 0 || t >= CAMERA_TYPE_COUNT || t >= static_cast<int>(cameras.size())) return nullptr;
    return cameras[t].get();
}

// One pass enables the chosen camera and disables the others. If the type has no camera,
// currentCam and currentCamType keep their values.
void MatchCameraController::SwitchToCamera(CameraTypes camView, bool isDebugCam) {
    if (inEditorMode) return;
    MatchCamera* chosen = GetCameraFromType(camView);
    for (const Handle<MatchCamera>& h : cameras) {
        MatchCamera* cam = h.get();
        if (!cam) continue;
        if (cam == chosen) {
            if (isDebugCam) {
                debugCam = cam;
            } else {
                currentCam = cam;
                currentCamType = camView;
            }
            cam->SetEnabled(true);
        } else if (!(isInDebugCamMode && !isDebugCam)) {
            // Not reached for an ordinary switch during debug mode, so the debug camera stays
            // enabled while the ordinary choice is still recorded.
            cam->SetEnabled(false);
        }
    }
}

void MatchCameraController::SetCameraBehaviour(CameraTypes camView, CameraBehaviour behaviour, Transform* newTarget,
                                               bool snapTo) {
    MatchCamera* cam = GetCameraFromType(camView);
    const Transform* current = cam ? cam->target.get() : nullptr;
    // Makes repeated calls cheap. snapTo is not compared, so a call that differs only in asking
    // for a snap does nothing.
    if (newTarget == current && behaviour == lastBehaviour && camView == lastCamView) return;
    SwitchToCamera(camView, false);
    if (cam) cam->SetBehaviour(newTarget, behaviour, snapTo);
    lastBehaviour = behaviour;
    lastCamView = camView;
}

void MatchCameraController::SetTVCameraBehaviour(CameraBehaviour behaviour, Transform* newTarget, bool snapTo) {
    SetCameraBehaviour(CameraTypes::TV_CAM, behaviour, newTarget, snapTo);
}

void MatchCameraController::EnableCurrentCam(bool enable) {
    if (MatchCamera* cam = currentCam.get()) cam->SetEnabled(enable);
}

void MatchCameraController::SignalMatchQuitting() {
    for (const Handle<MatchCamera>& h : cameras)
        if (MatchCamera* cam = h.get()) cam->matchQuitting = true;
}

// Alternates between two states: the first call turns the custom camera on, the second goes back
// to the ordinary one.
void MatchCameraController::NextDebugCamera() {
    const int n = currentDebugCam;
    isInDebugCamMode = true;
    currentDebugCam = n + 1;
    if (n == 0) {
        debugCamType = CameraTypes::CUSTOM_CAM;
        SwitchToCamera(CameraTypes::CUSTOM_CAM, true);
    } else {
        currentDebugCam = 0;
        // Cleared before the switch; with the flag still set, SwitchToCamera would leave the debug
        // camera enabled.
        isInDebugCamMode = false;
        SwitchToCamera(currentCamType, false);
    }
}

render::Camera* MatchCameraController::getDebugCam() const {
    if (isInDebugCamMode && debugCam) return debugCam->PlatformCamera();
    return ActiveCamera();
}

float MatchCameraController::GetHorizontalFOV(float verticalFOV, float aspectRatio) {
    // Angles scale through the tangent of the half angle, not linearly: 60 degrees at 16:9 gives
    // about 91.5, not 106.7.
    return 2.0f * std::atan(std::tan(verticalFOV * RAD / 2.0f) * aspectRatio) * DEG;
}

// The inverse of GetHorizontalFOV for the same aspect ratio, which must not be zero.
float MatchCameraController::GetVertivalFOV(float HorizontalFOV, float aspectRatio) {
    return 2.0f * std::atan(std::tan(HorizontalFOV * RAD / 2.0f) / aspectRatio) * DEG;
}

// ---- set-piece anchors ----

const char* MatchCameraController::Name(cornerDir dir) {
    switch (dir) {
        case cornerDir::NE: return "NE";
        case cornerDir::SE: return "SE";
        case cornerDir::SW: return "SW";
        default: return "NW";
    }
}

const char* MatchCameraController::Name(goalDir dir) { return dir == goalDir::E ? "E" : "W"; }

Transform* MatchCameraController::anchor(const std::string& path) const { return transform()->Find(path); }

Transform* MatchCameraController::WorkOutCornerCam(const ME::v3d& p) {
    // Positive vx is east and positive vy is south, since scene z is minus vy. Zero falls to west
    // and north: (10, -5) gives NE and (0, 0) gives NW. The result is also kept in corner.
    corner = p.vx > 0.0f ? (p.vy > 0.0f ? cornerDir::SE : cornerDir::NE) : (p.vy > 0.0f ? cornerDir::SW : cornerDir::NW);
    return GetCornerCamTransform(corner);
}

Transform* MatchCameraController::GetCornerCamTransform(cornerDir dir) const {
    return anchor(std::string("CameraPositions/Corner") + Name(dir));
}

Transform* MatchCameraController::WorkOutPenCam(const ME::v3d& p, bool yourTeamTaking) {
    goal = p.vx > 0.0f ? goalDir::E : goalDir::W;
    return GetPenCamTransform(goal, yourTeamTaking);
}

Transform* MatchCameraController::GetPenCamTransform(goalDir dir, bool yourTeamTaking) const {
    // For example, a penalty taken at the east end uses PenTakerE, and one faced at the west end
    // uses PenGKW.
    return anchor(std::string("CameraPositions/Pen") + (yourTeamTaking ? "Taker" : "GK") + Name(dir));
}

Transform* MatchCameraController::WorkOutGKCam(const ME::v3d& p, bool yourTeamTaking) {
    const goalDir end = p.vx <= 0.0f ? goalDir::W : goalDir::E;
    // The taker's view depends on the quarter of the pitch, the watcher's only on the end, and
    // only the matching field is updated. (-47, 3) gives GKSW when taking and GKW when watching.
    if (yourTeamTaking) {
        corner = end == goalDir::W ? (p.vy > 0.0f ? cornerDir::SW : cornerDir::NW)
                                   : (p.vy > 0.0f ? cornerDir::SE : cornerDir::NE);
        return GetGKTakerTransform(corner);
    }
    goal = end;
    return GetGKWatcherTransform(goal);
}

Transform* MatchCameraController::GetGKTakerTransform(cornerDir dir) const {
    return anchor(std::string("CameraPositions/Goalkicks/GK") + Name(dir));
}

Transform* MatchCameraController::GetGKWatcherTransform(goalDir dir) const {
    return anchor(std::string("CameraPositions/Goalkicks/GK") + Name(dir));
}

// Poses one shared node, so the returned child is right only until the next call moves it. Missing
// pieces are caught before anything is moved.
Transform* MatchCameraController::SetupFKCamPosition(Transform* fkPosition, Transform* fkTarget, bool yourTeamTaking) {
    Transform* node = anchor("CameraPositions/Freekick");
    if (!node || !fkPosition || !fkTarget) return nullptr;
    const float tx = fkTarget->localPosition().x;
    std::string child;
    if (yourTeamTaking) {
        const float z = fkPosition->position().z;
        // The left view is for a target and a kick with opposite signs: target x 52 with kick z
        // -10 gives L, with z 10 gives R. A kick at z 0 gives R for either target.
        child = (tx > 0.0f && z < 0.0f) || (tx <= 0.0f && z > 0.0f) ? "CameraPosL" : "CameraPosR";
    } else {
        child = tx > 0.0f ? "CameraPosE" : "CameraPosW";
    }
    // Position comes before aim, because LookAt turns the node from where it stands; the child
    // views move and turn with it.
    node->SetPosition(fkPosition->position());
    node->LookAt(fkTarget->position());
    return node->Find(child);
}

Transform* MatchCameraController::GetShotCamGimbal(const ME::v3d& goalPos) {
    goal = goalPos.vx > 0.0f ? goalDir::E : goalDir::W;
    return GetShotTransform(goal);
}

Transform* MatchCameraController::GetShotTransform(goalDir dir) const {
    return anchor(std::string("CameraPositions/Shot") + Name(dir));
}

Transform* MatchCameraController::SetupThrowCamPosition(const ME::v3d& throwPosition) {
    Transform* node = anchor("CameraPositions/ThrowIn");
    if (!node) return nullptr;
    // The throw's scene point without height (the match scene's transform is the world's).
    node->SetPosition({throwPosition.vx, 0.0f, -throwPosition.vy});
    return node->Find(throwPosition.vy > 0.0f ? "CameraPosS" : "CameraPosN");
}

// Reaches the ordinary current camera only, not the debug one, and does nothing when there is
// none.
void MatchCameraController::SetCameraGimbal(Transform* gimbalObject) {
    if (MatchCamera* cam = currentCam.get()) cam->SetGimbal(gimbalObject);
}

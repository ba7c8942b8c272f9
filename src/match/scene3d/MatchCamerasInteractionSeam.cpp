/*
 * Looks the controller's interaction camera up afresh on each call and keeps no pointer, so a
 * controller may appear or go between two touches. Where the lookup fails, the camera and the
 * movement flag come from the base seam.
 */
#include "match/scene3d/MatchCamerasInteractionSeam.h"

#include "match/camera/MatchCamera.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/PassCamera.h"

MatchCamera* MatchCamerasInteractionSeam::interactionCamera() {
    MatchCameraController* controller = MatchCameraController::instance();
    return controller ? controller->GetCameraFromType(CameraTypes::INTERACTION) : nullptr;
}

render::Camera& MatchCamerasInteractionSeam::camera() {
    // Either the match camera or its platform camera may be missing; both cases fall through to
    // the base seam, so the caller gets a reference either way.
    if (MatchCamera* cam = interactionCamera())
        if (render::Camera* platform = cam->PlatformCamera()) return *platform;
    return InteractionCameraSeam::camera();
}

bool MatchCamerasInteractionSeam::allowMovement() const {
    if (const MatchCamera* cam = interactionCamera()) return cam->allowMovement;
    return InteractionCameraSeam::allowMovement();
}

void MatchCamerasInteractionSeam::SetAllowMovement(bool allow) {
    if (MatchCamera* cam = interactionCamera()) cam->allowMovement = allow;
    else InteractionCameraSeam::SetAllowMovement(allow);
}

// Without a pass camera the request is dropped; no base path stands in here.
void MatchCamerasInteractionSeam::SetUpPassCameraPath(const ME::InteractionPause& pause, const Vector3& rotation, float arc,
                                                      const Vector3& origin, const Vector3& targetOffset) {
    if (PassCamera* pass = PassCamera::Instance()) pass->SetUpCameraPath(pause, rotation, arc, origin, targetOffset);
}

/*
 * Passes each request to the base rig first, so it is noted even when the scene has no wipe or
 * stadium generator, and then to the scene's object.
 */
#include "match/scene3d/Scene3DCameraRig.h"

#include "match/camera/MatchCameraController.h"
#include "match/markers/Overlay3D.h"
#include "match/stadium/StadiumGenerator.h"
#include "platform/scene/Object.h"

void Scene3DCameraRig::StartWipeAfterDelay(float delay) {
    ME::MatchCameraRig::StartWipeAfterDelay(delay);
    if (Overlay3D* wipe = Overlay3D::Instance()) wipe->StartCoroutine(wipe->StartWipeAfterDelay(delay));
}

bool Scene3DCameraRig::WipeWaitingOrShowing() const {
    const Overlay3D* wipe = Overlay3D::Instance();
    return wipe && (wipe->WaitingForSwipeToStart() || wipe->IsSwipeVisible());
}

void Scene3DCameraRig::SetCameraSideRoofShown(bool shown) {
    ME::MatchCameraRig::SetCameraSideRoofShown(shown);
    // Searched for on each call, so no pointer to a destroyed generator can linger here.
    if (StadiumGenerator* generator = Object::FindObjectOfType<StadiumGenerator>(true)) generator->ShowCameraStandRoof(shown);
}

/*
 * Derives a label's rotation from the camera's rotation alone; the camera's position plays no
 * part, so unlocked labels with the same settings stay parallel.
 */
#include "match/markers/CameraFacing.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

Vector3 GetFacingAxis(FacingAxis axis) {
    switch (axis) {
        case FacingAxis::down: return {0, -1, 0};
        case FacingAxis::left: return {-1, 0, 0};
        case FacingAxis::right: return {1, 0, 0};
        case FacingAxis::forward: return {0, 0, 1};
        case FacingAxis::back: return {0, 0, -1};
        case FacingAxis::up:
        default: return {0, 1, 0};
    }
}

void CameraFacing::Face(Transform& label, const render::Camera& camera) {
    const bool locked = lockX || lockY || lockZ;
    // Read before LookAt overwrites the rotation, since locked axes are put back from it below.
    if (locked) localEuler = label.localEulerAngles();
    const Vector3 away = reverseFace ? Vector3::forward() : Vector3{0, 0, -1};
    // With an unrotated camera and a label at (0, 0, 5) the target is (0, 0, 4), or (0, 0, 6) when
    // reversed.
    targetPos = label.position() + camera.rotation * away;
    targetOrientation = camera.rotation * GetFacingAxis(axis);
    label.LookAt(targetPos, targetOrientation);
    localEulerFacingCam = label.localEulerAngles();
    if (!locked) return;
    label.SetLocalEulerAngles({lockX ? localEuler.x : localEulerFacingCam.x, lockY ? localEuler.y : localEulerFacingCam.y,
                               lockZ ? localEuler.z : localEulerFacingCam.z});
}

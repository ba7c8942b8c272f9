/*
 * Eases a camera toward its orbit point and keeps it facing the target.
 */
#include "match/touch/SwipeKickCameraController.h"

#include "platform/Quaternion.h"

namespace GVX {

void SwipeKickCameraController::Update() {
    if (!Target) return;
    const Vector3 wanted = Target->position() + Quaternion::Euler(0.0f, _OrbitAngle, 0.0f) * _Oribitffset;
    const Vector3 at = transform()->position();
    // Not scaled by time: a gap of 10 becomes 9, then 8.1.
    transform()->SetPosition(at + (wanted - at) * 0.1f);
    transform()->LookAt(Target.get());
}

}  // namespace GVX

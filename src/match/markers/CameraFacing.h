#pragma once
// The turn that keeps a world-space label parallel to a camera's image
// plane: the label's forward axis is set against the camera's view
// direction (along it when the face is reversed), whatever the direction
// from the label to the camera, with a chosen camera axis as its up. Axes
// may be locked: a locked one keeps its local Euler angle from before the
// turn. The match labels and the club map's labels share it.
#include "platform/Vector3.h"

#include <cstdint>

class Transform;

namespace render {
class Camera;
}

// The world unit vectors by name.
enum class FacingAxis : std::int32_t { up = 0, down = 1, left = 2, right = 3, forward = 4, back = 5 };

// The named world unit vector; up for any other value.
Vector3 GetFacingAxis(FacingAxis axis);

struct CameraFacing {
    bool lockX = false, lockY = false, lockZ = false;
    bool reverseFace = false;
    FacingAxis axis = FacingAxis::up;
    // Working values of the last turn.
    Vector3 localEuler, localEulerFacingCam, targetPos, targetOrientation;

    // Turns the label towards the camera as above.
    void Face(Transform& label, const render::Camera& camera);
};

#pragma once
// A label of the match scene (a player's name marker, a tap marker) that
// turns towards the current match camera every frame while it is shown, or
// always when it ignores its visibility. Hiding it turns it once more and
// deactivates its object. While the match scene closes no label turns.
#include "match/markers/CameraFacing.h"
#include "platform/scene/Component.h"

namespace render {
class Camera;
}

class CamFacingBillboard : public Component {
public:
    using Axis = FacingAxis;

    const render::Camera* renderCam = nullptr;  // the camera of the last turn
    bool isVisible = true;
    bool IgnoreVisibility = false;
    bool getNewCam = false;  // not read
    // Locks, reversed face, the up axis and the working values of the turn.
    CameraFacing facing;
    // Set while the match scene closes; cleared at the match's set-up.
    static inline bool matchQuitting = false;

    // Turns the label, then shows or hides its object.
    void SetVisible(bool visible);
    // Turns the label towards the current match camera (none: no turn).
    void LookAtCamera();
    static Vector3 GetAxis(Axis refAxis) { return GetFacingAxis(refAxis); }

protected:
    void Update() override;
};

#pragma once
// The match scene's camera seam as the whole 3D scene answers it: the match
// cameras' rig, which also plays the overlay's screen wipe before a restart
// (the scene's `Overlay3D`, waiting or showing while it is pending or on
// screen) and switches the camera stand's roof of the stadium generator
// found in the scene. What the scene controller asks is still noted, as
// the headless rig notes it.
#include "match/camera/MatchSceneCameraRig.h"

class Scene3DCameraRig : public MatchSceneCameraRig {
public:
    using MatchSceneCameraRig::MatchSceneCameraRig;

    // Starts the wipe's routine on the scene's wipe; none: only noted.
    void StartWipeAfterDelay(float delay) override;
    bool WipeWaitingOrShowing() const override;
    // The stadium generator's camera stand roof (it acts only in the quick
    // result mode); no generator: only noted.
    void SetCameraSideRoofShown(bool shown) override;
};

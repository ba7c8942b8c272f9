#pragma once
// The 3D scene's side of the match scene's camera seam: the scene
// controller's director chooses the camera type, behaviour and target and
// this rig hands them to the camera controller. A target named by the
// director is the scene object of that name; a mirrored replay camera is
// first placed at the replayed goal's end (its x and its yaw turned to that
// side); the follow-ball replay camera aims at the replay aimer of that end
// and starts its animated move. What the director asks is still noted, as
// the headless rig notes it.
#include "match/scene/MatchCameraRig.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>

class MatchCameraController;

namespace ME {
class MatchSceneController;
}

class MatchSceneCameraRig : public ME::MatchCameraRig {
public:
    explicit MatchSceneCameraRig(MatchCameraController* controller);

    // Installs the 3D scene's cameras into a match scene before its match
    // starts: the rig (the scene's "MatchCameras", else one built), the
    // scene as the cameras read it, the broadcast camera, and this rig as
    // its camera seam.
    static std::shared_ptr<MatchSceneCameraRig> Install(ME::MatchSceneController& scene);
    // The cameras of an install without the rig: the camera controller (the
    // scene's, else one built), the scene as the cameras read it and the
    // broadcast camera. A rig of the 3D scene that answers more of the seam
    // is made on the controller returned and set as the scene's `cameraRig`.
    static MatchCameraController* PrepareCameras(ME::MatchSceneController& scene);

    void AwakenCameras(int cameraMode) override;
    void SetCameraBehaviour(const Request& request) override;
    void SwitchToCamera(int type) override;
    void SetEditorMode(bool on) override;
    // Marks the controller, every camera and the TV target picker quitting
    // and clears the controller's and the setting tree's instances.
    void SignalMatchQuitting() override;

    // Whether the replayed goal lies at positive x (the scene controller's
    // frame by default).
    std::function<bool()> replayGoalLocation;

    MatchCameraController* controller() const { return controller_.get(); }

private:
    Handle<MatchCameraController> controller_;
};

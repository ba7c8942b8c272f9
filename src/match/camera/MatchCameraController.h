#pragma once
// The match scene's fixed set of cameras, one MatchCamera per camera type
// (32 in all), on the scene object "MatchCameras": woken once per match,
// exactly one enabled at a time, handed a behaviour and a target, and the
// live one exposed to everything that draws, picks or captures against it.
// The match scene reaches it through its camera rig seam (MatchSceneCameraRig);
// the broadcast camera asks it every frame outside replays for the
// interaction camera; cut-scenes switch the current camera off and on.
#include "match/camera/CameraBehaviour.h"
#include "match/camera/CameraTypes.h"
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>
#include <vector>

class GameObject;
class MatchCamera;
class MatchCameraStaticPositions;

namespace render {
class Camera;
class SceneCamera;
}  // namespace render

class MatchCameraController : public Component {
public:
    enum class cornerDir { NE = 0, SE = 1, SW = 2, NW = 3 };
    enum class goalDir { E = 0, W = 1 };

    // The children of the interaction camera's rig.
    static constexpr int INTERACTION_HALF_WAY_CHILD_INDEX = 1;
    static constexpr int INTERACTION_FINAL_THIRD_CHILD_INDEX = 2;
    static constexpr int INTERACTION_PEN_AREA_CHILD_INDEX = 3;
    static constexpr int INTERACTION_SHOOTING_CHILD_INDEX = 4;
    static constexpr int INTERACTION_WIDE_CHILD_INDEX = 5;
    static constexpr int INTERACTION_FOLLOW_CLOSE_CHILD_INDEX = 6;
    static constexpr int INTERACTION_FOLLOW_FAR_CHILD_INDEX = 7;
    static constexpr int INTERACTION_OPPOSITION_CLOSE_CHILD_INDEX = 8;
    static constexpr int INTERACTION_OPPOSITION_FAR_CHILD_INDEX = 9;
    static constexpr int INTERACTION_SPLINE_INDEX = 10;

    // The camera of each type, in type order, as the scene assigns them.
    std::array<Handle<MatchCamera>, CAMERA_TYPE_COUNT> cameraFields;
    // The cameras woken for the match; cameras[t] is the camera of type t.
    std::vector<Handle<MatchCamera>> cameras;

    // The cameras of the effects, the overlay canvas and the 3D interface.
    Handle<GameObject> VFXCamera;
    Handle<render::SceneCamera> overlayCamera, UI3DCamera;

    Handle<MatchCamera> currentCam, debugCam;
    CameraTypes currentCamType = CameraTypes::CUSTOM_CAM;
    CameraTypes debugCamType = CameraTypes::CUSTOM_CAM;
    bool isInDebugCamMode = false;
    int currentDebugCam = 0;
    cornerDir corner = cornerDir::NE;
    goalDir goal = goalDir::E;
    // Edited by the developer match panel; the cameras do not read them.
    ME::Ref<ME::v3d> debugCamPosition = ME::makeRef<ME::v3d>(0.0f, 0.0f, 0.0f);
    float debugCamRotation = 0.0f;
    bool inEditorMode = false;
    bool matchQuitting = false;
    Handle<MatchCameraStaticPositions> cameraStaticPositions;
    // The last request taken.
    CameraBehaviour lastBehaviour = CameraBehaviour::STATIC;
    CameraTypes lastCamView = CameraTypes::TV_CAM;

    // The live controller, or null.
    static MatchCameraController* instance() { return instance_.get(); }
    static void ClearInstance() { instance_ = nullptr; }

    // The platform camera of the current camera, or null.
    render::Camera* ActiveCamera() const;
    // Once per match; the mode has no effect. Leaves MULTIPLAYER_INTRO current.
    void AwakenCameras(int camMode);
    bool awake() const { return awake_; }
    MatchCamera* GetCameraFromType(CameraTypes camType) const;
    void SwitchToCamera(CameraTypes camView, bool isDebugCam);
    // Switches and hands over the behaviour, only when the type, the
    // behaviour or the target differs from the last request.
    void SetCameraBehaviour(CameraTypes camView, CameraBehaviour behaviour, Transform* newTarget, bool snapTo);
    void SetTVCameraBehaviour(CameraBehaviour behaviour, Transform* newTarget, bool snapTo);
    void EnableCurrentCam(bool enable);
    void SignalMatchQuitting();
    void NextDebugCamera();
    render::Camera* getDebugCam() const;

    // Field-of-view conversions in degrees.
    static float GetHorizontalFOV(float verticalFOV, float aspectRatio);
    static float GetVertivalFOV(float HorizontalFOV, float aspectRatio);

    // Set-piece anchors below "CameraPositions"; null where the rig has none.
    Transform* WorkOutCornerCam(const ME::v3d& pitchPos);
    Transform* GetCornerCamTransform(cornerDir dir) const;
    Transform* WorkOutPenCam(const ME::v3d& pitchPos, bool yourTeamTaking);
    Transform* GetPenCamTransform(goalDir dir, bool yourTeamTaking) const;
    Transform* WorkOutGKCam(const ME::v3d& pitchPos, bool yourTeamTaking);
    Transform* GetGKTakerTransform(cornerDir dir) const;
    Transform* GetGKWatcherTransform(goalDir dir) const;
    Transform* SetupFKCamPosition(Transform* fkPosition, Transform* fkTarget, bool yourTeamTaking);
    Transform* GetShotCamGimbal(const ME::v3d& goalPos);
    Transform* GetShotTransform(goalDir dir) const;
    Transform* SetupThrowCamPosition(const ME::v3d& throwPosition);
    void SetCameraGimbal(Transform* gimbalObject);

    static const char* Name(cornerDir dir);
    static const char* Name(goalDir dir);

    ~MatchCameraController() override;

protected:
    void Awake() override;

private:
    Transform* anchor(const std::string& path) const;

    bool awake_ = false;
    static inline Handle<MatchCameraController> instance_;
};

#pragma once
// One match camera of the 3D scene's rig: a scene component whose object
// holds a platform camera (or, instead, a virtual camera) somewhere below
// it. The camera controller holds one per camera type and gives the enabled
// one a behaviour and a target; in the late-update phase of every frame the
// enabled camera moves itself by that behaviour: it eases to a set-piece
// view, turns with a direction target, tracks the ball for replays with a
// zoom by distance, drifts with the panoramic target, or follows the
// broadcast camera's pose along a curved path (the interaction behaviour,
// which also blends the rig's authored view nodes by how far up the pitch
// play is, and widens the view near and beyond the pitch's edges).
//
// World x runs along the pitch, y up and z across. The platform camera's
// parent is the pivot that the TV and interaction steps turn; the rig's
// own children 1 to 9 are the interaction views and 10 the spline.
#include "app/util/BezierCurve.h"
#include "match/camera/CameraBehaviour.h"
#include "me/geometry/meConst.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CameraBrain;
class VirtualCamera;

namespace render {
class SceneCamera;
class Camera;
}  // namespace render

class MatchCamera : public Component {
public:
    enum class InteractionCameraMode { None = 0, Interacting = 1, Follow = 2, Opposition = 3, Corner = 4 };

    // Authored per camera (degrees): the yaw limits and the pitch angles.
    struct RotationLimits {
        float minHorizontalTilt = 0.0f, maxHorizontalTilt = 0.0f;
        float defaultVerticalTilt = 0.0f, minVerticalTilt = 0.0f, maxVerticalTilt = 0.0f;
    };
    // A camera placement worked out from the rig's view nodes.
    struct CameraOffsetData {
        Vector3 rootPosition, rootRotation;  // never filled
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0.0f;
    };

    // Smoothing factors (times the frame step give a smooth time or a blend).
    static constexpr float POSITION_SMOOTHING = 18.0f;
    static constexpr float TV_FOV_SMOOTHING = 50.0f;
    static constexpr float SET_PIECE_ROTATION_SMOOTHING = 30.0f;
    static constexpr float TV_ROTATION_SMOOTHING_LOW = 10.0f;
    static constexpr float TV_ROTATION_SMOOTHING_HIGH = 30.0f;
    static constexpr float PANORAMIC_SMOOTHING = 70.0f;
    static constexpr float EASE_IN_TIME = 2.0f;
    static constexpr float ONE_HUNDRED_AND_EIGHTY = 180.0f;
    static constexpr float MINUS_ONE_HUNDRED_AND_EIGHTY = -180.0f;
    static constexpr float THREE_HUNDRED_AND_SIXTY = 360.0f;

    CameraBehaviour behaviour = CameraBehaviour::STATIC;
    Handle<Transform> target, target2;
    Handle<Transform> gimbal, gimbalCameraTarget;

    Handle<render::SceneCamera> camera;
    Handle<VirtualCamera> vcamera;
    Handle<CameraBrain> brain;
    bool controlledByVirtualCamera = false;

    bool matchQuitting = false;
    // While set the per-frame step does nothing.
    void SetExternalControl(bool on) { externalControl_ = on; }
    const Vector3& StartingEuler() const { return startingEuler_; }

    float defaultFOV = 0.0f;
    float targetFOV = 22.0f;
    Vector3 defaultCameraPos;
    Quaternion defaultRotation, defaultCameraRotation;

    // Smoothing state.
    Vector3 smoothingVector;
    float smoothingTime = 0.0f;
    float smoothingFloat = 0.0f;
    float lastSmoothingMagnitude = 0.0f;
    Vector3 smoothingVectorRot;  // only ever zero
    Vector3 smoothingVectorZoom;
    float tiltSmoothing = 0.0f;
    float previousTilt = 0.0f;
    Vector3 smoothingVectorLocal;
    float cameraMaxSpeed = 5.0f;
    Vector3 viewportPoint;
    float easeInTime = 0.0f, easeInAmount = 0.0f;
    // Kept without effect on the picture.
    bool debugFollowBall = false;
    float debugBallDist = 15.0f;
    Vector3 lastFrameMousePos;

    // The match editor's sliders and their ranges.
    float editorFOV = 0.0f, editorZoom = 0.0f, editorTilt = 0.0f, editorRotation = 0.0f;
    float editorFOVChange = 15.0f, editorZoomChange = 25.0f, editorTiltChange = 30.0f;

    // Follow-and-zoom tuning and its outputs.
    float closeZoomFOV = 0.0f, farZoomFOV = 0.0f;
    float closeObjectDistance = 0.0f, farObjectDistance = 0.0f;
    float distanceToTarget = 0.0f, closenessFactor = 0.0f;

    Vector3 targetPos;
    Quaternion targetDir;
    RotationLimits limits;
    bool preventRotationDuringGoal = false;
    bool allowMovement = true;
    bool forceFollow = false, followYourTeam = false, followingPreviously = false, preserveStartPosition = false;

    InteractionCameraMode interactionMode = InteractionCameraMode::None;
    InteractionCameraMode prevInteractionMode = InteractionCameraMode::None;
    float interactionTransition = 1.0f;
    Vector3 transitionStartPosition;
    Quaternion transitionStartRotation;
    AnimationCurve transitionCurveIn, transitionCurveOut, transitionCurve;
    // The curve of the spline child (points in world space).
    BezierCurve spline;

    CameraOffsetData cameraOffsetData, followOffsetData;

    // The lens of the platform camera, else of the virtual camera; 0 and
    // dropped writes with neither. A virtual camera has no aspect of its own.
    float FOV() const;
    void SetFOV(float degrees);
    float NearClipPlane() const;
    void SetNearClipPlane(float value);
    float Aspect() const;
    // The platform camera (render camera) or null.
    render::Camera* PlatformCamera() const;
    // The transform that carries the platform camera (or the virtual one).
    Transform* CameraTransform() const;

    // Once per match: takes the camera, the default tilt and the starting angles.
    void SetupCamera();
    void AssignCamera();
    void SetEnabled(bool enabled);
    void SetBehaviour(Transform* camTarget, CameraBehaviour camBahaviour, bool snapTo);
    void SnapTo(Transform* obj, bool ignoreRotation = false);
    void SetGimbal(Transform* gimbalObject);
    void UpdateFollowAndZoomCamera(bool useSmoothing);
    const CameraOffsetData& GetInteractionOffsetData(const Vector3& targetPos, bool instant);
    const CameraOffsetData& GetFollowOffsetData(ME::TeamID controllingTeam, const Vector3& targetPos, int goalDir);
    const CameraOffsetData& GetOppositionOffsetData(ME::TeamID controllingTeam, const Vector3& targetPos,
                                                   int goalDir);

    // Geometry the behaviours do not call.
    static Vector3 LimitToPitch(const Vector3& v);
    static void ClampOneEighty(float& angle);
    // A view from the far side for the pass camera's interaction.
    static bool DoesPositionNeedToBeFlipped();
    static Vector3 GetFlippedCameraPosition();
    static Quaternion GetFlippedCameraRotation(const Quaternion& unflipped, const Quaternion& unchanged);

    // The frame step of the match scene: the platform's scaled frame time,
    // never below 0.0001 s (0.0001 while paused).
    static float FrameStep();

    // The per-frame step (the late-update phase runs it).
    void Step();

protected:
    void LateUpdate() override { Step(); }

private:
    void stepTV(float dt);
    void stepSetPiece(float dt);
    void stepEditor();
    void stepReplayFollowBall(float dt);
    void stepPanoramic(float dt);
    void stepInteraction(float dt);
    // Steps 2 and 3 of the interaction step: the views and the mode.
    // Returns the data used; sets a and b.
    const CameraOffsetData& interactionViews(bool instant, float dt, const Vector3& broadcastPos, float& a, float& b);
    void restartTransition();
    Transform* node(int index) const;
    void blendNodes(CameraOffsetData& out, int a, int b, float t) const;

    bool externalControl_ = false;
    Vector3 startingEuler_;
    float followYaw_ = 0.0f;
};

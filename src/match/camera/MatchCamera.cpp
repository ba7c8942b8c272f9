/*
 * Eases, turns and zooms the match view a little every frame, according to the behaviour and
 * target last set. SetupCamera has to find the camera first; SetBehaviour then stores the target
 * and may snap to it, and Step picks the matching step method and finally syncs the camera's pose.
 * Set pieces, replays and the panorama move the rig's own transform, TV turns the pivot above the
 * camera, and the interaction step places the camera itself in world space. The smoothing
 * velocities are members shared between behaviours and carried from frame to frame, so a snap has
 * to clear them. Targets and view nodes also carry lens and distance values in their local scale.
 */
#include "match/camera/MatchCamera.h"

#include "match/camera/MatchCamera2.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraScene.h"
#include "match/camera/PassCamera.h"
#include "match/camera/SwipeCameraInput.h"
#include "me/flow/cMatch.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionPause.h"
#include "platform/SmoothDamp.h"
#include "platform/Time.h"
#include "platform/anim/CameraBrain.h"
#include "platform/anim/VirtualCamera.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees per radian.
constexpr float DEG = 57.29578f;
constexpr float NO_LIMIT = SmoothDamp::kNoSpeedLimit;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// Below lo gives lo, else above hi gives hi (also when lo > hi).
float ClampRange(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// The share t is held to 0..1, so a large frame step ends at b instead of overshooting it.
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// The result counts on from a and is not wrapped back to a fixed range.
float LerpAngle(float a, float b, float t) { return a + SmoothDamp::DeltaAngle(a, b) * Clamp01(t); }
Quaternion QLerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); }
// The angle between two vectors in degrees (0 for a zero vector).
float VectorAngle(const Vector3& a, const Vector3& b) {
    const float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // Guards the division when either vector has no length.
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN; the
    // clamp prevents that.
    return std::acos(std::clamp(Vector3::Dot(a, b) / d, -1.0f, 1.0f)) * DEG;
}

}  // namespace

// The floor keeps the smooth times and blend shares built from this step above zero. A behaviour
// that must stand still while paused therefore needs its own test, as in stepTV and stepPanoramic.
float MatchCamera::FrameStep() { return std::max(Time::deltaTime(), 0.0001f); }

render::Camera* MatchCamera::PlatformCamera() const { return camera ? &camera->camera : nullptr; }

// The platform camera takes precedence over the virtual one. The result is null when there is
// neither, so callers test it before use.
Transform* MatchCamera::CameraTransform() const {
    if (camera) return camera->transform();
    if (vcamera) return vcamera->transform();
    return nullptr;
}

float MatchCamera::FOV() const {
    if (camera) return camera->camera.fieldOfView;
    if (vcamera) return vcamera->fieldOfView;
    return 0.0f;
}

void MatchCamera::SetFOV(float degrees) {
    if (camera) camera->camera.fieldOfView = degrees;
    else if (vcamera) vcamera->fieldOfView = degrees;
}

float MatchCamera::NearClipPlane() const {
    if (camera) return camera->camera.nearClipPlane;
    if (vcamera) return vcamera->nearClipPlane;
    return 0.0f;
}

void MatchCamera::SetNearClipPlane(float value) {
    if (camera) camera->camera.nearClipPlane = value;
    else if (vcamera) vcamera->nearClipPlane = value;
}

float MatchCamera::Aspect() const { return camera ? camera->camera.aspect() : 0.0f; }

void MatchCamera::SetupCamera() {
    AssignCamera();
    // Seeds the tilt smoothing of UpdateFollowAndZoomCamera, so its first smoothed frame starts
    // from the default tilt.
    previousTilt = limits.defaultVerticalTilt;
    startingEuler_ = transform()->localEulerAngles();
}

// Searches just while no platform camera is held, and looks for a virtual camera only if that
// search fails. The defaults below are taken again on every call, so they describe the pose and
// lens at the latest call.
void MatchCamera::AssignCamera() {
    if (!camera) {
        camera = gameObject()->GetComponentInChildren<render::SceneCamera>(true);
        if (!camera && !vcamera) vcamera = gameObject()->GetComponentInChildren<VirtualCamera>(true);
    }
    Transform* cam = CameraTransform();
    if (!cam) return;
    defaultCameraPos = cam->localPosition();
    defaultRotation = transform()->rotation();
    defaultCameraRotation = cam->rotation();
    // targetFOV is reset as well, so a lens chosen by SetBehaviour is lost if the camera is
    // enabled or disabled afterwards.
    defaultFOV = targetFOV = FOV();
}

// Disabling retakes the defaults too, since AssignCamera runs in both cases. Under virtual control
// the camera, virtual camera and brain switch together; otherwise a single one switches, the
// platform camera first.
void MatchCamera::SetEnabled(bool enabled) {
    AssignCamera();
    if (controlledByVirtualCamera) {
        if (camera) camera->SetEnabled(enabled);
        if (vcamera) vcamera->SetEnabled(enabled);
        if (brain) brain->SetEnabled(enabled);
    } else if (camera) {
        camera->SetEnabled(enabled);
    } else if (vcamera) {
        vcamera->SetEnabled(enabled);
    }
}

void MatchCamera::SnapTo(Transform* obj, bool /*ignoreRotation*/) {
    if (!obj) return;
    transform()->SetPosition(obj->position());
    // Clears the velocity left from the previous target; otherwise the next smoothed step would
    // drift off the snapped position.
    smoothingVector = Vector3::zero();
    transform()->SetRotation(obj->rotation());
}

void MatchCamera::SetGimbal(Transform* gimbalObject) {
    gimbal = gimbalObject;
    gimbalCameraTarget = gimbalObject ? gimbalObject->GetChild(0) : nullptr;
}

Transform* MatchCamera::node(int index) const { return transform()->GetChild(index); }

// Reads the nodes' world poses, so the rig must already stand in its place for this frame. A
// node's x scale holds its field of view in degrees. If either node is missing, out keeps its
// former values.
void MatchCamera::blendNodes(CameraOffsetData& out, int a, int b, float t) const {
    Transform* na = node(a);
    Transform* nb = node(b);
    if (!na || !nb) return;
    out.position = Vector3::Lerp(na->position(), nb->position(), t);
    out.rotation = QLerp(na->rotation(), nb->rotation(), t);
    out.fieldOfView = Lerp(na->localScale().x, nb->localScale().x, t);
}

Vector3 MatchCamera::LimitToPitch(const Vector3& v) {
    return {std::clamp(v.x, -39.0f, 39.0f), v.y, std::clamp(v.z, -52.0f, 52.0f)};
}

// Wraps by whole turns: 350 becomes -10 and -190 becomes 170, while 180 and -180 both stay as they
// are.
void MatchCamera::ClampOneEighty(float& angle) {
    while (angle > ONE_HUNDRED_AND_EIGHTY) angle -= THREE_HUNDRED_AND_SIXTY;
    while (angle < MINUS_ONE_HUNDRED_AND_EIGHTY) angle += THREE_HUNDRED_AND_SIXTY;
}

// ---- the far side ----

namespace {

// Whether the swipe input's pause is the pass camera's (both none counts too).
bool SamePause() { return SwipeCameraInput::Instance().currentInteraction() == PassCamera::Instance()->currentInteraction; }

// The pass camera's aim favours the mirrored opposition goal over the real one.
bool FacesMirroredGoal() {
    const PassCamera& pass = *PassCamera::Instance();
    // The halfway line is x = 0, so negating x gives the same spot at the other end.
    const Vector3 g = pass.targetGoal, f = pass.focalPoint, mirrored{-g.x, g.y, g.z};
    // The goal vectors are not normalised, so of two goals at the same acute angle to the aim the
    // farther one scores higher.
    return Vector3::Dot(pass.interactionDirection, mirrored - f) > Vector3::Dot(pass.interactionDirection, g - f);
}

}  // namespace

bool MatchCamera::DoesPositionNeedToBeFlipped() {
    if (!SamePause()) return false;
    MatchCameraScene* scene = MatchCameraScene::Current();
    Transform* ball = scene ? scene->Ball() : nullptr;
    // Without a scene or a ball, x counts as 0, which passes the midfield test below.
    const float x = ball ? ball->position().x : 0.0f;
    // Near either end, more than 40 from the halfway line, the view is not flipped.
    if (x < -40.0f || x > 40.0f) return false;
    return FacesMirroredGoal();
}

Vector3 MatchCamera::GetFlippedCameraPosition() {
    const PassCamera& pass = *PassCamera::Instance();
    Vector3 point;
    if (SwipeCameraInput::Instance().currentInteraction() && SamePause()) {
        const Vector3 g = pass.targetGoal, f = pass.focalPoint, mirrored{-g.x, g.y, g.z};
        const Vector3 n = pass.interactionDirection.normalized();
        const Vector3 m = (mirrored - f).normalized();
        const Vector3 q = (g - f).normalized();
        const float nm = Vector3::Dot(n, m);
        // The mirrored goal is used if the aim lies closer to it than to the real goal and within
        // about 53 degrees of it (cosine 0.6). The point is then 40 from the focal point towards
        // that goal; otherwise it is 30 along the aim. Both are raised by 15.
        point = nm > Vector3::Dot(n, q) && nm > 0.6f ? f + m * 40.0f + Vector3(0, 15, 0) : f + n * 30.0f + Vector3(0, 15, 0);
    }
    return LimitToPitch(point);
}

// Three outcomes: with a different pause the caller gets unflipped back, with the aim nearer the
// real goal it gets unchanged, and otherwise a new rotation is built.
Quaternion MatchCamera::GetFlippedCameraRotation(const Quaternion& unflipped, const Quaternion& unchanged) {
    if (!SamePause()) return unflipped;
    if (!FacesMirroredGoal()) return unchanged;
    const PassCamera& pass = *PassCamera::Instance();
    // Looks from the flipped position at a point 7 ahead of the focal point along the aim, not at
    // the focal point itself.
    const Vector3 aim = pass.focalPoint + pass.interactionDirection.normalized() * 7.0f;
    return Quaternion::LookRotation(aim - GetFlippedCameraPosition(), Vector3::up());
}

// ---- behaviours ----

void MatchCamera::SetBehaviour(Transform* camTarget, CameraBehaviour camBahaviour, bool snapTo) {
    // Behaviour and target are stored even if the target is null, which is why the step methods
    // test target again.
    behaviour = camBahaviour;
    target = camTarget;
    if (gimbal && camTarget) gimbal->SetPosition(camTarget->position());
    if (camTarget) {
        const float scaleX = camTarget->localScale().x;
        // The target's x scale doubles as its lens angle. A scale of 22 means 22 degrees, while an
        // ordinary scale of 1 is not above 2 and falls back to the default lens.
        targetFOV = scaleX > 2.0f ? scaleX : defaultFOV;
        if (snapTo) {
            SnapTo(camTarget);
            SetFOV(targetFOV);
            // The lens and zoom velocities belong to the old view and would pull the snapped one
            // away on the next frame.
            smoothingFloat = 0.0f;
            smoothingVectorZoom = Vector3::zero();
            // TV turns the pivot rather than the rig, so snapping the rig alone would leave the
            // old pivot angle to be eased out.
            if (behaviour == CameraBehaviour::TV) {
                smoothingVectorRot = Vector3::zero();
                if (Transform* cam = CameraTransform(); cam && cam->parent())
                    cam->parent()->SetEulerAngles(camTarget->eulerAngles());
            }
        }
        // Runs after the snap because it measures from the rig's position. Using the rig's own
        // height for the aim keeps the view level.
        if (behaviour == CameraBehaviour::REPLAY_FOLLOW_BALL && target2) {
            if (Transform* first = transform()->GetChild(0)) {
                Vector3 aim = target2->position();
                aim.y = transform()->position().y;
                first->SetRotation(Quaternion::LookRotation(aim - transform()->position(), Vector3::up()));
            }
        }
        // The instant call works out the view without starting a transition. The blend shares a
        // and b are not needed here, as the pivot and lens take the result at once.
        if (behaviour == CameraBehaviour::INTERACTION) {
            float a = 0.0f, b = 0.0f;
            const CameraOffsetData& data =
                interactionViews(true, FrameStep(), camTarget->position(), a, b);
            if (Transform* cam = CameraTransform(); cam && cam->parent())
                cam->parent()->SetPositionAndRotation(data.position, data.rotation);
            SetFOV(data.fieldOfView);
        }
    }
    // Zoom and tilt jump to their values here, so the first frame needs no easing; the yaw still
    // turns by its usual share.
    if (behaviour == CameraBehaviour::REPLAY_FOLLOW_AND_ZOOM && target) UpdateFollowAndZoomCamera(false);
}

void MatchCamera::Step() {
    // A rig that has just a virtual camera is not stepped.
    if (externalControl_ || !camera || !camera->isActiveAndEnabled()) return;
    // Runs from 0 to 1 over the two seconds of EASE_IN_TIME, read before the time advances and so
    // one frame behind it.
    easeInAmount = easeInTime * 0.5f;
    const float dt = FrameStep();
    switch (behaviour) {
        case CameraBehaviour::TV: stepTV(dt); break;
        case CameraBehaviour::CORNER:
        case CameraBehaviour::GOAL_KICK:
        case CameraBehaviour::FREE_KICK:
        case CameraBehaviour::PENALTY:
        case CameraBehaviour::THROW_IN: stepSetPiece(dt); break;
        case CameraBehaviour::EDITOR: stepEditor(); break;
        case CameraBehaviour::REPLAY_FOLLOW_BALL: stepReplayFollowBall(dt); break;
        case CameraBehaviour::REPLAY_FOLLOW_AND_ZOOM:
            if (target) UpdateFollowAndZoomCamera(true);
            break;
        case CameraBehaviour::PANORAMIC: stepPanoramic(dt); break;
        case CameraBehaviour::INTERACTION:
            if (target) stepInteraction(dt);
            break;
        default: break;
    }
    // Uses the raw frame time, not the floored step, so easing in does not advance while paused.
    easeInTime = std::min(easeInTime + Time::deltaTime(), EASE_IN_TIME);
    camera->SyncPose();
}

void MatchCamera::stepTV(float dt) {
    MatchCameraScene* scene = MatchCameraScene::Current();
    // The floored step of a paused frame, 0.0001, fails this test, so the TV view holds still
    // then, as it does while tactics are open.
    if (!target || dt <= 0.001f || (scene && scene->TacticsOpen())) return;
    Transform* cam = CameraTransform();
    Transform* pivot = cam ? cam->parent() : nullptr;
    if (!pivot) return;
    Quaternion q = pivot->rotation();
    const Quaternion t = target->rotation();
    const float m = smoothingVectorRot.magnitude();
    const float d = std::fabs(lastSmoothingMagnitude - m);
    lastSmoothingMagnitude = m;
    // A steady magnitude gives the longest smooth time: d = 0 gives 40 * dt, d = 5 gives 25 * dt,
    // and from d = 10 on it is 10 * dt.
    const float s = d < 10.0f ? ((1.0f - d / 10.0f) * TV_ROTATION_SMOOTHING_HIGH + TV_ROTATION_SMOOTHING_LOW) * dt
                              : TV_ROTATION_SMOOTHING_LOW * dt;
    if (!(q == t)) {
        // A quaternion and its negative are the same rotation, hence the absolute value. The cap
        // at 1 keeps acos in its range.
        const float angle = 2.0f * std::acos(std::min(std::fabs(Quaternion::Dot(q, t)), 1.0f)) * DEG;
        if (angle > 0.0f) {
            // The remaining angle is damped towards 0, then the turn is made by the share covered:
            // 10 degrees shrinking to 8 gives a blend of 0.2. cameraMaxSpeed limits the turn in
            // degrees per second.
            const float r = SmoothDamp::Float(angle, 0.0f, smoothingTime, s, cameraMaxSpeed, dt);
            q = QLerp(q, t, 1.0f - r / angle);
        }
    }
    pivot->SetRotation(q);
    // The target's x scale is read directly as the lens, without the fallback used in
    // SetBehaviour; its z scale is the camera's local z offset from the pivot.
    SetFOV(SmoothDamp::Float(FOV(), target->localScale().x, smoothingFloat, TV_FOV_SMOOTHING * dt, NO_LIMIT, dt));
    cam->SetLocalPosition(SmoothDamp::Vector(cam->localPosition(), {0.0f, 0.0f, target->localScale().z},
                                             smoothingVectorZoom, TV_FOV_SMOOTHING * dt, NO_LIMIT, dt));
}

void MatchCamera::stepSetPiece(float dt) {
    if (!target) return;
    Transform* self = transform();
    self->SetPosition(
        SmoothDamp::Vector(self->position(), target->position(), smoothingVector, POSITION_SMOOTHING * dt, NO_LIMIT, dt));
    self->SetRotation(QLerp(self->rotation(), target->rotation(), SET_PIECE_ROTATION_SMOOTHING * dt));
    SetFOV(SmoothDamp::Float(FOV(), targetFOV, smoothingFloat, POSITION_SMOOTHING * dt, NO_LIMIT, dt));
}

// Applies the sliders directly, without smoothing, as offsets from the defaults. editorRotation is
// used as degrees, whereas the other sliders are multiplied by their ranges.
void MatchCamera::stepEditor() {
    if (target) transform()->SetPosition(target->position());
    SetFOV(defaultFOV + editorFOVChange * editorFOV);
    if (Transform* cam = CameraTransform()) cam->SetLocalPosition({0.0f, 0.0f, editorZoomChange * editorZoom});
    // The near plane moves in as the zoom grows: 20 at zoom 0, 5 at 0.5, and held at 1 from about
    // 0.63.
    SetNearClipPlane(std::max(20.0f - 30.0f * editorZoom, 1.0f));
    transform()->SetLocalEulerAngles({editorTiltChange * editorTilt, editorRotation, 0.0f});
}

void MatchCamera::stepReplayFollowBall(float dt) {
    if (!target) return;
    Transform* self = transform();
    self->SetPosition(target->position());
    // Once the target is 52 or more from the halfway line, the last direction is kept, so the view
    // does not swing round there.
    if (std::fabs(target->position().x) < 52.0f && target2) {
        targetPos = target2->position();
        targetPos.y = self->position().y;
        targetDir = Quaternion::LookRotation(targetPos - self->position(), Vector3::up());
    }
    Transform* first = self->GetChild(0);
    if (!first) return;
    // The blend share is dt itself, so the turn is slow: about a sixtieth of the remaining angle
    // per frame at 60 frames a second.
    first->SetRotation(QLerp(first->rotation(), targetDir, dt));
    // The first child turns level and its own child tilts to the target, which keeps the two
    // movements apart.
    if (Transform* looking = first->GetChild(0)) looking->LookAt(target->position(), Vector3::up());
}

void MatchCamera::stepPanoramic(float dt) {
    // FrameStep stays above zero at time scale 0, so without this test the view would creep during
    // a pause.
    if (!target || Time::timeScale() <= 0.0f) return;
    transform()->SetPosition(SmoothDamp::Vector(transform()->position(), target->position(), smoothingVector,
                                                PANORAMIC_SMOOTHING * dt, NO_LIMIT, dt));
}

void MatchCamera::UpdateFollowAndZoomCamera(bool useSmoothing) {
    if (!target) return;
    const float dt = FrameStep();
    const Vector3 goal = target->position();
    // Measured from the rig, not from the camera below it.
    distanceToTarget = Vector3::Distance(transform()->position(), goal);
    closenessFactor = 0.0f;
    if (distanceToTarget <= closeObjectDistance) {
        targetFOV = closeZoomFOV;
    } else if (distanceToTarget < farObjectDistance) {
        // The two tests above ensure far exceeds close here, so the divisor is positive. With
        // distances 10 and 50 and lenses 40 and 20, a target at 20 gives f = 0.25 and a lens of
        // 35.
        const float f = (distanceToTarget - closeObjectDistance) / (farObjectDistance - closeObjectDistance);
        closenessFactor = f;
        targetFOV = closeZoomFOV + f * (farZoomFOV - closeZoomFOV);
    } else {
        closenessFactor = 1.0f;
        targetFOV = farZoomFOV;
    }
    SetFOV(useSmoothing ? SmoothDamp::Float(FOV(), targetFOV, smoothingFloat, 20.0f * dt, NO_LIMIT, dt) : targetFOV);
    Transform* cam = CameraTransform();
    if (!cam) return;
    MatchCameraScene* scene = MatchCameraScene::Current();
    // With the flag set and the target at or beyond x = 52 either way, the yaw stays at
    // followYaw_, so the view does not whip round at a goal.
    if (!(preventRotationDuringGoal && std::fabs(goal.x) >= 52.0f)) {
        // Aiming at the camera's own height gives a level turn, from which just the yaw is used.
        const Vector3 aim{goal.x, cam->position().y, goal.z};
        cam->SetRotation(QLerp(cam->rotation(), Quaternion::LookRotation(aim - cam->position(), Vector3::up()), 2.0f * dt));
        float yaw = cam->localEulerAngles().y;
        // Euler angles may come back as 350 where the limits say -10, so yaw and limits are
        // brought into one range before comparing. The limits are rewritten in place.
        ClampOneEighty(yaw);
        ClampOneEighty(limits.minHorizontalTilt);
        ClampOneEighty(limits.maxHorizontalTilt);
        const bool positiveEnd = scene && scene->Frame().replayGoalLocation;
        // The authored limits fit one end and are mirrored for the other: 20 to 60 becomes -60 to
        // -20.
        yaw = positiveEnd ? ClampRange(yaw, limits.minHorizontalTilt, limits.maxHorizontalTilt)
                          : ClampRange(yaw, -limits.maxHorizontalTilt, -limits.minHorizontalTilt);
        followYaw_ = yaw;
    }
    // The default tilt is set before the target is projected, so the screen height below does not
    // depend on last frame's tilt.
    cam->SetLocalEulerAngles({limits.defaultVerticalTilt, followYaw_, 0.0f});
    camera->SyncPose();
    viewportPoint = camera->camera.WorldToViewportPoint(goal);
    viewportPoint.y = Clamp01(viewportPoint.y);
    float tilt = limits.defaultVerticalTilt;
    // A target between 0.4 and 0.6 of the screen height keeps the default tilt. At 0.2 the tilt is
    // halfway to its maximum, at 0.8 halfway to its minimum.
    if (viewportPoint.y < 0.4f)
        tilt = Lerp(limits.defaultVerticalTilt, limits.maxVerticalTilt, (0.4f - viewportPoint.y) / 0.4f);
    else if (viewportPoint.y > 0.6f)
        tilt = Lerp(limits.defaultVerticalTilt, limits.minVerticalTilt, (viewportPoint.y - 0.6f) / 0.4f);
    // Starts from the stored tilt, because the camera's own was just reset to the default.
    if (useSmoothing) tilt = SmoothDamp::Float(previousTilt, tilt, tiltSmoothing, 20.0f * dt, NO_LIMIT, dt);
    previousTilt = tilt;
    cam->SetLocalEulerAngles({tilt, cam->localEulerAngles().y, 0.0f});
}

// ---- the interaction camera ----

void MatchCamera::restartTransition() {
    // The start pose is kept in world space, so it holds while the rig and pivot move during the
    // transition.
    Transform* cam = CameraTransform();
    interactionTransition = 0.0f;
    transitionStartPosition = cam ? cam->position() : Vector3();
    transitionStartRotation = cam ? cam->rotation() : Quaternion();
}

// Chooses between open play and a pause, places the rig for that view and reports the shares for
// path (a) and lens (b). stepInteraction ignores the returned data but relies on these side
// effects and on the mode set here.
const MatchCamera::CameraOffsetData& MatchCamera::interactionViews(bool instant, float dt, const Vector3& broadcastPos,
                                                                   float& a, float& b) {
    MatchCameraScene* scene = MatchCameraScene::Current();
    const ME::TeamID user = scene ? scene->UserTeam() : ME::TeamID::HOME;
    const ME::PresentationFrame frame = scene ? scene->Frame() : ME::PresentationFrame{};
    SwipeCameraInput& swipe = SwipeCameraInput::Instance();
    MatchCamera2* broadcast = MatchCamera2::Instance();
    targetPos = broadcastPos;
    if (!swipe.currentInteraction() && allowMovement) {
        const int goalDir = MatchCameraScene::GoalDirection(frame, user);
        const bool following = MatchCameraScene::TeamInPlay(frame) == user;
        if (following) GetFollowOffsetData(user, targetPos, goalDir);
        else GetOppositionOffsetData(user, targetPos, goalDir);
        interactionMode = following ? InteractionCameraMode::Follow : InteractionCameraMode::Opposition;
        a = b = dt / 0.33f;
        // Just the change out of Interacting starts a transition; swapping between Follow and
        // Opposition does not.
        if (!instant && prevInteractionMode == InteractionCameraMode::Interacting) restartTransition();
        return followOffsetData;
    }
    const ME::InteractionPause* pause = swipe.currentInteraction();
    // A pause without a position, or a camera that may not move, falls back to the target's point
    // on the ground.
    if (allowMovement && pause && pause->position) {
        targetPos = MatchCameraScene::PitchToWorld(pause->position->vx, pause->position->vy);
    } else {
        const Vector3 t = target ? target->position() : Vector3();
        targetPos = {t.x, 0.0f, t.z};
    }
    targetPos.x = std::clamp(targetPos.x, -52.0f, 52.0f);
    targetPos.z = std::clamp(targetPos.z, -39.0f, 39.0f);
    GetInteractionOffsetData(targetPos, instant);
    interactionMode = InteractionCameraMode::Interacting;
    b = broadcast->snapRotationAndPosition ? 1.0f : 4.0f * dt;
    // A drag puts the camera at the end of its path at once, while the lens still eases by 4 * dt.
    a = (broadcast->snapRotationAndPosition || swipe.cameraDrag()) ? 1.0f : 2.0f * dt;
    if (!instant && prevInteractionMode != InteractionCameraMode::Interacting) restartTransition();
    return cameraOffsetData;
}

void MatchCamera::stepInteraction(float dt) {
    Transform* cam = CameraTransform();
    if (!cam) return;
    MatchCamera2* broadcast = MatchCamera2::Instance();
    MatchCameraScene* scene = MatchCameraScene::Current();
    const ME::TeamID user = scene ? scene->UserTeam() : ME::TeamID::HOME;
    const ME::PresentationFrame frame = scene ? scene->Frame() : ME::PresentationFrame{};
    // Pose and lens are read first, because interactionViews moves the rig and the camera is
    // carried along with it.
    const Vector3 p = cam->position();
    const Quaternion q = cam->rotation();
    const float v = FOV();
    float a = 0.0f, b = 0.0f;
    interactionViews(false, dt, broadcast->transform()->position(), a, b);
    // The pivot takes the broadcast camera's pose.
    const Vector3 c = broadcast->transform()->position();
    const Quaternion r = broadcast->transform()->rotation();
    if (Transform* pivot = cam->parent()) pivot->SetPositionAndRotation(c, r);
    Vector3 s = p;
    // During a transition the path starts from the fixed start position and a is the curve's value
    // at the elapsed share, in 0.75 s going in and 1.5 s coming out. Afterwards it starts from the
    // current position, and a is a small share per frame.
    if (interactionTransition < 1.0f) {
        s = transitionStartPosition;
        const bool in = interactionMode == InteractionCameraMode::Interacting;
        interactionTransition += dt / (in ? 0.75f : 1.5f);
        a = (in ? transitionCurveIn : transitionCurveOut).Evaluate(interactionTransition);
    }
    // How far the path bends: a third of the angle between the view and the way from S to C.
    const Vector3 f = r * Vector3::forward();
    // The signed angle on the ground plane: with the view along +z and the way along +x it is -90,
    // and the bend g is then -30.
    const float e = std::atan2((c.z - s.z) * f.x - (c.x - s.x) * f.z, (c.z - s.z) * f.z + (c.x - s.x) * f.x) * DEG;
    float g = e / 3.0f;
    if (interactionMode != InteractionCameraMode::Interacting) {
        const Vector3 attack = Vector3::right() * static_cast<float>(MatchCameraScene::GoalDirection(frame, user));
        // In open play, a view facing away from the user's attacking direction bends the path to
        // the other side.
        if (VectorAngle(attack, {f.x, 0.0f, f.z}) > 90.0f) g = -g;
    }
    // The control points lie further out as the bend grows: g = 30 gives a third of the distance,
    // and zero or negative g gives a quarter.
    const float k = (s - c).magnitude() * Lerp(0.25f, 0.5f, g / 90.0f);
    // The two ends are swung by opposite angles, but their base directions are also opposite, so
    // both control points fall on the same side and the path is a single arc.
    spline.points = {s, s + (Quaternion::AngleAxis(-g, Vector3::up()) * (c - s)).normalized() * k,
                     c + (Quaternion::AngleAxis(g, Vector3::up()) * (s - c)).normalized() * k, c};
    // A one-time request, cleared after interactionViews has read it. It also overrides the
    // transition curve, so the camera lands on the broadcast pose this frame.
    if (broadcast->snapRotationAndPosition) {
        broadcast->snapRotationAndPosition = false;
        a = b = 1.0f;
    }
    cam->SetPosition(spline.GetPoint(a, true));
    cam->SetRotation(QLerp(q, r, a));
    SetFOV(Lerp(v, 60.0f, b));
    // Stored last, so the next frame's interactionViews can detect a change of mode.
    prevInteractionMode = interactionMode;
}

const MatchCamera::CameraOffsetData& MatchCamera::GetInteractionOffsetData(const Vector3& position, bool /*instant*/) {
    MatchCameraScene* scene = MatchCameraScene::Current();
    // Without a scene or an active side, the previous placement is returned unchanged.
    if (!scene) return cameraOffsetData;
    const std::optional<ME::TeamID> side = scene->ActiveInteractionSide();
    if (!side) return cameraOffsetData;
    const ME::PresentationFrame frame = scene->Frame();
    // The sign turns x into progress along the side's own direction, so one set of nodes and bands
    // serves both ends.
    const float x = static_cast<float>(MatchCameraScene::GoalDirection(frame, *side)) * position.x;
    int nodeA = MatchCameraController::INTERACTION_HALF_WAY_CHILD_INDEX;
    int nodeB = MatchCameraController::INTERACTION_FINAL_THIRD_CHILD_INDEX;
    float lo = 0.0f, hi = 17.333332f;
    if (x > 35.5f) {
        nodeA = MatchCameraController::INTERACTION_PEN_AREA_CHILD_INDEX;
        nodeB = MatchCameraController::INTERACTION_SHOOTING_CHILD_INDEX;
        lo = 35.5f;
        hi = 46.5f;
    } else if (x > 17.333332f) {
        nodeA = MatchCameraController::INTERACTION_FINAL_THIRD_CHILD_INDEX;
        nodeB = MatchCameraController::INTERACTION_PEN_AREA_CHILD_INDEX;
        lo = 17.333332f;
        hi = 35.5f;
    }
    // The share of the way through the band: x = 41 in the last band gives 5.5 / 11 = 0.5.
    // Negative x gives 0.
    const float t = Clamp01(1.0f - (hi - x) / (hi - lo));
    Vector3 point = position;
    // Within 1 of the centre spot the rig moves halfway to the second node, and the pair is
    // swapped. As t is near 0 there, the view is close to the final-third node instead of the
    // halfway one.
    if (position.magnitude() < 1.0f) {
        if (Transform* nb = node(nodeB)) point = Vector3::Lerp(point, nb->position(), 0.5f);
        std::swap(nodeA, nodeB);
    }
    SwipeCameraInput& swipe = SwipeCameraInput::Instance();
    float orbit = swipe.OrbitAngle();
    // A drag is eased from the rig's present yaw; without one the orbit angle is applied directly.
    if (swipe.cameraDrag()) orbit = LerpAngle(transform()->eulerAngles().y, orbit, 8.0f * FrameStep());
    // Must come before blendNodes, since the nodes are children and their world poses follow the
    // rig.
    transform()->SetPositionAndRotation(point, Quaternion::Euler(0.0f, orbit, 0.0f));
    blendNodes(cameraOffsetData, nodeA, nodeB, t);
    // Widening: from 5 m outside the lines, complete 20 m outside them.
    const Vector3 at = cameraOffsetData.position;
    if (std::fabs(at.x) > 52.0f || std::fabs(at.z) > 39.0f) {
        // The side further out decides: 12.5 beyond the end line gives (12.5 - 5) / 15 = 0.5.
        const float w = std::max(Clamp01((std::fabs(at.x) - 52.0f - 5.0f) / 15.0f),
                                 Clamp01((std::fabs(at.z) - 39.0f - 5.0f) / 15.0f));
        if (Transform* wide = node(MatchCameraController::INTERACTION_WIDE_CHILD_INDEX)) {
            cameraOffsetData.position = Vector3::Lerp(cameraOffsetData.position, wide->position(), w);
            cameraOffsetData.rotation = QLerp(cameraOffsetData.rotation, wide->rotation(), w);
            cameraOffsetData.fieldOfView = Lerp(cameraOffsetData.fieldOfView, wide->localScale().x, w);
        }
    }
    return cameraOffsetData;
}

const MatchCamera::CameraOffsetData& MatchCamera::GetFollowOffsetData(ME::TeamID controllingTeam,
                                                                      const Vector3& position, int goalDir) {
    MatchCameraScene* scene = MatchCameraScene::Current();
    const ME::PresentationFrame frame = scene ? scene->Frame() : ME::PresentationFrame{};
    const float g = static_cast<float>(MatchCameraScene::GoalDirection(frame, controllingTeam));
    // Blends from the close node at progress -10 to the far node at 32; at 11 it is halfway.
    const float t = Clamp01((32.0f - g * position.x) / -42.0f + 1.0f);
    const float x = std::clamp(position.x, -52.0f, 37.0f);
    const float zr = std::clamp(position.z / 34.0f, -1.0f, 1.0f);
    const float yawBase = goalDir > 0 ? 90.0f : 270.0f;
    // In the middle of the pitch the view looks straight along it. Towards the sides it turns to
    // the goal, by at most half of the difference, reached at z = 34 or -34.
    const float yaw = Lerp(yawBase, SwipeCameraInput::Instance().GetAngleToOpponentsGoal(controllingTeam), std::fabs(zr) * 0.5f);
    transform()->SetPositionAndRotation({x, 0.0f, zr * 29.0f}, Quaternion::Euler(0.0f, yaw, 0.0f));
    blendNodes(followOffsetData, MatchCameraController::INTERACTION_FOLLOW_CLOSE_CHILD_INDEX,
               MatchCameraController::INTERACTION_FOLLOW_FAR_CHILD_INDEX, t);
    return followOffsetData;
}

const MatchCamera::CameraOffsetData& MatchCamera::GetOppositionOffsetData(ME::TeamID controllingTeam,
                                                                          const Vector3& position, int goalDir) {
    MatchCameraScene* scene = MatchCameraScene::Current();
    const ME::PresentationFrame frame = scene ? scene->Frame() : ME::PresentationFrame{};
    const int g = MatchCameraScene::GoalDirection(frame, controllingTeam);
    const float d = Vector3::Distance(position, MatchCameraScene::EngineGoal(frame, g > 0 ? 0 : 1));
    // A distance of 16.5 or less gives the close node, 72 or more the far one, and 44.25 is
    // halfway.
    const float t = Clamp01((72.0f - d) / -55.5f + 1.0f);
    Transform* close = node(MatchCameraController::INTERACTION_OPPOSITION_CLOSE_CHILD_INDEX);
    Transform* far = node(MatchCameraController::INTERACTION_OPPOSITION_FAR_CHILD_INDEX);
    // These nodes keep the rig's distance from the halfway line in their y scale. If either is
    // missing, the rig stays at the centre.
    const float along = close && far ? Lerp(close->localScale().y, far->localScale().y, t) : 0.0f;
    // The rig remains on the pitch's long axis and follows the ball sideways by yaw alone.
    transform()->SetPositionAndRotation(
        {along * static_cast<float>(goalDir), 0.0f, 0.0f},
        Quaternion::Euler(0.0f, SwipeCameraInput::Instance().GetAngleToBallClamped(controllingTeam), 0.0f));
    blendNodes(followOffsetData, MatchCameraController::INTERACTION_OPPOSITION_CLOSE_CHILD_INDEX,
               MatchCameraController::INTERACTION_OPPOSITION_FAR_CHILD_INDEX, t);
    return followOffsetData;
}

/*
 * Keeps an aiming point in pitch metres and shows it as one of two child objects, the pitch marker
 * or the goal circle. ShowTarget sets the mode and start and activates the object; Update then
 * adds the joystick movement, SetTargetPosition applies the mode's limit and picks the child, and
 * MoveTarget converts the point to the scene.
 */
#include "match/markers/SetPieceTargetController.h"

#include "me/flow/SeController.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"

#include <cmath>

void SetPieceTargetController::Awake() {
    if (instance && instance != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    if (GameObject* holder = GameObject::Find("PitchHolder")) transform()->SetParent(holder->transform(), false);
    if (Transform* t = transform()->Find("PitchTarget")) pitchTarget = t->gameObject();
    if (Transform* t = transform()->Find("AimingCircle")) goalTarget = t->gameObject();
    if (GameObject* p = pitchTarget.get()) p->SetActive(true);
    if (GameObject* g = goalTarget.get()) g->SetActive(false);
    // The object stays inactive until ShowTarget activates it.
    gameObject()->SetActive(false);
}

void SetPieceTargetController::OnDestroy() {
    // A duplicate destroyed in Awake also ends here; the test keeps it from clearing the live
    // instance.
    if (instance == this) instance = nullptr;
}

void SetPieceTargetController::ShowTarget(const ME::v3d& pos, TargetMode mode) {
    currentTargetMode = mode;
    currentPosition = ME::v3d(pos.vx, pos.vy, pos.vz);
    vertical = std::fabs(currentPosition.vx) > pitchEdge;
    SetTargetPosition(currentPosition);
    gameObject()->SetActive(true);
}

void SetPieceTargetController::HideTarget() { gameObject()->SetActive(false); }

void SetPieceTargetController::Update() {
    vertical = std::fabs(currentPosition.vx) > pitchEdge;
    const Vector2 s = vertical ? verticalSensitivity : sensitivity;
    const float dt = Time::deltaTime();
    // On the goal, vx beyond the edge is shown as height, so a push along x raises or lowers the
    // circle. With dt 0.02 a full push moves 1 m on the pitch and 0.3 m on the goal.
    currentPosition.vx += currentJoystickDirection.x * s.x * dt;
    currentPosition.vy -= currentJoystickDirection.y * s.y * dt;
    SetTargetPosition(currentPosition);
}

// The limit is written back through the reference, so currentPosition cannot pile up distance
// beyond the line while the stick is held.
void SetPieceTargetController::SetTargetPosition(ME::v3d& position) {
    const float edge = position.vx > 0.0f ? pitchEdge : -pitchEdge;
    if (currentTargetMode == TargetMode::GOAL_ONLY && std::fabs(position.vx) < pitchEdge) {
        position.vx = edge;
        vertical = true;
    }
    if (currentTargetMode == TargetMode::PITCH_ONLY && std::fabs(position.vx) > pitchEdge) {
        position.vx = edge;
        vertical = false;
    }
    targetPosition = ME::v3d(position.vx, position.vy, position.vz);
    ME::v3d shown(position.vx, position.vy, position.vz);
    // The mode is tested too, because at exactly pitchEdge the clamp above does not fire and
    // vertical can be false.
    const bool onGoal = vertical || currentTargetMode == TargetMode::GOAL_ONLY;
    if (onGoal) {
        // The distance past the line becomes the height at either end: with the edge at 52, both
        // 53.5 and -53.5 give 1.5.
        shown.vz = position.vx > 0.0f ? position.vx - edge : edge - position.vx;
        shown.vx = edge;
    }
    usingPitchTarget = !onGoal;
    if (GameObject* g = goalTarget.get()) g->SetActive(onGoal);
    if (GameObject* p = pitchTarget.get()) p->SetActive(!onGoal);
    MoveTarget(shown);
}

void SetPieceTargetController::MoveTarget(const ME::v3d& position) {
    static const ME::SeController pitchAtOrigin;
    const ME::SeController& scene = seController ? *seController : pitchAtOrigin;
    transform()->SetLocalPosition(scene.pitchToScreen(&position, true));
}

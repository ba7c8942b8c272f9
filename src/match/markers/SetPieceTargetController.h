#pragma once
// The set-piece aiming target: a marker on the pitch that becomes an aiming
// circle on the goal once it passes the goal line, where its height is how
// far it went beyond the line. A joystick direction moves it every frame
// while it is shown (more slowly on the goal). It lives under the scene
// object "PitchHolder"; one exists at a time. Nothing in the match flow
// shows it yet.
#include "me/geometry/v3d.h"
#include "platform/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>

namespace ME {
class SeController;
}

class SetPieceTargetController : public Component {
public:
    enum class TargetMode : std::int32_t { NO_CONSTRAINT = 0, PITCH_ONLY = 1, GOAL_ONLY = 2 };

    static inline SetPieceTargetController* instance = nullptr;

    ME::v3d currentPosition, targetPosition;  // pitch metres
    Vector2 sensitivity{50.0f, 50.0f};
    Vector2 verticalSensitivity{15.0f, 15.0f};
    Vector2 currentJoystickDirection{0.0f, 0.0f};
    float pitchEdge = 52.0f;
    bool usingPitchTarget = true;
    Handle<GameObject> pitchTarget, goalTarget;  // "PitchTarget" and "AimingCircle"
    bool vertical = false;                       // the target is on the goal
    TargetMode currentTargetMode = TargetMode::NO_CONSTRAINT;
    // Converts pitch points to the scene; none: the scene's pitch at its origin.
    const ME::SeController* seController = nullptr;

    void ShowTarget(const ME::v3d& pos, TargetMode mode);
    void HideTarget();
    const ME::v3d& SetPieceTargetPoint() const { return currentPosition; }
    // Places the target at the position, which the mode may move onto the
    // goal line.
    void SetTargetPosition(ME::v3d& position);
    void MoveTarget(const ME::v3d& position);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

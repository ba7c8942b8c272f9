#pragma once
// The swipe input as the match cameras read it: the scene's swipe-kick
// input (its pause, camera drag, orbit angle and progress, and the swipe
// geometry's aims). While the scene holds no input the cameras' headless
// answers stand in.
#include "match/camera/SwipeCameraInput.h"

class TouchSwipeCameraInput : public SwipeCameraInput {
public:
    const ME::InteractionPause* currentInteraction() const override;
    bool cameraDrag() const override;
    float OrbitAngle() const override;
    float GetOrbitProgress() const override;
    float GetAngleToOpponentsGoal(ME::TeamID side) const override;
    float GetAngleToBallClamped(ME::TeamID side) const override;
};

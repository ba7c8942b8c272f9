#pragma once
// What the match cameras read of the swipe input of an interaction pause:
// the pause it is set up for, whether the user drags the camera, the orbit
// angle of that drag, and two aims of the user's side (towards the
// opponents' goal, towards the ball). The swipe input installs its own; the
// headless default has no pause, no drag, orbit 0, and aims straight along
// the side's attacking direction.
#include "me/geometry/meConst.h"

#include <memory>

namespace ME {
class InteractionPause;
}

class SwipeCameraInput {
public:
    virtual ~SwipeCameraInput() = default;

    // The pause the input is set up for; none between pauses.
    virtual const ME::InteractionPause* currentInteraction() const { return nullptr; }
    virtual bool cameraDrag() const { return false; }
    // Degrees about the vertical axis.
    virtual float OrbitAngle() const { return 0.0f; }
    // 0 to 1 of the way through the orbit gesture.
    virtual float GetOrbitProgress() const { return 0.0f; }
    // Yaws (degrees) from the ball towards the goal the side attacks, and
    // towards the ball, clamped to the input's range.
    virtual float GetAngleToOpponentsGoal(ME::TeamID side) const;
    virtual float GetAngleToBallClamped(ME::TeamID side) const;

    // The installed input, else the headless default.
    static SwipeCameraInput& Instance();
    static void Install(std::shared_ptr<SwipeCameraInput> input) { installed_ = std::move(input); }

private:
    static inline std::shared_ptr<SwipeCameraInput> installed_;
};

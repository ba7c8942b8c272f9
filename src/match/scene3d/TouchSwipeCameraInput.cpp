/*
 * Forwards the cameras' questions to the current swipe-kick input, which is looked up on every
 * call because it comes and goes with its scene object. Without one, the angles and the orbit
 * progress come from the base class, the pause is null and no drag is reported.
 */
#include "match/scene3d/TouchSwipeCameraInput.h"

#include "match/touch/SwipeKickInputController.h"
#include "me/interaction/InteractionPause.h"

using GVX::SwipeKickInputController;

const ME::InteractionPause* TouchSwipeCameraInput::currentInteraction() const {
    const SwipeKickInputController* input = SwipeKickInputController::Instance();
    return input ? input->CurrentInteraction() : nullptr;
}

bool TouchSwipeCameraInput::cameraDrag() const {
    const SwipeKickInputController* input = SwipeKickInputController::Instance();
    return input && input->CameraDrag();
}

float TouchSwipeCameraInput::OrbitAngle() const {
    const SwipeKickInputController* input = SwipeKickInputController::Instance();
    return input ? input->OrbitAngle() : SwipeCameraInput::OrbitAngle();
}

float TouchSwipeCameraInput::GetOrbitProgress() const {
    const SwipeKickInputController* input = SwipeKickInputController::Instance();
    return input ? input->GetOrbitProgress() : SwipeCameraInput::GetOrbitProgress();
}

float TouchSwipeCameraInput::GetAngleToOpponentsGoal(ME::TeamID side) const {
    // The aim functions are static and would run without an input; the instance is checked only to
    // choose between them and the base answer, so that all the answers switch over together.
    if (!SwipeKickInputController::Instance()) return SwipeCameraInput::GetAngleToOpponentsGoal(side);
    return SwipeKickInputController::GetAngleToOpponentsGoal(side);
}

float TouchSwipeCameraInput::GetAngleToBallClamped(ME::TeamID side) const {
    if (!SwipeKickInputController::Instance()) return SwipeCameraInput::GetAngleToBallClamped(side);
    return SwipeKickInputController::GetAngleToBallClamped(side);
}

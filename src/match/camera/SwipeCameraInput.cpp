/*
 * Gives the default swipe input its two aims, both the plain attacking yaw, and hands out the
 * installed input before the shared default.
 */
#include "match/camera/SwipeCameraInput.h"

#include "match/camera/MatchCameraScene.h"

namespace {

// The yaw of the side's attacking direction: 90 towards +x, 270 towards -x.
float AttackYaw(ME::TeamID side) {
    // Without a scene, home counts as attacking +x and away -x, so AWAY gives -1 and a yaw of 270.
    MatchCameraScene* scene = MatchCameraScene::Current();
    const int direction = scene ? MatchCameraScene::GoalDirection(scene->Frame(), side)
                                : (side == ME::TeamID::AWAY ? -1 : 1);
    return direction > 0 ? 90.0f : 270.0f;
}

}  // namespace

float SwipeCameraInput::GetAngleToOpponentsGoal(ME::TeamID side) const { return AttackYaw(side); }

float SwipeCameraInput::GetAngleToBallClamped(ME::TeamID side) const { return AttackYaw(side); }

SwipeCameraInput& SwipeCameraInput::Instance() {
    static SwipeCameraInput headless;
    return installed_ ? *installed_ : headless;
}

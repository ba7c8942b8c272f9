#include "BroadcastCamera.h"

#include <algorithm>
#include <cmath>

namespace matchview {

BroadcastCamera::BroadcastCamera(render::Camera& camera) : camera_(camera) {
    camera_.fieldOfView = FIELD_OF_VIEW;
    camera_.nearClipPlane = 1.0f;
    camera_.farClipPlane = 400.0f;
    camera_.backgroundColor = {0.45f, 0.62f, 0.85f, 1};
    Snap({0, 0, 0});
}

void BroadcastCamera::Snap(const Vector3& ball) {
    aim_ = {ball.x, 0, ball.z};
    place();
}

void BroadcastCamera::Follow(const Vector3& ball, float dt) {
    const float k = 1.0f - std::exp(-FOLLOW_RATE * std::max(dt, 0.0f));
    aim_ = aim_ + (Vector3(ball.x, 0, ball.z) - aim_) * k;
    place();
}

void BroadcastCamera::place() {
    // The stand is on the scene's -z side (the pitch's +y touchline); the
    // camera slides along it up to 30 m either side of the halfway line.
    camera_.position = {std::clamp(aim_.x * 0.6f, -30.0f, 30.0f), HEIGHT, -STAND_DISTANCE};
    camera_.LookAt(aim_);
}

}  // namespace matchview

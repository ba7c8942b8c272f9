#pragma once
// The critically damped spring the game runtime offers for smoothing values
// from frame to frame: a value (an angle in degrees, a vector) follows its
// target without overshooting, its rate of change kept by the caller between
// frames. Used only by the presentation of models, never by the simulation.
#include "platform/Vector3.h"

#include <cmath>
#include <limits>

namespace SmoothDamp {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// One frame of the spring: current moves towards target in deltaTime,
// taking about smoothTime (at least 0.0001 s) to get there; the change per
// second is limited to maxSpeed. velocity is the spring's state. A step that
// would pass the target stops on it, at rest.
inline float Float(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    float change = current - target;
    if (change > maxChange) change = maxChange;
    if (change < -maxChange) change = -maxChange;
    target = current - change;
    const float k = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * k) * e;
    float output = target + (change + k) * e;
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = 0.0f;
    }
    return output;
}

// The signed difference from one angle to another in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The spring on angles in degrees: the target is first brought within 180
// degrees of the current angle, so the turn takes the short way.
inline float Angle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return Float(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

// The spring on a vector as a whole; stops on the target when a step would
// carry it past.
inline Vector3 Vector(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sq = change.sqrMagnitude();
    if (sq > maxChange * maxChange && sq > 0.0f) change = change * (maxChange / std::sqrt(sq));
    const Vector3 to = current - change;
    const Vector3 k = (velocity + change * omega) * deltaTime;
    velocity = (velocity - k * omega) * e;
    Vector3 output = to + (change + k) * e;
    if (Vector3::Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vector3::zero();
    }
    return output;
}

}  // namespace SmoothDamp

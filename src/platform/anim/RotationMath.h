#pragma once
// Rotation helpers the animation code needs beyond the core quaternion: a
// cheap normalised blend for pose mixing, and the shortest arc between two
// directions.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace anim {

// Blend along the shorter arc, normalised; t is not clamped.
inline Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    if (Quaternion::Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .normalized();
}

// The rotation that turns direction `from` onto direction `to`.
inline Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = from.normalized(), t = to.normalized();
    float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return Quaternion::identity();
    if (d <= -1.0f + 1e-6f) {
        // Half a turn about any axis at right angles to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
        axis = axis.normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::Cross(f, t);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

}  // namespace anim

/*
 * Does the arithmetic for small vector, range and quaternion records.
 */
#include "me/geometry/meConst.h"

#include "me/geometry/v3d.h"

#include <cfloat>
#include <cmath>

namespace ME {

float v2d::length() const { return std::sqrt(x * x + y * y); }

v2d v2d::add(const v2d& vec2, bool makeNew) {
    if (makeNew) return v2d(x + vec2.x, y + vec2.y);
    x += vec2.x;
    y += vec2.y;
    return *this;
}

void cRange::ScaleRange(float scale, float maxScale) {
    // With maxScale 0.2, scale 0 gives a factor of 0.8 and scale 1 gives 1.
    float f = 1.0f - maxScale + scale * maxScale;
    min *= f;
    max *= f;
}

cRect::cRect(v3d* bottomRight_, v3d* topLeft_) : topLeft(topLeft_), bottomRight(bottomRight_) {}

Quaternion cQuat::Normalize(const Quaternion& q) {
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A NaN length fails both comparisons, so it yields the identity too.
    if (len < 10.0f && len > FLT_MIN) return Quaternion(q.x / len, q.y / len, q.z / len, q.w / len);
    return Quaternion::identity();
}

}  // namespace ME

#pragma once
// Placement of a scene object: position, rotation and scale of its local
// space in the world (objects are not nested here).
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

struct Transform {
    Vector3 position;
    Quaternion rotation;
    Vector3 localScale = Vector3::one();

    // A point of the local space in world space: scaled, rotated, moved.
    Vector3 TransformPoint(const Vector3& p) const {
        return position + rotation * Vector3(p.x * localScale.x, p.y * localScale.y, p.z * localScale.z);
    }
};

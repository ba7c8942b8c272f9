#pragma once
// A flat placement: position, rotation and scale of a local space in the
// world, held by value. Records that keep a pose without being a scene
// object (a curve's own frame and its marks) use it; scene objects carry the
// hierarchical Transform of platform/scene/Transform.h instead.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 localScale = Vector3::one();

    // A point of the local space in world space: scaled, rotated, moved.
    Vector3 TransformPoint(const Vector3& p) const {
        return position + rotation * Vector3(p.x * localScale.x, p.y * localScale.y, p.z * localScale.z);
    }
};

#pragma once
// A half-line from an origin along a unit direction: what a camera gives
// for a screen point, for picking and ray casts against the pitch.
#include "platform/Vector3.h"

namespace render {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace render

#pragma once
// A cubic Bezier curve through four control points, sampled by the tutorial
// match and a match camera. The points are set per scene, in world space or
// in the space of the curve's own transform.
#include "platform/Placement.h"
#include "platform/Vector3.h"

#include <vector>

class BezierCurve {
public:
    std::vector<Vector3> points;
    bool worldSpace = true;
    Placement transform;   // the curve object's own placement
    Placement startTransform;  // the scene's start and end marks
    Placement endTransform;

    // The point at t (clamped to 0 ... 1) of the first four control points;
    // when pointsInWorldSpace is false they are taken in the curve's space
    // and the result is turned into world space. Fewer than four points is
    // std::out_of_range.
    Vector3 GetPoint(float t, bool pointsInWorldSpace) const;
};

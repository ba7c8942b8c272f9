/*
 * Evaluates a cubic Bezier curve by its four weights, which sum to 1: at t = 0.5 they are 0.125,
 * 0.375, 0.375 and 0.125.
 */
#include "app/util/BezierCurve.h"

#include <stdexcept>

Vector3 BezierCurve::GetPoint(float t, bool pointsInWorldSpace) const {
    if (points.size() < 4) throw std::out_of_range("BezierCurve needs four control points");
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float u = 1.0f - t;
    Vector3 p = points[0] * (u * u * u) + points[1] * (3.0f * u * u * t) + points[2] * (3.0f * u * t * t) +
                points[3] * (t * t * t);
    return pointsInWorldSpace ? p : transform.TransformPoint(p);
}

/*
 * Lays out one goal's boxes from the sign of its goal line, mirroring the same distances in x for
 * either end.
 */
#include "me/geometry/cGoal.h"

#include <algorithm>

namespace ME {

namespace {
// Two-corner box: the larger x and y first, the smaller second.
std::array<v2d, 2> box(float x0, float y0, float x1, float y1) {
    return {v2d(std::max(x0, x1), std::max(y0, y1)), v2d(std::min(x0, x1), std::min(y0, y1))};
}
}  // namespace

// box restores the corner order that a negative sign reverses: for -1 the first corner of goalAABB
// has x = -52, the second -53.8. goalBoxes copies the finished side and back boxes, so it must
// stay declared after them.
cGoal::cGoal(float sign_)
    : sign(sign_),
      goalAABB(box(sign_ * 52.0f, -3.66f, sign_ * 53.8f, 3.66f)),
      goalAABBwhole(box(sign_ * 52.05f, -4.16f, sign_ * 54.3f, 4.16f)),
      goalAABBback(box(sign_ * 53.3f, -4.16f, sign_ * 54.3f, 4.16f)),
      goalAABBside0(box(sign_ * 51.5f, 3.16f, sign_ * 54.3f, 4.16f)),
      goalAABBside1(box(sign_ * 51.5f, -4.16f, sign_ * 54.3f, -3.16f)),
      goalBoxes{goalAABBside0, goalAABBside1, goalAABBback} {}

}  // namespace ME

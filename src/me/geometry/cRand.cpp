/*
 * Turns uniform draws from one seed into bell-shaped values, ground-plane directions and points in
 * triangles. Each draw advances the generator, so the number and order of draws shape all later
 * results: n for bellCurve, one for a direction, three for a mesh point. Bad mesh arguments throw
 * before anything is drawn or changed.
 */
#include "me/geometry/cRand.h"

#include "me/geometry/cGameutil.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

cRand::cRand(int seed_) : seed(seed_), singleUseV3D(makeRef<v3d>()) {}

// Results centre on 0 within half a unit either way; a larger n narrows the spread.
float cRand::bellCurve(int n) {
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += Float();
    return sum / static_cast<float>(n) - 0.5f;
}

Ref<v3d> cRand::randXY(float scale) {
    float angle = Float() * 3.1415927f * 2.0f;
    float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    return v3d::cache.Get(c * scale, s * scale, 0.0f);
}

Ref<v3d> cRand::randXYSingleUse(float scale) {
    singleUseAng = Float() * 3.1415927f * 2.0f;
    singleUseV3D->vx = static_cast<float>(std::cos(static_cast<double>(singleUseAng))) * scale;
    singleUseV3D->vy = static_cast<float>(std::sin(static_cast<double>(singleUseAng))) * scale;
    return singleUseV3D;
}

v2d cRand::randPointInMesh(std::span<const v2d> points, int vertCount) {
    // The weight table holds one entry per triangle of the strip; a longer
    // strip would write past it, a shorter one has no triangle to pick.
    if (vertCount < 3 || vertCount > MAX_ZONE_TRIANGLES + 2)
        throw std::invalid_argument("cRand::randPointInMesh: a mesh needs 3 to " +
                                    std::to_string(MAX_ZONE_TRIANGLES + 2) + " points, got " +
                                    std::to_string(vertCount));
    if (points.size() < static_cast<std::size_t>(vertCount))
        throw std::invalid_argument("cRand::randPointInMesh: " + std::to_string(vertCount) +
                                    " points asked for but only " + std::to_string(points.size()) +
                                    " given");

    randZoneTotalZoneArea = 0.0f;
    randZoneTotalTris = vertCount - 2;
    randZoneTriIndex = 0;
    for (int i = 0; i < randZoneTotalTris; ++i) {
        float area = cGameutil::AreaOfTriangle(points[i], points[i + 1], points[i + 2]);
        randZoneTriangleAreas[i] = area;
        randZoneTotalZoneArea += area;
    }
    for (int i = 0; i < randZoneTotalTris; ++i) randZoneTriangleAreas[i] /= randZoneTotalZoneArea;

    // From here the field holds the draw, not the total. Areas 1 and 3 give weights 0.25 and 0.75:
    // a draw of 0.4 leaves 0.15 after the first, so the second triangle is picked.
    randZoneTotalZoneArea = Float();
    // Stands when rounding leaves the draw at or above the last weight, or a zero total area made
    // the weights NaN.
    randZoneTriIndex = randZoneTotalTris - 1;
    for (int i = 0; i < randZoneTotalTris; ++i) {
        currentZoneTriangleArea = randZoneTriangleAreas[i];
        if (randZoneTotalZoneArea < currentZoneTriangleArea) {
            randZoneTriIndex = i;
            break;
        }
        randZoneTotalZoneArea -= currentZoneTriangleArea;
    }
    int i = randZoneTriIndex;
    return randInTriangle(points[i], points[i + 1], points[i + 2]);
}

v2d cRand::randInTriangle(const v2d& A, const v2d& B, const v2d& C) {
    float u = Float();
    float w = Float();
    // Folds the far half of the unit square back onto the triangle, keeping the spread even: 0.8
    // and 0.6 become 0.2 and 0.4, with rest 0.4.
    if (u + w > 1.0f) {
        u = 1.0f - u;
        w = 1.0f - w;
    }
    float rest = 1.0f - u - w;
    return v2d(A.x * u + B.x * w + C.x * rest, A.y * u + B.y * w + C.y * rest);
}

}  // namespace ME

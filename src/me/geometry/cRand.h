#pragma once
// The match's seeded generator: every draw that shapes a match comes from
// one of these, in simulation order. Only `seed` is saved with engine states.
#include "me/geometry/Rand.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace ME {

class cRand {
public:
    static constexpr int a = parkMiller::a;
    static constexpr int m = parkMiller::m;
    static constexpr int q = parkMiller::q;
    static constexpr int r = parkMiller::r;
    // Triangles `randPointInMesh` can weigh: a strip of at most 14 points.
    static constexpr int MAX_ZONE_TRIANGLES = 12;

    int seed = 1;
    int frig = 0;
    Ref<v3d> singleUseV3D;
    float singleUseAng = 0.0f;
    std::array<float, MAX_ZONE_TRIANGLES> randZoneTriangleAreas{};
    float currentZoneTriangleArea = 0.0f;
    std::array<v2d, MAX_ZONE_TRIANGLES> randZoneVerts{};
    float randZoneTotalZoneArea = 0.0f;
    int randZoneTotalTris = 0;
    int randZoneTriIndex = 0;

    explicit cRand(int seed_);

    int Next() { return parkMiller::next(seed, frig); }
    int getSeed() const { return seed; }
    void setSeed(int value) { seed = value; }

    // The raw value for 0; otherwise a remainder with the raw value's sign.
    int Int(int max) { return max == 0 ? Next() : Next() % max; }
    // 0 ... 0.999998.
    float Float() { return parkMiller::toFloat(Next()); }
    int Toss(float chance) { return Float() < chance ? 1 : -1; }
    float minMax(float min, float max) { return (max - min) * Float() + min; }
    float minMax(cRange range) { return range.min + Float() * (range.max - range.min); }
    // Mean of n draws less 0.5; n must be at least 1.
    float bellCurve(int n);

    // An element picked by one draw; an empty list gives the empty value
    // (0, empty text, none, the first enumerator) without a draw.
    template <class T>
    T list(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(Int(static_cast<int>(items.size())))];
    }

    // A pooled vector of length scale in a random ground-plane direction.
    Ref<v3d> randXY(float scale);
    // The same draw written into `singleUseV3D`, which the next call overwrites.
    Ref<v3d> randXYSingleUse(float scale);
    // A point spread evenly over the area of the triangle strip points[0 .. vertCount-1].
    // Throws std::invalid_argument unless 3 <= vertCount <= 14 and points holds them.
    v2d randPointInMesh(std::span<const v2d> points, int vertCount);
    v2d randInTriangle(const v2d& A, const v2d& B, const v2d& C);
};

}  // namespace ME

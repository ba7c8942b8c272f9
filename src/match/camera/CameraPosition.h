#pragma once
// A scoring record of a candidate camera position along a camera path: the
// dot products of the players seen from it, and a weight that counts the
// ones at or above a limit, worked out once.
#include <vector>

class CameraPosition {
public:
    static constexpr float PLAYER_DOT_LIMIT = 0.5f;

    std::vector<float> dots;
    float ProgressThroguhCurve = 0.0f;
    float cachedVal = -1.0f;

    explicit CameraPosition(float f) : ProgressThroguhCurve(f) {}
    void AddDotProd(float f) { dots.push_back(f); }
    // The sum of the dot products at or above the limit, kept from the first call.
    float GetWeight();
};

#pragma once
// The weights a blend tree gives its children for a parameter value: along
// one axis between the two neighbouring thresholds, and on a plane by
// gradient bands (each child's weight falls off linearly towards every other
// child's point; the weights are then scaled to sum to one).
#include <vector>

struct BlendPoint {
    float x = 0.0f, y = 0.0f;
};

namespace BlendWeights {

// Thresholds in ascending order. Below the first or above the last threshold
// the end child takes the whole weight.
std::vector<float> Linear(const std::vector<float>& thresholds, float value);

// Points anywhere on the plane; a value on a child's point gives that child
// the whole weight.
std::vector<float> Planar(const std::vector<BlendPoint>& points, BlendPoint value);

}  // namespace BlendWeights

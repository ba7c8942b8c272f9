// Blend-tree weights at hand-worked points.
#include "platform/anim/BlendWeights.h"

#include <gtest/gtest.h>

namespace {

// The size check is fatal because the loop indexes got by want's length. It ends only this helper,
// so the calling test goes on to its next point.
void ExpectWeights(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "child " << i;
}

}  // namespace

TEST(BlendWeights, LinearSharesBetweenTheNeighbouringThresholds) {
    const std::vector<float> th = {0.0f, 1.0f, 3.0f};
    ExpectWeights(BlendWeights::Linear(th, -1.0f), {1, 0, 0});
    ExpectWeights(BlendWeights::Linear(th, 0.25f), {0.75f, 0.25f, 0});
    ExpectWeights(BlendWeights::Linear(th, 1.0f), {0, 1, 0});
    // 2.5 lies 1.5 into the segment from 1 to 3, which is 2 wide, so the upper child gets 0.75 and
    // the lower one the rest.
    ExpectWeights(BlendWeights::Linear(th, 2.5f), {0, 0.25f, 0.75f});
    ExpectWeights(BlendWeights::Linear(th, 7.0f), {0, 0, 1});
    // Equal thresholds span no width to divide by; the first child takes the whole weight.
    ExpectWeights(BlendWeights::Linear({2.0f, 2.0f}, 2.0f), {1, 0});
    EXPECT_TRUE(BlendWeights::Linear({}, 1.0f).empty());
}

TEST(BlendWeights, PlanarGradientBands) {
    const std::vector<BlendPoint> tri = {{0, 0}, {1, 0}, {0, 1}};
    // Raw band weights 0.75, 0.25, 0.25, scaled to sum to one.
    ExpectWeights(BlendWeights::Planar(tri, {0.25f, 0.25f}), {0.6f, 0.2f, 0.2f});
    ExpectWeights(BlendWeights::Planar(tri, {1, 0}), {0, 1, 0});
    // Halfway along one edge, the third point's raw weight falls to 0, so the two ends share
    // evenly.
    ExpectWeights(BlendWeights::Planar(tri, {0.5f, 0}), {0.5f, 0.5f, 0});
    const std::vector<BlendPoint> square = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    ExpectWeights(BlendWeights::Planar(square, {0, 0}), {0.25f, 0.25f, 0.25f, 0.25f});
    // Far outside, the nearest corner takes it all.
    ExpectWeights(BlendWeights::Planar(square, {5, 5}), {0, 0, 0, 1});
    // A lone point has no neighbour to measure against and keeps full weight wherever the sample
    // lies.
    ExpectWeights(BlendWeights::Planar({{3, 3}}, {0, 0}), {1});
}

// The sampled flight tests under the flight piece's own names, and the ball's
// sample buffer type seen from both the piece and the ball.
#include "me/flow/cMatch.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

using namespace ME;

namespace {

static_assert(std::is_same_v<cBall::SampleArray, SampleArray>);

Ref<v3d> vec(float x, float y, float z) { return makeRef<v3d>(x, y, z); }

class PieceSampledTests : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }
    cBall ball{nullptr};
};

TEST_F(PieceSampledTests, SamplingFillsTheBallsOwnBuffer) {
    Ref<p3d> roll = makeRef<p3d>(vec(50, 0, 0), vec(10, 0, 0));
    roll->preCalcSections(false, false);
    Ref<SampleArray> buf = roll->genPoints(&ball, 2.0f, 0.1f, false);
    EXPECT_EQ(buf.get(), ball.posList.get());
    const int n = ball.posListLength;
    ASSERT_GE(n, 2);
    // Stops at the first sample over the goal line and keeps it.
    EXPECT_GT((*buf)[static_cast<std::size_t>(n - 1)]->vx, 52.0f);
    EXPECT_LE((*buf)[static_cast<std::size_t>(n - 2)]->vx, 52.0f);
    // Only the last sample is off the pitch, and it is on the ground.
    EXPECT_EQ(p3d::prunePoints(*buf, n, false).back(), n - 2);
    const std::array<v2d, 2> box = {v2d{0.0f, -1.0f}, v2d{52.0f, 1.0f}};
    EXPECT_FALSE(p3d::stayInBox(*buf, n, box));
    EXPECT_TRUE(p3d::stayInBox(*buf, n - 1, box));
}

TEST_F(PieceSampledTests, FrameAndLineTestsUnderThePiecesNames) {
    ball.initState();  // a hit reads the ball's velocity
    // At the +y post the swept test meets the post before the goal line.
    std::vector<Ref<v3d>> atPost = {vec(51.9f, 3.66f, 1.0f), vec(52.1f, 3.66f, 1.0f)};
    std::optional<cCollisionInfo> post = p3d::collidePoints(atPost, &ball, 2, true, 0.1f, 0.0f);
    ASSERT_TRUE(post);
    EXPECT_FALSE(post->hitBoundary);
    EXPECT_EQ(post->postIndex, 1);
    // Between the posts it is a goal-line crossing halfway along the step.
    std::vector<Ref<v3d>> goal = {vec(51.9f, 0.0f, 1.0f), vec(52.1f, 0.0f, 1.0f)};
    std::optional<cCollisionInfo> line = p3d::collidePoints(goal, &ball, 2, true, 0.1f, 0.0f);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->hitBoundary);
    EXPECT_EQ(line->boundaryInfo, (std::array<int, 2>{2, 1}));
    EXPECT_NEAR(line->pPos->vx, 52.0f, 1e-4f);
    EXPECT_FALSE(p3d::collidePoints(std::vector<Ref<v3d>>{vec(0, 0, 0)}, &ball, 1, true, 0.1f, 0.0f));

    // Along the bar's own direction there is nothing to meet; across it there is.
    Ref<v3d> C = vec(52.0f, 3.66f, 2.44f);
    collideData along;
    p3d::sweptSphereVAxis(vec(52.0f, -1.0f, 2.44f), vec(52.0f, 1.0f, 2.44f), C, 1, 0.0225f, along, 2);
    EXPECT_EQ(along.ratio, 1.0f);
    collideData across;
    p3d::sweptSphereVAxis(vec(51.0f, 0.0f, 2.44f), vec(53.0f, 0.0f, 2.44f), C, 1, 0.0225f, across, 2);
    EXPECT_NEAR(across.ratio, (1.0f - 0.15f) / 2.0f, 1e-5f);
    EXPECT_EQ(across.postIndex, 2);
    collideData corner;
    p3d::sweptSphereVSphere(vec(51.0f, 3.66f, 2.44f), vec(53.0f, 3.66f, 2.44f), C, 0.0225f, corner, 2);
    EXPECT_NEAR(corner.ratio, (1.0f - 0.15f) / 2.0f, 1e-5f);
}

}  // namespace

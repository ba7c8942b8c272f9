/*
 * Checks the scoring and geometry helpers of cGameutil against values worked out by hand. The
 * score cases cover table interpolation, clamping to limits and weighting; the geometry cases
 * cover rectangles, segments, line crossings and how far blockers close a line of sight. The calls
 * are static, so each case stands alone, except that the visibility test sets the shared
 * cMatch::simTime before it places its players.
 */
#include "me/geometry/cGameutil.h"
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace ME;

namespace {
Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }
}  // namespace

TEST(cGameutilScores, ScoreFromArrayInterpolatesAndExtrapolates) {
    // The table is flat x, y pairs: (0, 0), (10, 1), (20, 0.5).
    const std::vector<float> table{0, 0, 10, 1, 20, 0.5f};
    struct Case {
        float t, expected;
    };
    // Outside the table the nearest segment is extended, not clamped: at -10 the first slope of
    // 0.1 gives -1, and at 30 the last slope of -0.05 brings 0.5 down to 0.
    for (Case c : {Case{5, 0.5f}, Case{15, 0.75f}, Case{-10, -1}, Case{30, 0}, Case{10, 1}, Case{0, 0}})
        EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(c.t, table), c.expected) << "t " << c.t;

    // The squared form squares the table's x: (0, 0), (100, 1), (400, 0.5).
    for (Case c : {Case{25, 0.25f}, Case{100, 1}, Case{250, 0.75f}, Case{400, 0.5f}})
        EXPECT_FLOAT_EQ(cGameutil::scoreFromArraySqrd(c.t, table), c.expected) << "t " << c.t;
}

TEST(cGameutilScores, MalformedTablesAreRefused) {
    // A table needs whole pairs and at least two of them, since one point gives no slope; four
    // numbers are the shortest accepted.
    EXPECT_THROW(cGameutil::scoreFromArray(1, std::vector<float>{0, 1}), std::invalid_argument);
    EXPECT_THROW(cGameutil::scoreFromArray(1, std::vector<float>{0, 1, 2, 3, 4}), std::invalid_argument);
    EXPECT_THROW(cGameutil::scoreFromArraySqrd(1, std::vector<float>{}), std::invalid_argument);
    EXPECT_NO_THROW(cGameutil::scoreFromArray(1, std::vector<float>{0, 1, 2, 3}));
}

TEST(cGameutilScores, ScoreBetweenLimits) {
    struct Case {
        float value, behind, median, ahead, expected;
    };
    // The score runs from -1 at behind through 0 at median to 1 at ahead and is held there
    // outside: 5 lies halfway from 0 to 10, so -0.5. With behind equal to median there is no
    // negative side, and -5 gives 0.
    const Case cases[] = {
        {5, 0, 10, 20, -0.5f}, {15, 0, 10, 20, 0.5f}, {25, 0, 10, 20, 1},
        {-1, 0, 10, 20, -1},   {0, 0, 0, 20, 0},      {10, 0, 10, 20, 0},
        {-5, 0, 0, 20, 0},     {20, 0, 10, 20, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(cGameutil::GetScoreBetweenLimits(c.value, c.behind, c.median, c.ahead), c.expected)
            << c.value << " " << c.behind << " " << c.median << " " << c.ahead;

    // Without a median the score runs from 0 to 1 only.
    EXPECT_FLOAT_EQ(cGameutil::GetScoreBetweenLimits(15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(cGameutil::GetScoreBetweenLimits(10, 10, 20), 0.0f);
    EXPECT_FLOAT_EQ(cGameutil::GetScoreBetweenLimits(21, 10, 20), 1.0f);
}

TEST(cGameutilScores, LimitRangeWeightsAndSmallHelpers) {
    EXPECT_FLOAT_EQ(cGameutil::limitRange(2, 0, 10), 0.2f);
    // Limits may be given in falling order; 15 then lies before the first limit, 10, and gives 0.
    EXPECT_FLOAT_EQ(cGameutil::limitRange(5, 10, 0), 0.5f);
    EXPECT_FLOAT_EQ(cGameutil::limitRange(15, 10, 0), 0.0f);
    EXPECT_FLOAT_EQ(cGameutil::limitRange(-3, 0, 10), 0.0f);
    // The fraction 0.2 is carried over to the range 100 to 200.
    EXPECT_FLOAT_EQ(cGameutil::limitRange(2, 0, 10, 100, 200), 120.0f);

    // The expected values fit 1 + score * (weight - 1), with negative scores counted as 0: 0.25 at
    // weight 3 gives 1 + 0.25 * 2 = 1.5.
    EXPECT_FLOAT_EQ(cGameutil::ApplyWeight(0.5f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(cGameutil::ApplyWeight(0.0f, 7.0f), 1.0f);
    EXPECT_FLOAT_EQ(cGameutil::ApplyWeight(-1.0f, 7.0f), 1.0f);
    EXPECT_FLOAT_EQ(cGameutil::ApplyWeight(1.0f, 7.0f), 7.0f);
    EXPECT_FLOAT_EQ(cGameutil::ApplyWeight(0.25f, 3.0f), 1.5f);

    EXPECT_EQ(cGameutil::safeSqrt(-4.0f), 0.0f);
    EXPECT_EQ(cGameutil::safeSqrt(9.0f), 3.0f);
    EXPECT_EQ(cGameutil::convertGoalDir(1, 10, 20), 10);
    EXPECT_EQ(cGameutil::convertGoalDir(0, 10, 20), 20);
    EXPECT_EQ(cGameutil::convertGoalDir(-1, 10, 20), 20);
    EXPECT_FLOAT_EQ(cGameutil::AreaOfTriangle(v2d(0, 0), v2d(4, 0), v2d(0, 3)), 6.0f);
    // The same triangle wound the other way keeps a positive area.
    EXPECT_FLOAT_EQ(cGameutil::AreaOfTriangle(v2d(0, 0), v2d(0, 3), v2d(4, 0)), 6.0f);
}

TEST(cGameutilGeometry, VerticalRectIgnoresY) {
    // The corner with the larger x comes first, so the check can't rely on corner order; points on
    // the edge count as inside.
    cRect goalMouth(V(52, 0, 0), V(48, 0, 2.44f));
    EXPECT_TRUE(cGameutil::inVerticalRectX(V(50, 30, 1), goalMouth));
    EXPECT_TRUE(cGameutil::inVerticalRectX(V(48, -30, 0), goalMouth));
    EXPECT_FALSE(cGameutil::inVerticalRectX(V(50, 0, 2.5f), goalMouth));
    EXPECT_FALSE(cGameutil::inVerticalRectX(V(47.9f, 0, 1), goalMouth));
}

TEST(cGameutilGeometry, PointToSegmentDistance) {
    // Starts outside 0 to 1, so the first check proves that t was written.
    float t = -1.0f;
    EXPECT_FLOAT_EQ(cGameutil::pointLinesegDistance(V(5, 3), V(0, 0), V(10, 0), t), 3.0f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    // The nearest point is held to the segment's start, which leaves a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(cGameutil::pointLinesegDistance(V(-4, 3), V(0, 0), V(10, 0), t), 5.0f);
    EXPECT_FLOAT_EQ(t, 0.0f);
    EXPECT_FLOAT_EQ(cGameutil::pointLinesegDistance(V(13, 4), V(0, 0), V(10, 0), t), 5.0f);
    EXPECT_FLOAT_EQ(t, 1.0f);
    // Coinciding ends in the ground plane: distance to p0, t untouched.
    t = 0.3f;
    EXPECT_FLOAT_EQ(cGameutil::pointLinesegDistance(V(3, 4, 0), V(0, 0, 0), V(0, 0, 5), t), 5.0f);
    EXPECT_FLOAT_EQ(t, 0.3f);
}

TEST(cGameutilGeometry, SegmentsCrossing) {
    EXPECT_TRUE(cGameutil::AreLinesIntersecting(V(0, 0), V(2, 2), V(0, 2), V(2, 0), false));
    EXPECT_TRUE(cGameutil::AreLinesIntersecting(V(0, 0), V(2, 2), V(0, 2), V(2, 0), true));
    // Parallel.
    EXPECT_FALSE(cGameutil::AreLinesIntersecting(V(0, 0), V(2, 0), V(0, 1), V(2, 1), true));
    // Touching only at an end point: false in both modes.
    EXPECT_FALSE(cGameutil::AreLinesIntersecting(V(0, 0), V(2, 0), V(2, 0), V(2, 2), true));
    EXPECT_FALSE(cGameutil::AreLinesIntersecting(V(0, 0), V(2, 0), V(2, 0), V(2, 2), false));
    // Lines that would cross beyond a segment's end.
    EXPECT_FALSE(cGameutil::AreLinesIntersecting(V(0, 0), V(1, 0), V(2, -1), V(2, 1), false));
}

TEST(cGameutilGeometry, LineLineIntersection) {
    Ref<v3d> hit;
    // Each line is a point and a direction: (3, -2) plus twice (0, 1) meets the x axis at 3.
    EXPECT_TRUE(cGameutil::LineLineIntersection(hit, V(0, 0, 0), V(1, 0, 0), V(3, -2, 0), V(0, 1, 0)));
    EXPECT_FLOAT_EQ(hit->vx, 3.0f);
    EXPECT_FLOAT_EQ(hit->vy, 0.0f);
    // Skew lines and parallel lines give a zero vector and false.
    EXPECT_FALSE(cGameutil::LineLineIntersection(hit, V(0, 0, 0), V(1, 0, 0), V(3, -2, 1), V(0, 1, 0)));
    // The hit before left 3 here, so a zero shows that a miss overwrites the result.
    EXPECT_EQ(hit->vx, 0.0f);
    EXPECT_FALSE(cGameutil::LineLineIntersection(hit, V(0, 0, 0), V(1, 0, 0), V(0, 1, 0), V(2, 0, 0)));
    EXPECT_EQ(hit->vx, 0.0f);
}

TEST(cGameutilGeometry, VisibilityWithoutBlockersIsOpen) {
    EXPECT_EQ(cGameutil::GetDistinationVisibility(V(0, 0), V(10, 0), {}, 0.5f, 0.0f), 1.0f);
}

TEST(cGameutilGeometry, VisibilityIsTheSmallestAngleOffTheLineOverTheCone) {
    cMatch::simTime = 0.0f;
    cPlayer inLine, offLine, farOff;
    inLine.teleport(V(5, 0), V(0, 0), 0.0f);
    offLine.teleport(V(5, 5), V(0, 0), 0.0f);  // 45 degrees off the line
    farOff.teleport(V(0, 5), V(0, 0), 0.0f);   // 90 degrees off
    // A quarter turn in radians, so 45 degrees off the line scores 0.5 and 90 degrees scores 1.
    const float cone = 1.5707964f;
    EXPECT_FLOAT_EQ(cGameutil::GetDistinationVisibility(V(0, 0), V(10, 0), {}, cone, 0.0f), 1.0f);
    EXPECT_NEAR(cGameutil::GetDistinationVisibility(V(0, 0), V(10, 0), {&inLine}, cone, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(cGameutil::GetDistinationVisibility(V(0, 0), V(10, 0), {&offLine}, cone, 0.0f), 0.5f, 1e-5f);
    // The player who blocks less comes first, so the result can't just be the first one's.
    EXPECT_NEAR(cGameutil::GetDistinationVisibility(V(0, 0), V(10, 0), {&farOff, &offLine}, cone, 0.0f), 0.5f,
                1e-5f);
    EXPECT_FLOAT_EQ(cGameutil::GetDistinationVisibility(V(0, 0), V(10, 0), {&farOff}, cone, 0.0f), 1.0f);
}

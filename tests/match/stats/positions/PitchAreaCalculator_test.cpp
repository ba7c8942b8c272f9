/*
 * Checks how the pitch is divided along its length and width, and the penalty box and goal
 * distance for a given direction of play. The tests work on the values right at the boundaries,
 * since the recorders and the event counters must put a position in the same third.
 */
#include "match/stats/PitchThirds.h"
#include "match/stats/positions/PitchAreaCalculator.h"

#include <cmath>

#include <gtest/gtest.h>

using stats::PitchAreaCalculator;

// An area includes its lower bound but not its upper one: z = -13 is already segment 2 and z = 13
// already segment 3. Points beyond the pitch fall into the outermost area.
TEST(PitchAreaCalculator, ThirdAndSegmentBoundariesBelongToTheUpperArea) {
    EXPECT_FLOAT_EQ(PitchAreaCalculator::GetXOfFirstThird(), -17.333332f);
    EXPECT_FLOAT_EQ(PitchAreaCalculator::GetXOfSecondThird(), 17.333336f);
    struct Case {
        float x, z;
        int third, segment;
    } cases[] = {
        {-52.0f, -39.0f, 1, 1},      {-17.34f, -13.01f, 1, 1}, {-17.333332f, -13.0f, 2, 2},
        {17.333330f, 12.99f, 2, 2},  {17.333336f, 13.0f, 3, 3}, {60.0f, 50.0f, 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PitchAreaCalculator::GetPitchThird({c.x, 0, c.z}), c.third) << c.x;
        EXPECT_EQ(PitchAreaCalculator::GetPitchSegment({c.x, 0, c.z}), c.segment) << c.z;
    }
}

// The box spans x from 35.5 to 52 and z up to 20.16 either way, edges included, and is mirrored
// for direction -1. Direction 0 is treated like 1. The last distance is a 3-4-5 triangle: from
// (49, 4) to the goal at (52, 0).
TEST(PitchAreaCalculator, PenaltyBoxAndGoalDistanceFollowTheGoalDirection) {
    struct Case {
        Vector3 p;
        int dir;
        bool inBox;
    } cases[] = {
        {{35.5f, 0, 20.16f}, 1, true},   {{35.4f, 0, 0}, 1, false},   {{52.0f, 0, -20.16f}, 0, true},
        {{-35.5f, 0, 20.16f}, -1, true}, {{-35.5f, 0, 20.2f}, -1, false}, {{40.0f, 0, 0}, -1, false},
        {{52.1f, 0, 0}, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PitchAreaCalculator::IsPointInPenaltyAreaOrGoalArea(c.p, c.dir), c.inBox) << c.p.x << " " << c.dir;
    EXPECT_FLOAT_EQ(PitchAreaCalculator::GetDistanceToOppositionGoal({52, 0, 0}, 1), 0.0f);
    EXPECT_FLOAT_EQ(PitchAreaCalculator::GetDistanceToOppositionGoal({52, 0, 0}, -1), 104.0f);
    EXPECT_FLOAT_EQ(PitchAreaCalculator::GetDistanceToOppositionGoal({49, 4, 0}, 0), 5.0f);
}

// The event thirds, the possession tallies and the recorders' thirds share
// one pair of boundaries: either side of each they answer alike.
TEST(PitchAreaCalculator, EveryThirdsTestSharesOneBoundaryPair) {
    // Compared exactly, not within a tolerance: a difference in the last bit would put a position
    // between the two values into different thirds.
    EXPECT_EQ(PitchAreaCalculator::GetXOfFirstThird(), stats::PitchThirds::XOfFirstThird());
    EXPECT_EQ(PitchAreaCalculator::GetXOfSecondThird(), stats::PitchThirds::XOfSecondThird());
    // nextafter gives the closest float on each side, so no representable x near an edge is left
    // unchecked.
    for (float edge : {stats::PitchThirds::XOfFirstThird(), stats::PitchThirds::XOfSecondThird()})
        for (float x : {std::nextafter(edge, -100.0f), edge, std::nextafter(edge, 100.0f)})
            EXPECT_EQ(PitchAreaCalculator::GetPitchThird({x, 0, 0}), stats::PitchThirds::GetPitchThird(x)) << x;
}

// Packed pitch positions: the documented packed values, their round trips
// and the values at the rim of the packing area.
#include "match/stats/StatsPositionConverter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using stats::StatsPositionConverter;
using stats::StatsVector;

TEST(StatsPositionConverter, PacksAndUnpacksTheDocumentedPositions) {
    struct Case {
        StatsVector in;
        std::uint32_t packed;
        StatsVector back;
    };
    const Case cases[] = {
        {{0, 0, 0}, 44285400u, {0, 0, 0}},
        {{-52, 0, 0}, 44280300u, {-51, 0, 0}},     // shifted 1 m towards the centre
        {{52, 39, 0}, 86410500u, {51, 39, 0}},
        {{10.376f, -3.004f, 2}, 41035637u, {10.37f, -3.01f, 0}},  // height lost, y floored
        {{-49.5f, 0, 0}, 44280550u, {-48.5f, 0, 0}},
        {{-54, -41, 0}, 100u, {-53, -41, 0}},
        {{54, 41, 0}, 88570700u, {53, 41, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.in.x << ", " << c.in.y << ")");
        EXPECT_EQ(StatsPositionConverter::ConvertPosition(c.in), c.packed);
        const StatsVector back = StatsPositionConverter::UnconvertPosition(c.packed);
        EXPECT_NEAR(back.x, c.back.x, 1e-3f);
        EXPECT_NEAR(back.y, c.back.y, 1e-3f);
        EXPECT_EQ(back.z, 0.0f);
    }
}

TEST(StatsPositionConverter, UnpacksTheRowBoundaries) {
    struct Case {
        std::uint32_t packed;
        StatsVector back;
    };
    const Case cases[] = {
        {0u, {-54, -41, 0}},
        {10800u, {54, -41, 0}},  // a remainder of a whole row stays in its row
        {10801u, {-53.99f, -40.99f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        const StatsVector back = StatsPositionConverter::UnconvertPosition(c.packed);
        EXPECT_NEAR(back.x, c.back.x, 1e-3f);
        EXPECT_NEAR(back.y, c.back.y, 1e-3f);
    }
}

}  // namespace

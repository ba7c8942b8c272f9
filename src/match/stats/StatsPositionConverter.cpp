/*
 * Packs a pitch position into one number, unpacks it again and measures distances between
 * positions.
 */
#include "match/stats/StatsPositionConverter.h"

#include "me/geometry/v3d.h"

#include <cmath>

namespace stats {

std::uint32_t StatsPositionConverter::ConvertPosition(float x, float y, float z) {
    (void)z;  // height is not kept
    // Shifts the origin from the centre spot to the corner of the packing area: x = 0 becomes (0 +
    // 54) * 100 = 5400.
    float xf = (x + PitchLengthFloat * 0.5f) * 100.0f;
    // Within 5 m of either end of the packing area a position moves 1 m
    // towards the centre.
    if (xf < 500.0f) {
        // For x = -52, 200 becomes 300, which unpacks as -51.
        xf = xf + 100.0f;
    } else if (static_cast<float>(PitchLength) - xf < 500.0f) {
        xf = xf - 100.0f;
    }
    const float yf = (y + PitchWidthFloat * 0.5f) * 100.0f;
    // The row has to be whole before it is multiplied by the stride, or its fraction would spill
    // into x. Both values pass through a signed integer because converting a negative float
    // straight to an unsigned type is undefined.
    const auto yc = static_cast<std::int32_t>(std::floor(yf));
    const auto xc = static_cast<std::int32_t>(xf);  // truncates towards zero
    // x = 10, y = 5 gives 6400 + 4600 * 10800 = 49686400.
    return static_cast<std::uint32_t>(xc) + static_cast<std::uint32_t>(yc) * PitchLength;
}

std::uint32_t StatsPositionConverter::ConvertPosition(const StatsVector& position) {
    return ConvertPosition(position.x, position.y, position.z);
}

std::uint32_t StatsPositionConverter::ConvertPosition(const ME::v3d& position) {
    return ConvertPosition(position.vx, position.vy, position.vz);
}

// Subtracting 1 before the division makes 10800 unpack to row 0 with x = 54 instead of row 1 with
// x = -54. Zero is handled apart because 0 - 1 would wrap around. 49686400 gives row 4600 and rest
// 6400, so x = 10, y = 5.
StatsVector StatsPositionConverter::UnconvertPosition(std::uint32_t value) {
    // A remainder of exactly one stride stays in its row.
    const std::uint32_t rows = value == 0 ? 0 : (value - 1) / PitchLength;
    const std::uint32_t rest = value - rows * PitchLength;
    const float x = static_cast<float>(rest) / 100.0f - PitchLengthFloat * 0.5f;
    const float y = static_cast<float>(rows) / 100.0f - PitchWidthFloat * 0.5f;
    return {x, y, 0.0f};
}

float GroundDistance(const StatsVector& a, const StatsVector& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float Distance(const StatsVector& a, const StatsVector& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace stats

#pragma once
// Packed pitch positions of the match statistics. Every position the
// statistics keep (recorded events, ball and player samples) is one unsigned
// 32-bit number: centimetres along the packing area (the pitch with a 2 m
// margin, x -54..54, y -41..41) plus centimetres across it times the row
// stride. Height is not kept, and positions within 5 m of either end of the
// packing area move 1 m towards the centre. Unpacking gives a plain value
// vector, never one of the engine's pooled vectors: reading a statistic must
// not touch what the simulation draws from.
#include <cstdint>

namespace ME {
struct v3d;
}

namespace stats {

// A pitch position as the statistics hand it out: metres from the centre
// spot, x along the pitch, y across, z up.
struct StatsVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const StatsVector&) const = default;
};

class StatsPositionConverter {
public:
    static constexpr std::uint32_t PitchLength = 10800;  // centimetres, and the row stride
    static constexpr std::uint32_t PitchWidth = 8200;
    static constexpr float PitchLengthFloat = 108.0f;
    static constexpr float PitchWidthFloat = 82.0f;

    static std::uint32_t ConvertPosition(float x, float y, float z);
    static std::uint32_t ConvertPosition(const StatsVector& position);
    static std::uint32_t ConvertPosition(const ME::v3d& position);
    static StatsVector UnconvertPosition(std::uint32_t value);
};

// The ground-plane distance (x and y) and the distance over all three axes.
float GroundDistance(const StatsVector& a, const StatsVector& b);
float Distance(const StatsVector& a, const StatsVector& b);

}  // namespace stats

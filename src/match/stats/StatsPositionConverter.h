#pragma once
// Packs a pitch position into one unsigned 32-bit number and back, as the
// statistics keep every recorded position: centimetres along and across a
// packing area 2 m wider than the pitch on every side, height dropped, and
// positions near either end moved 1 m towards the centre.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <cstdint>

namespace ME {

class StatsPositionConverter {
public:
    static constexpr std::uint32_t PitchLength = 10800;
    static constexpr std::uint32_t PitchWidth = 8200;
    static constexpr float PitchLengthFloat = 108.0f;
    static constexpr float PitchWidthFloat = 82.0f;

    static std::uint32_t ConvertPosition(float x, float y, float z);
    static std::uint32_t ConvertPosition(const v3d& position) {
        return ConvertPosition(position.vx, position.vy, position.vz);
    }
    // A new vector with z = 0.
    static Ref<v3d> UnconvertPosition(std::uint32_t value);
};

}  // namespace ME

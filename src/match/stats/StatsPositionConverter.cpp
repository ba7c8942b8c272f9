#include "match/stats/StatsPositionConverter.h"

#include <cmath>

namespace ME {

std::uint32_t StatsPositionConverter::ConvertPosition(float x, float y_, float /*z*/) {
    float xf = (x + PitchLengthFloat * 0.5f) * 100.0f;
    if (xf < 500.0f)
        xf = xf + 100.0f;
    else if (static_cast<float>(PitchLength) - xf < 500.0f)
        xf = xf - 100.0f;
    const auto yc = static_cast<std::int32_t>(std::floor((y_ + PitchWidthFloat * 0.5f) * 100.0f));
    const auto xc = static_cast<std::int32_t>(xf);
    return static_cast<std::uint32_t>(xc) + static_cast<std::uint32_t>(yc) * PitchLength;
}

Ref<v3d> StatsPositionConverter::UnconvertPosition(std::uint32_t value) {
    const std::uint32_t rows = value == 0 ? 0 : (value - 1) / PitchLength;
    const std::uint32_t rest = value - rows * PitchLength;
    const float x = static_cast<float>(rest) / 100.0f - PitchLengthFloat * 0.5f;
    const float y = static_cast<float>(rows) / 100.0f - PitchWidthFloat * 0.5f;
    return makeRef<v3d>(x, y, 0.0f);
}

}  // namespace ME

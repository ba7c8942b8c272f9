#pragma once
// A tally of positions into the three thirds of the pitch along its length
// (left x < -17.33, centre up to 17.33, right beyond): per side for the ball
// at every counted event (the possession-by-thirds figures) and per side and
// event type for the events as they are built.
#include "match/stats/StatsPositionConverter.h"

#include <array>
#include <cstdint>
#include <optional>

namespace stats {

class ThirdData {
public:
    std::int32_t leftThird = 0;
    std::int32_t centerThird = 0;
    std::int32_t rightThird = 0;

    // A missing position is logged and changes nothing.
    void AddPosition(const std::optional<StatsVector>& position);
    std::int32_t GetTotalData() const { return leftThird + centerThird + rightThird; }
    std::array<float, 3> GetThirdData() const;
    // Each count / sum x 100; no positions give three not-a-number values.
    std::array<float, 3> GetThirdPercentages() const;
};

}  // namespace stats

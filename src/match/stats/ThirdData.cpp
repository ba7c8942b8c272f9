/*
 * Counts positions by pitch third, using the x coordinate alone, and returns the counts raw or as
 * percentages.
 */
#include "match/stats/ThirdData.h"

#include "match/stats/PitchThirds.h"
#include "platform/Debug.h"

namespace stats {

void ThirdData::AddPosition(const std::optional<StatsVector>& position) {
    if (!position) {
        Debug::LogError("Position was null for some reason,returning");
        return;
    }
    // Thirds 1 and 2 are named; whatever else GetPitchThird returns counts as right.
    switch (PitchThirds::GetPitchThird(position->x)) {
        case 1: ++leftThird; break;
        case 2: ++centerThird; break;
        default: ++rightThird; break;
    }
}

std::array<float, 3> ThirdData::GetThirdData() const {
    return {static_cast<float>(leftThird), static_cast<float>(centerThird), static_cast<float>(rightThird)};
}

std::array<float, 3> ThirdData::GetThirdPercentages() const {
    // The sum is a float so that the divisions keep their fractions: counts 1, 1 and 2 give 25, 25
    // and 50.
    const float sum = static_cast<float>(leftThird + centerThird + rightThird);
    return {static_cast<float>(leftThird) / sum * 100.0f, static_cast<float>(centerThird) / sum * 100.0f,
            static_cast<float>(rightThird) / sum * 100.0f};
}

}  // namespace stats

#pragma once
// The end-of-season reward ladder's tiers by club value: sorted by their
// threshold, lowest first, and the tier a club value reaches.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace GVX::EndOfSeasonTiers {

// Sorts the tiers (objects with "ClubValue") by threshold, lowest first,
// equal thresholds keeping their order; the highest position whose
// threshold is not above the club value, or none when the value is below
// every threshold (the club has earned no tier).
std::optional<std::size_t> TierForClubValue(std::vector<nlohmann::json>& tiers, std::int64_t clubValue);

}  // namespace GVX::EndOfSeasonTiers

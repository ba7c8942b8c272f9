/*
 * Sorts the caller's own list in place, so the returned position refers to the new order.
 */
#include "economy/seasonpass/EndOfSeasonTiers.h"

#include <algorithm>

namespace GVX::EndOfSeasonTiers {

std::optional<std::size_t> TierForClubValue(std::vector<nlohmann::json>& tiers, std::int64_t clubValue) {
    const auto threshold = [](const nlohmann::json& tier) { return tier.value("ClubValue", std::int64_t{0}); };
    std::stable_sort(tiers.begin(), tiers.end(), [&](const auto& a, const auto& b) { return threshold(a) < threshold(b); });
    // Testing before the decrement stops the unsigned index at 0. Thresholds 0, 100, 100 with
    // value 150 give position 2.
    for (std::size_t i = tiers.size(); i-- > 0;)
        if (threshold(tiers[i]) <= clubValue) return i;
    return std::nullopt;
}

}  // namespace GVX::EndOfSeasonTiers

#pragma once
// A clan event's goal thresholds and pack tiers: the threshold a count of
// goals plays for, its position in the clan's list, and the pack tier and
// sprite of that position. A count past the last threshold has reached the
// top, and earns the top tier, as does any position from the fourth on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GVX::ClanEventRules {

// The threshold being played for: 50 without a list; otherwise the first
// one, in list order, that the goals have not passed, or the last one when
// they have passed them all.
std::int32_t CurrentThreshold(std::int32_t goals, const std::vector<std::int32_t>& thresholds);
// The position of the current threshold's first occurrence; none without a list.
std::optional<std::size_t> ThresholdPosition(std::int32_t goals, const std::vector<std::int32_t>& thresholds);
// "bronze", "silver", "gold" or "diamond".
std::string PackType(std::int32_t goals, const std::vector<std::int32_t>& thresholds);
// The pack sprite type: 7 bronze, 8 silver, 9 gold, 10 diamond.
std::int32_t PackSpriteType(std::int32_t goals, const std::vector<std::int32_t>& thresholds);

} // namespace GVX::ClanEventRules

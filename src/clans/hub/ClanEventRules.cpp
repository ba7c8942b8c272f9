/*
 * Turns a goal count and a clan's threshold list into a position and from there into a pack tier.
 * PackType and PackSpriteType both go through Tier, so the pack's name and its sprite agree.
 */
#include "clans/hub/ClanEventRules.h"

#include <algorithm>

namespace GVX::ClanEventRules {

std::int32_t CurrentThreshold(std::int32_t goals, const std::vector<std::int32_t>& thresholds) {
    if (thresholds.empty()) return 50;
    for (std::int32_t t : thresholds)
        if (t >= goals) return t;
    return thresholds.back();
}

std::optional<std::size_t> ThresholdPosition(std::int32_t goals, const std::vector<std::int32_t>& thresholds) {
    if (thresholds.empty()) return std::nullopt;
    const std::int32_t current = CurrentThreshold(goals, thresholds);
    // The search can't miss, because CurrentThreshold returned a value taken from this same
    // non-empty list.
    return static_cast<std::size_t>(std::find(thresholds.begin(), thresholds.end(), current) - thresholds.begin());
}

namespace {

int Tier(std::int32_t goals, const std::vector<std::int32_t>& thresholds) {
    const auto position = ThresholdPosition(goals, thresholds);
    if (!position) return 0;
    // The cap keeps the index inside the four names: with thresholds 10, 20, 30, 40, 50 and 45
    // goals, position 4 becomes tier 3.
    return static_cast<int>(std::min<std::size_t>(*position, 3));
}

} // namespace

std::string PackType(std::int32_t goals, const std::vector<std::int32_t>& thresholds) {
    static const char* names[] = {"bronze", "silver", "gold", "diamond"};
    return names[Tier(goals, thresholds)];
}

std::int32_t PackSpriteType(std::int32_t goals, const std::vector<std::int32_t>& thresholds) {
    return 7 + Tier(goals, thresholds);
}

} // namespace GVX::ClanEventRules

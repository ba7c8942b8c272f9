/*
 * Each query goes to the installed function when there is one and otherwise to a plain rule
 * computed here, so callers get an answer either way.
 */
#include "match/models/ModelKitColours.h"

#include <algorithm>
#include <cmath>

namespace {

float distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace

Color ModelKitColours::GetHomeKeeperColor(const Color& colour, const Color& other) {
    return homeKeeperColour ? homeKeeperColour(colour, other) : colour;
}

Color ModelKitColours::FindHighestContrastColor(const Color& home, const Color& away,
                                                const std::vector<Color>& candidates) {
    if (highestContrastColour) return highestContrastColour(home, away, candidates);
    Color best{0, 0, 0, 1};
    // Starting below zero lets a candidate identical to a team colour, contrast 0, still replace
    // the default black.
    float bestContrast = -1.0f;
    for (const Color& c : candidates) {
        const float contrast = std::min(distance(c, home), distance(c, away));
        if (contrast > bestContrast) {
            bestContrast = contrast;
            best = c;
        }
    }
    return best;
}

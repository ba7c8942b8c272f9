#pragma once
// The per-club kit overrides of the fixture kit colours: for each listed
// club a fixed colour per override function (shirt colours, shorts, socks,
// trims, name, number and shorts-number texts, in the twelve-slot order) of
// its home and away families, and its fixed home and away patterns. Each
// text pair's outline lists the same clubs as its text colour, except that
// the away name and number outlines list one further club. The palette
// holds the named colours the rows use.
#include "match/day/MatchdayKit.h"
#include "platform/Color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ME {

struct ClubKitOverride {
    using Family = std::array<std::optional<Color>, 12>;
    std::int16_t clubID = 0;
    Family home, away;
    std::optional<MatchdayKitStyle> homePattern, awayPattern;
};

class ClubKitOverrides {
public:
    // The named colours of the rows, read from hexadecimal text on first use.
    struct Palette {
        Color navyBlue, brightGreen, darkGreen, darkBlue, gold, darkRed, purple, maroon, turquoise;
        Color skyBlue, claret, amber, tangerine, royalBlue, cherry, olive, slate, coral;
    };
    static const Palette& palette();
    // The row of a club; null for a club without overrides.
    static const ClubKitOverride* Find(std::int16_t clubID);
    static const std::vector<ClubKitOverride>& All();
};

}  // namespace ME

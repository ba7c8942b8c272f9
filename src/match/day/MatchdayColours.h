#pragma once
// The match day's colour services: rating and fitness text colours and the
// hexadecimal kit colours of the team records ("E90202", "#FF0000",
// "00FF0080"). Parsing never throws: kit colours come from records built
// elsewhere (online, the match server), and a bad one must not stop a match
// start, so a text that is not hexadecimal gives the default colour and a log
// line.
#include "platform/Color.h"

#include <string>
#include <string_view>

namespace ME {

class MatchdayColours {
public:
    // The platform's standard yellow: the colour of a missing text.
    static constexpr Color DefaultColour{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    static Color getColourForText(float value);
    static Color getColourForFitnessText(float value);

    // Red, green and blue from characters 0-1, 2-3 and 4-5 after any leading
    // "#" (a pair beyond the end counts as "aa"), alpha from 6-7 when the text
    // has exactly eight characters. A pair that is not hexadecimal gives the
    // default colour and logs an error.
    static Color HexToColour(std::string_view hex);
    // Like HexToColour, but says whether the text parsed.
    static bool TryHexToColour(std::string_view hex, Color& out);
    // Six upper-case hexadecimal digits RRGGBB, no "#", no alpha.
    static std::string ColourToHex(const Color& colour);
};

}  // namespace ME

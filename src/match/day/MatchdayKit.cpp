/*
 * Stores kit colours and turns style text into a MatchdayKitStyle. ParseStyle trims the text,
 * tries it as a whole number, then looks it up by name; the text overloads of the style setters
 * rely on it and replace an empty result with noStripes.
 */
#include "match/day/MatchdayKit.h"

#include <array>
#include <cctype>
#include <charconv>

namespace ME {

namespace {

// Each position is the enum value of that name, so both lists must keep the same order. A missing
// entry would leave a null pointer for the name search to read.
constexpr std::array<const char*, MatchdayKit::NUM_STYLES> kStyleNames = {
    "noStripes",    "verticalStripes",  "alternateSleeves", "centreStripe",
    "horizontalStripes", "checkeredDiamonds", "alternativeSleeves", "armStripes",
    "verticalLines", "centreStripeHorizontal", "chequeredDiamonds", "diagonalStripe",
    "halfHalf",     "topStripe",        "differentColouredSleeves", "Block",
    "Stripes",      "Sleeves",          "HalfHalf",         "Hoops"};

// Bytes go through unsigned char because tolower is undefined for negative values other than EOF.
bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

void MatchdayKit::SetHomeKits(std::string colour1, std::string colour2) {
    HomeColour1 = std::move(colour1);
    HomeColour2 = std::move(colour2);
}

void MatchdayKit::SetAwayKits(std::string colour1, std::string colour2) {
    AwayColour1 = std::move(colour1);
    AwayColour2 = std::move(colour2);
}

std::optional<MatchdayKitStyle> MatchdayKit::ParseStyle(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12" gives halfHalf, while "12a" falls through to the
    // name search and finds nothing.
    if (ec == std::errc() && end == text.data() + text.size()) {
        if (number < 0 || number >= NUM_STYLES) return std::nullopt;
        return static_cast<MatchdayKitStyle>(number);
    }
    // Searching upwards makes "HALFHALF" return 12 (halfHalf), never 18 (HalfHalf).
    for (std::size_t i = 0; i < kStyleNames.size(); ++i)
        if (equalNoCase(text, kStyleNames[i])) return static_cast<MatchdayKitStyle>(i);
    return std::nullopt;
}

}  // namespace ME

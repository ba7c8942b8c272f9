/*
 * Turns ratings into display colours and converts colours to and from hexadecimal text.
 * TryHexToColour does the parsing for the others: HexToColour adds a log entry on failure, and
 * fromHex, used for the constants here, ignores the result. A failed parse leaves DefaultColour in
 * the output.
 */
#include "match/day/MatchdayColours.h"

#include "platform/Debug.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace ME {

namespace {

constexpr float kByte = 0.003921569f;

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// One byte from a pair of characters, white space around it allowed.
std::optional<int> parsePair(std::string_view pair) {
    while (!pair.empty() && std::isspace(static_cast<unsigned char>(pair.front()))) pair.remove_prefix(1);
    while (!pair.empty() && std::isspace(static_cast<unsigned char>(pair.back()))) pair.remove_suffix(1);
    // White space alone is no byte, but a single digit beside a space is: " 7" reads as 7, and
    // "D7" as 13 * 16 + 7 = 215.
    if (pair.empty()) return std::nullopt;
    int value = 0;
    for (char c : pair) {
        std::optional<int> d = hexDigit(c);
        if (!d) return std::nullopt;
        value = value * 16 + *d;
    }
    return value;
}

Color fromHex(const char* hex) {
    Color c;
    MatchdayColours::TryHexToColour(hex, c);
    return c;
}

}  // namespace

// Upper bounds are inclusive: 6.0 is still orange, 6.1 already green.
Color MatchdayColours::getColourForText(float value) {
    if (value <= 4.0f) return {1.0f, 0.0f, 0.0f, 1.0f};
    if (value <= 6.0f) return {1.0f, 0.44f, 0.0f, 1.0f};
    if (value <= 8.0f) return {0.63f, 0.81f, 0.0f, 1.0f};
    return {0.0f, 1.0f, 0.13f, 1.0f};
}

Color MatchdayColours::getColourForFitnessText(float value) {
    if (value <= 60.0f) return fromHex("921000");
    if (value <= 70.0f) return fromHex("D7702C");
    if (value <= 75.0f) return fromHex("E7C600");
    if (value <= 80.0f) return fromHex("EBFF2B");
    if (value <= 90.0f) return fromHex("B2FF35");
    if (value <= 95.0f) return fromHex("5DFF3B");
    return fromHex("26D241");
}

bool MatchdayColours::TryHexToColour(std::string_view hex, Color& out) {
    out = DefaultColour;
    // Empty text succeeds with DefaultColour. A lone "#" is not empty at this point; it loses its
    // mark below and then has every pair missing.
    if (hex.empty()) return true;
    while (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    auto component = [&](std::size_t at) -> std::optional<int> {
        // A pair the text is too short for counts as 0xaa, not as an error: "12FF" gives 18, 255
        // and 170.
        if (at + 2 > hex.size()) return 0xaa;
        return parsePair(hex.substr(at, 2));
    };
    std::optional<int> r = component(0), g = component(2), b = component(4);
    // Only exactly eight characters carry alpha; at any other length the colour is opaque and
    // characters after the sixth are ignored.
    std::optional<int> a = hex.size() == 8 ? parsePair(hex.substr(6, 2)) : std::optional<int>(255);
    if (!r || !g || !b || !a) return false;
    out = {static_cast<float>(*r) * kByte, static_cast<float>(*g) * kByte, static_cast<float>(*b) * kByte,
           hex.size() == 8 ? static_cast<float>(*a) * kByte : 1.0f};
    return true;
}

Color MatchdayColours::HexToColour(std::string_view hex) {
    Color c;
    if (!TryHexToColour(hex, c)) {
        Debug::LogError("MatchdayColours::HexToColour() - not a hexadecimal colour: \"" + std::string(hex) +
                        "\"; the default colour is used");
        c = DefaultColour;
    }
    return c;
}

std::string MatchdayColours::ColourToHex(const Color& colour) {
    // Clamping keeps each value within two digits, so six digits and the terminator fit in `text`.
    // A channel of 0.44 becomes 112.2, rounds to 112 and is written as 70; alpha is dropped.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}

}  // namespace ME

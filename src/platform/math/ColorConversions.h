#pragma once
// Conversions of the runtime's colour: to and from hue, saturation and value,
// to and from hexadecimal text, and to and from 32-bit colours of one byte a
// channel. Float channels go to bytes clamped to 0 ... 1, times 255, rounded.
#include "platform/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A colour of one byte a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

namespace ColorConversions {

Color32 ToColor32(const Color& c);
Color FromColor32(const Color32& c);

// Hue, saturation and value, each 0 ... 1 (hue 0 and 1 are red).
struct HSV {
    float h = 0.0f, s = 0.0f, v = 0.0f;
};
HSV RGBToHSV(const Color& c);
// Alpha 1.
Color HSVToRGB(float h, float s, float v);

// "RRGGBB" and "RRGGBBAA", upper-case, no leading "#".
std::string ToHexRGB(const Color& c);
std::string ToHexRGBA(const Color& c);
// CIELAB of an 8-bit sRGB colour (D65 white), and the CIE 1976 colour
// difference of two: the distance of their L*, a*, b*.
struct Lab {
    double L = 0.0, a = 0.0, b = 0.0;
};
Lab SRGBToLab(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
double DeltaE76(const Lab& first, const Lab& second);

// Reads "RRGGBB" or "RRGGBBAA" (alpha 1 without it), with or without a
// leading "#", upper or lower case; none for any other text.
std::optional<Color> ParseHex(std::string_view text);

}  // namespace ColorConversions

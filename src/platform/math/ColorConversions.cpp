/*
 * Converts colours between float channels, bytes, hex text, HSV and CIELAB with stateless
 * functions. Hex output goes through the byte conversion, so it shares its clamping and rounding,
 * and parsing builds bytes first and then turns them into floats. The Lab path takes bytes
 * directly and works in double precision.
 */
#include "platform/math/ColorConversions.h"

#include <algorithm>
#include <cmath>

namespace ColorConversions {

namespace {

// Clamping first keeps the rounded value within a byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendByte(std::string& out, std::uint8_t b) {
    static const char digits[] = "0123456789ABCDEF";
    // High digit first: 200 is 12 * 16 + 8 and appends "C8".
    out += digits[b >> 4];
    out += digits[b & 15];
}

}  // namespace

Color32 ToColor32(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Color FromColor32(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

HSV RGBToHSV(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    HSV out;
    out.v = max;
    out.s = max > 0.0f ? delta / max : 0.0f;
    // Greys and black have no hue; leaving here keeps h at 0 and avoids dividing by zero.
    if (delta <= 0.0f) return out;
    float h;
    // Exact comparison works because max is a copy of one channel. For (0.5, 0.25, 0.75) blue is
    // the largest: 4 + 0.25 / 0.5 = 4.5, and a sixth of that is hue 0.75.
    if (max == c.r) {
        h = (c.g - c.b) / delta;
    } else if (max == c.g) {
        h = 2.0f + (c.b - c.r) / delta;
    } else {
        h = 4.0f + (c.r - c.g) / delta;
    }
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
    out.h = h;
    return out;
}

Color HSVToRGB(float h, float s, float v) {
    // Any finite hue wraps into one turn, so 1 is red again and -0.25 equals 0.75.
    h = h - std::floor(h);
    const float sector = h * 6.0f;
    // The remainder covers a tiny negative hue whose wrapped value rounds up to 1, which would
    // otherwise give sector 6.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

std::string ToHexRGB(const Color& c) {
    Color32 b = ToColor32(c);
    std::string out;
    appendByte(out, b.r);
    appendByte(out, b.g);
    appendByte(out, b.b);
    return out;
}

std::string ToHexRGBA(const Color& c) {
    std::string out = ToHexRGB(c);
    appendByte(out, ToColor32(c).a);
    return out;
}

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // An even length also guarantees that text[i + 1] exists in the loop. One "#" at most is
    // removed, so "##FF8000" fails here with seven characters left.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255 and is overwritten by a fourth pair of digits.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return FromColor32({bytes[0], bytes[1], bytes[2], bytes[3]});
}

Lab SRGBToLab(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    auto linear = [](std::uint8_t byte) {
        const double c = byte / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(red), g = linear(green), b = linear(blue);
    // sRGB to XYZ, then relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = (0.2126729 * r + 0.7151522 * g + 0.0721750 * b) / 1.0;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    auto f = [](double t) {
        constexpr double delta = 6.0 / 29.0;
        // The cube root and the straight line meet at t = (6/29)^3, both giving 6/29. For black, f
        // is 4/29, so L = 116 * 4/29 - 16 = 0.
        return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
    };
    const double fx = f(x), fy = f(y), fz = f(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE76(const Lab& first, const Lab& second) {
    const double dL = first.L - second.L, da = first.a - second.a, db = first.b - second.b;
    return std::sqrt(dL * dL + da * da + db * db);
}

}  // namespace ColorConversions

/*
 * Picks a unit by testing from the largest down, then rounds and trims the quotient; a negative
 * count passes no test and is printed in bytes.
 */
#include "app/core/MemoryValueConversion.h"

#include <cmath>
#include <cstdio>

namespace {

std::string rounded(double value, int decimalPlaces) {
    if (decimalPlaces < 0) decimalPlaces = 0;
    const double scale = std::pow(10.0, decimalPlaces);
    value = std::nearbyint(value * scale) / scale;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimalPlaces, value);
    std::string out = text;
    // Without a decimal point the zeros belong to the number: 120 must not become 12.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

}  // namespace

std::string MemoryValueConversion::ToPrettySize(std::int64_t bytes, int decimalPlaces) {
    const double value = static_cast<double>(bytes);
    // The test is strict, so exactly 1024 bytes gives "1024B", while 1536 gives "1.5Kb".
    if (value / std::ldexp(1.0, 40) > 1) return rounded(value / std::ldexp(1.0, 40), decimalPlaces) + "Tb";
    if (value / std::ldexp(1.0, 20) > 1) return rounded(value / std::ldexp(1.0, 20), decimalPlaces) + "Mb";
    if (value / std::ldexp(1.0, 10) > 1) return rounded(value / std::ldexp(1.0, 10), decimalPlaces) + "Kb";
    return std::to_string(bytes) + "B";
}

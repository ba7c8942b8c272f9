/*
 * Both functions format into a stack buffer: to_chars picks the fewest digits that round-trip,
 * snprintf rounds to the number of decimals asked for.
 */
#include "match/markers/NumberText.h"

#include <charconv>
#include <cstdio>

std::string ShortestNumberText(float value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FixedNumberText(float value, int decimals) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

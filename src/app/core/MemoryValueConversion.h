#pragma once
// Byte counts as short size texts for the developer memory displays: the
// largest unit of 2^40, 2^20 or 2^10 bytes in which the value exceeds 1
// ("1.5Tb", "12.25Mb", "3Kb"), else bytes ("512B"), rounded to the given
// decimal places (halves to even) without trailing zeros.
#include <cstdint>
#include <string>

class MemoryValueConversion {
public:
    static std::string ToPrettySize(std::int64_t bytes, int decimalPlaces = 1);
};

#pragma once
// Screen aspect ratios for the UI's scaling ("16:9" for 1920 x 1080).
#include <cstdint>
#include <string>

class AspectRatioCalculator {
public:
    // Width and height divided by their greatest common divisor, as "W:H";
    // std::invalid_argument when both are 0.
    static std::string GetAspectRatio(std::int32_t width, std::int32_t height);
    // Euclid's remainder loop.
    static std::int32_t GreatestCommonDivisor(std::int32_t a, std::int32_t b);
    static std::int32_t LowestCommonMultiple(std::int32_t a, std::int32_t b);
};

/*
 * Reduces pairs of integers by Euclid's algorithm, on which the other two functions build.
 */
#include "app/util/AspectRatioCalculator.h"

#include <stdexcept>

std::int32_t AspectRatioCalculator::GreatestCommonDivisor(std::int32_t a, std::int32_t b) {
    // For 1920 and 1080 the remainders are 840, 240, 120 and 0, which leaves 120.
    while (b != 0) {
        std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::int32_t AspectRatioCalculator::LowestCommonMultiple(std::int32_t a, std::int32_t b) {
    std::int32_t gcd = GreatestCommonDivisor(a, b);
    if (gcd == 0) throw std::invalid_argument("lowest common multiple of 0 and 0");
    // Dividing before multiplying keeps the intermediate value small.
    return a / gcd * b;
}

std::string AspectRatioCalculator::GetAspectRatio(std::int32_t width, std::int32_t height) {
    std::int32_t gcd = GreatestCommonDivisor(width, height);
    if (gcd == 0) throw std::invalid_argument("aspect ratio of a 0 x 0 screen");
    return std::to_string(width / gcd) + ":" + std::to_string(height / gcd);
}

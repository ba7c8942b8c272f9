/*
 * Reduces the wrapped generator's raw draws to integers, doubles and bytes by remainder or
 * scaling. Each draw advances the one seed, so reordering calls changes their results. Rejected
 * bounds throw before anything is drawn.
 */
#include "me/geometry/RNG.h"

#include <stdexcept>
#include <string>

namespace ME {

namespace {
// Two's-complement wrap, so extreme bounds behave as 32-bit arithmetic does
// instead of overflowing.
int wrapAdd(int x, int y) {
    return static_cast<int>(static_cast<unsigned>(x) + static_cast<unsigned>(y));
}
int wrapSub(int x, int y) {
    return static_cast<int>(static_cast<unsigned>(x) - static_cast<unsigned>(y));
}
}  // namespace

int RNG::GetRand() { return rand.Next() % 2147483646; }

int RNG::GetRand(int max) {
    if (max == 0) return 0;
    return rand.Next() % max;
}

int RNG::GetRand(int min, int max) {
    if (max == 0) return 0;
    int span = wrapAdd(wrapSub(max, min), 1);
    // Zero when max is min - 1 or the full int range wraps; the remainder below would divide by
    // it.
    if (span == 0)
        throw std::invalid_argument("RNG::GetRand: empty range [" + std::to_string(min) + ", " +
                                    std::to_string(max) + "]");
    // For 3 ... 7 the span is 5, so a draw of 12 gives 3 + 2 = 5.
    return wrapAdd(min, rand.Next() % span);
}

double RNG::GetRand(double min, double max) {
    if (max == 0.0) return 0.0;
    float fmin = static_cast<float>(min);
    float fmax = static_cast<float>(max);
    return static_cast<double>((fmax - fmin) * rand.Float() + fmin);
}

std::uint8_t RNG::GetRandByteLessThan(int Value) {
    if (Value < 1 || Value > 256)
        throw std::invalid_argument("RNG::GetRandByteLessThan: bound " + std::to_string(Value) +
                                    " is outside 1 ... 256");
    // At 256 the largest remainder is 255, which still fits.
    return static_cast<std::uint8_t>((rand.Next() % 2147483647) % Value);
}

}  // namespace ME

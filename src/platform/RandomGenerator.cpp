#include "platform/RandomGenerator.h"

#include <atomic>
#include <chrono>

namespace {
// Told apart even when two generators are made within one clock tick.
std::atomic<std::uint32_t> gMade{0};
}  // namespace

RandomGenerator::RandomGenerator()
    : engine_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                         std::chrono::system_clock::now().time_since_epoch().count()) ^
              (gMade.fetch_add(1) * 0x9E3779B9u)) {}

RandomGenerator::RandomGenerator(std::uint32_t seed) : engine_(seed) {}

int RandomGenerator::Next() { return std::uniform_int_distribution<int>(0, 2147483646)(engine_); }

int RandomGenerator::Next(int maxExclusive) { return Next(0, maxExclusive); }

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

double RandomGenerator::NextDouble() {
    // 53 random bits: 27 from one draw, 26 from the next (two statements, so
    // the order of the draws is fixed).
    const std::uint64_t high = engine_() >> 5;
    const std::uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Closed at both ends: a draw over [0, 1] of 2^24 + 1 evenly spaced steps.
    const std::uint32_t steps = 1u << 24;
    const float f = static_cast<float>(std::uniform_int_distribution<std::uint32_t>(0, steps)(engine_)) /
                    static_cast<float>(steps);
    return minInclusive + (maxInclusive - minInclusive) * f;
}

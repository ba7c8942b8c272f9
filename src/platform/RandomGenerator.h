#pragma once
// A general-purpose random generator for presentation choices (which clip,
// which text, where the crowd looks): seeded from the clock when made, or
// from a given seed. It has nothing to do with the match engine's seeded
// generator, whose draws take part in replays; draws from here never do.
// One generator is for one thread.
#include <cstdint>
#include <random>

class RandomGenerator {
public:
    // Seeded from the clock.
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed);

    // A whole number from 0 up to 2^31 - 2.
    int Next();
    // From 0 up to maxExclusive - 1 (0 when maxExclusive is 1 or less).
    int Next(int maxExclusive);
    // From minInclusive up to maxExclusive - 1 (minInclusive when the range
    // is empty).
    int Next(int minInclusive, int maxExclusive);
    // From 0 up to (not including) 1.
    double NextDouble();
    // Range draws: integers half-open [min, max), floats closed [min, max].
    int Range(int minInclusive, int maxExclusive) { return Next(minInclusive, maxExclusive); }
    float Range(float minInclusive, float maxInclusive);

private:
    std::mt19937 engine_;
};

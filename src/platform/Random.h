#pragma once
// The runtime's process-wide random draws for code outside the match
// simulation (which has its own seeded generator). Seeded from the clock at
// start; InitState makes the draws repeatable. Safe from any thread.
class Random {
public:
    // An integer from minInclusive up to maxExclusive - 1; minInclusive when
    // the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float from minInclusive to maxInclusive, both included.
    static float Range(float minInclusive, float maxInclusive);
    // A float from 0 to 1, both included.
    static float value() { return Range(0.0f, 1.0f); }
    static void InitState(unsigned seed);
};

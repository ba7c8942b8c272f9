#pragma once
// The runtime's process-wide random draws for code outside the match
// simulation (which has its own seeded generator). Seeded from the clock at
// start; InitState makes the draws repeatable.
class Random {
public:
    // An integer from minInclusive up to maxExclusive - 1; minInclusive when
    // the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static void InitState(unsigned seed);
};

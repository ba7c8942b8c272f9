#pragma once
// A seeded generator for match-day code that runs beside the simulation and
// is never rolled back.
#include "me/geometry/Rand.h"

#include <cstdint>

namespace ME {

class RNG {
public:
    Rand rand;

    RNG() : rand(0) {}
    explicit RNG(int seed) : rand(0) { SetSeed(seed); }

    int GetSeed() const { return rand.getSeed(); }
    void SetSeed(int seed) { rand.setSeed(seed); }

    int GetRand();
    // 0 without a draw when max is 0.
    int GetRand(int max);
    // min ... max inclusive; 0 without a draw when max is 0.
    int GetRand(int min, int max);
    // (max - min) * draw + min in single precision; 0 without a draw when max is 0.
    double GetRand(double min, double max);
    // 0 ... Value - 1 for Value in 1 ... 256.
    std::uint8_t GetRandByteLessThan(int Value);
    float BellCurve(int n) { return rand.bellCurve(n); }
};

}  // namespace ME

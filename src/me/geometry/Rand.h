#pragma once
// Seeded Park-Miller minimal standard generators.
//
// `Rand` is the plain generator; `cRand` (cRand.h) adds the vector and zone
// draws the simulation needs, and `RNG` (RNG.h) wraps a `Rand` for code that
// runs beside the simulation. The whole state that matters is the 32-bit
// seed, so saving and restoring it replays the same numbers.
#include "me/geometry/meConst.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ME {

// The generator step shared by `Rand` and `cRand`, with Schrage's
// decomposition so that no product leaves 32 bits.
namespace parkMiller {
inline constexpr int a = 16807;
inline constexpr int m = 2147483647;
inline constexpr int q = 127773;
inline constexpr int r = 2836;

inline int next(int& seed, int& frig) {
    int hi = seed / q;
    int lo = seed - hi * q;
    int t = a * lo - r * hi;
    seed = t;
    if (t >= 1) return t;
    if (t < 0) {
        t += m;
    } else {
        // A seed of 0 (or a multiple of m) would stick at 0; step out of it.
        t = frig;
        ++frig;
    }
    seed = t;
    return t;
}

inline float toFloat(int raw) { return static_cast<float>(raw % 999999) / 1000000.0f; }
}  // namespace parkMiller

class Rand {
public:
    static constexpr int a = parkMiller::a;
    static constexpr int m = parkMiller::m;
    static constexpr int q = parkMiller::q;
    static constexpr int r = parkMiller::r;

    int seed = 1;
    int frig = 0;

    explicit Rand(int seed_) : seed(seed_) {}

    int Next() { return parkMiller::next(seed, frig); }
    int getSeed() const { return seed; }
    void setSeed(int value) { seed = value; }

    // The raw value for 0; otherwise a remainder with the raw value's sign.
    int Int(int max) { return max == 0 ? Next() : Next() % max; }
    // 0 ... 0.999998.
    float Float() { return parkMiller::toFloat(Next()); }
    int Toss(float chance) { return Float() < chance ? 1 : -1; }
    float minMax(float min, float max) { return (max - min) * Float() + min; }
    float minMax(cRange range) { return range.min + Float() * (range.max - range.min); }
    // Mean of n draws less 0.5; n must be at least 1.
    float bellCurve(int n);

    // An element picked by one draw; an empty list gives the empty value
    // without a draw.
    template <class T>
    T list(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(Int(static_cast<int>(items.size())))];
    }
};

}  // namespace ME

/*
 * All draws come from one shared generator, and a mutex held for each call keeps threads from
 * disturbing its state.
 */
#include "platform/Random.h"

#include "platform/RandomGenerator.h"

#include <mutex>

namespace {
std::mutex gMutex;
RandomGenerator& generator() {
    // Built on first use, which happens with gMutex held.
    static RandomGenerator g;
    return g;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    std::lock_guard<std::mutex> lock(gMutex);
    return generator().Next(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    std::lock_guard<std::mutex> lock(gMutex);
    return generator().Range(minInclusive, maxInclusive);
}

void Random::InitState(unsigned seed) {
    std::lock_guard<std::mutex> lock(gMutex);
    generator() = RandomGenerator(seed);
}

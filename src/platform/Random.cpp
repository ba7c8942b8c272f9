#include "platform/Random.h"

#include <chrono>
#include <mutex>
#include <random>

namespace {
std::mutex gMutex;
std::mt19937& engine() {
    static std::mt19937 e(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return e;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::lock_guard<std::mutex> lock(gMutex);
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine());
}

void Random::InitState(unsigned seed) {
    std::lock_guard<std::mutex> lock(gMutex);
    engine().seed(seed);
}

#pragma once
// How much a player's confidence moves after each kind of event, and where
// every player's confidence starts. Each pair is {on failure, on success}.
#include <array>

namespace ME {

struct cConfidenceConstants {
    static constexpr float shotOnTarget = 0.2f;
    static constexpr float shotNotOnTarget = 0.1f;
    static constexpr float shotEasyMiss = -0.5f;

    static constexpr std::array<float, 2> keeperCatchBall = {-0.1f, 0.1f};
    static constexpr std::array<float, 2> keeperDeflectBall = {-0.1f, 0.1f};
    static constexpr std::array<float, 2> defenderTackle = {-0.1f, 0.1f};
    static constexpr std::array<float, 2> dodgedTackle = {-0.1f, 0.1f};
    static constexpr std::array<float, 2> pass = {-0.2f, 0.05f};
    static constexpr std::array<float, 2> spaceBall = {-0.2f, 0.2f};
    static constexpr std::array<float, 2> longBall = {-0.2f, 0.2f};

    // Starting level, and the seconds in which a jump decays by half.
    static constexpr float baseLevel = 0.7f;
    static constexpr float halfLife = 60.0f;
};

}  // namespace ME

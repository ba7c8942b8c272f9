#pragma once
// How much a player's form moves after each kind of event. The shot values
// are single amounts; each pair is {on failure, on success}.
#include <array>

namespace ME {

struct cFormConstants {
    static constexpr float shotOnTarget = 0.15f;
    static constexpr float shotNotOnTarget = 0.5f;
    static constexpr float shotEasyMiss = 2.0f;

    static constexpr std::array<float, 2> keeperCatchBall = {0.5f, 0.8f};
    static constexpr std::array<float, 2> keeperDeflectBall = {0.5f, 0.8f};
    static constexpr std::array<float, 2> defenderTackle = {0.5f, 0.6f};
    static constexpr std::array<float, 2> dodgedTackle = {0.1f, 0.6f};
    static constexpr std::array<float, 2> pass = {0.15f, 0.2f};
    static constexpr std::array<float, 2> spaceBall = {0.15f, 0.35f};
    static constexpr std::array<float, 2> longBall = {0.15f, 0.35f};
};

}  // namespace ME

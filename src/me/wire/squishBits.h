#pragma once
// Flag bits that pack four values of a state into one field of the engine
// state byte format.
#include <cstdint>

namespace ME {

struct squishBits {
    static constexpr std::uint8_t currentPeriod = 1;
    static constexpr std::uint8_t teamInPlay = 2;
    static constexpr std::uint8_t nextTeamInPlay = 4;
    static constexpr std::uint8_t prevTeamInPlay = 8;
};

}  // namespace ME

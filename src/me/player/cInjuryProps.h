#pragma once
// What an injury check is told: the fouled player's formation slot, his
// height, the height of the impact and how dangerous the challenge was.
#include <cstdint>

namespace ME {

struct cInjuryProps {
    std::int32_t teamPos = 0;
    float playerHeight = 0.0f;
    float height = 0.0f;
    float danger = 0.0f;

    cInjuryProps(std::int32_t teamPos_, float playerHeight_, float height_, float danger_)
        : teamPos(teamPos_), playerHeight(playerHeight_), height(height_), danger(danger_) {}
};

}  // namespace ME

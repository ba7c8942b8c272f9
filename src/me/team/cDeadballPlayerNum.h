#pragma once
// The player on the ball after a dead ball was brought to its spot, the time
// it took, and a state value.
#include <cstdint>

namespace ME {

struct cDeadballPlayerNum {
    std::int32_t playerNum = 0;
    float time = 0.0f;
    std::int32_t state = 0;

    cDeadballPlayerNum(std::int32_t playerNum_, float time_, std::int32_t state_)
        : playerNum(playerNum_), time(time_), state(state_) {}
};

}  // namespace ME

#pragma once
// The result of a side's path check: the player who cuts the sampled ball
// path and the position in the index list of the sample he reaches (-1 when
// nobody does); without an interceptor, `space` is the best miss value, the
// least negative one.
#include <cstdint>

namespace ME {

class cPlayer;

struct cInterception {
    cPlayer* player = nullptr;  // not owned
    std::int32_t index = -1;
    float space = 0.0f;

    cInterception() = default;
    cInterception(cPlayer* player_, std::int32_t index_, float space_) : player(player_), index(index_), space(space_) {}
};

}  // namespace ME

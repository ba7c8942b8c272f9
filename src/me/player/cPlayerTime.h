#pragma once
// A player number with a time. Declared for the engine's records; no step
// creates one.
#include <cstdint>

namespace ME {

struct cPlayerTime {
    float time = 0.0f;
    std::int32_t playerNum = 0;
};

}  // namespace ME

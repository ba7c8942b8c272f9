#pragma once
// How long a celebration lasts and the state that follows it. Declared for
// the engine's records; no step creates one.
#include <cstdint>

namespace ME {

struct cCelebratingResult {
    float time = 0.0f;
    std::int32_t nextState = 0;
};

}  // namespace ME

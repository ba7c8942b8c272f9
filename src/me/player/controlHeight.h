#pragma once
// The body height at which a ball is met: a touch with the foot, the knee,
// the chest or the head. Saved with plan actions, so the values never change.
#include <cstdint>

namespace ME {

enum class controlHeight : std::int32_t { FOOT = 0, KNEE = 1, CHEST = 2, HEAD = 3 };

}  // namespace ME

#pragma once
// The game type of an online match, sent with the join data and on a rejoin
// (an int32 on the wire; no member is 0).
#include <cstdint>

namespace QuillonSpace {

enum class GameType : std::int32_t { Exhibition = 1, Replay = 2, Debug = 3, Tutorial = 4 };

}  // namespace QuillonSpace

#pragma once
// The restart a state belongs to, as the sides' shape code sees it: the
// match resets it at the start of every state and the restart handlers set
// it. The numbers never change.
#include <cstdint>

namespace ME {

enum class eFormationSetPiece : std::int32_t { NONE = 0, THROW_IN = 1, KEEPER_KICK = 2, GOAL_KICK = 3, FREE_KICK = 4 };

}  // namespace ME

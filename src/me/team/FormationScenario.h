#pragma once
// Why a side asked for its open-play shape in a state. The numbers are the
// engine's own codes and never change; only PlayerInControl is told apart by
// the shape code (the midfield line of the attackers holds the ball's line).
#include <cstdint>

namespace ME {

enum class FormationScenario : std::int32_t {
    Undefined = 0,
    PlayerInControl = 1,
    OutOfPlay = 2,
    KeeperSave = 3,
    HittingPost = 4,
    FreeKick = 5,
    GoalKick = 6,
    KeeperKick = 7,
    ThrowIn = 8,
};

}  // namespace ME

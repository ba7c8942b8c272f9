#pragma once
// The action that produced an engine state. The numbers are saved with every
// state and sent to clients, so they never change.
#include <cstdint>

namespace ME {

enum class actions : std::int32_t {
    PASS = 1,
    DRIBBLE = 2,
    TACKLE = 3,
    INTERCEPT = 4,
    INTERCEPT_DRIBBLE = 5,
    SHOOT = 6,
    NONE = 7,
    CONTROL = 8,
    FOUL = 9,
    FAILED_TACKLE = 10,
    LONG_BALL = 11,
    PUNCH_BALL = 15,
    SPACE_BALL = 16,
    CROSS = 18,
    OFFSIDE = 19,
    TURN = 21,
    POSITION_BALL = 22,
    THROW_IN = 23,
    KEEPER_KICK = 24,
    GOAL_KICK = 25,
    PENALTY = 26
};

}  // namespace ME

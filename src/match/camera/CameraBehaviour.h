#pragma once
// What a match camera does with itself every frame once the controller has
// handed it a behaviour and a target: stay, follow a direction target, ease
// towards a set-piece view, follow the ball for a replay, drift with the
// panoramic target or follow the broadcast camera's pose.
#include <cstdint>

enum class CameraBehaviour : std::int32_t {
    STATIC = 0,
    TV = 1,
    CORNER = 2,
    GOAL_KICK = 3,
    FREE_KICK = 4,
    PENALTY = 5,
    THROW_IN = 6,
    CUSTOM = 7,
    EDITOR = 8,
    GOAL_CUTSCENE = 9,
    REPLAY_FOLLOW_BALL = 10,
    REPLAY_CROWD = 11,
    REPLAY_FOLLOW_AND_ZOOM = 12,
    PANORAMIC = 13,
    INTERACTION = 14,
    OPPOSITION = 15
};

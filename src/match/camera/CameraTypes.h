#pragma once
// The match cameras of the 3D scene, one of each type: what the camera
// controller switches between. A camera's type is also its index in the
// controller's list of cameras.
#include <cstdint>

enum class CameraTypes : std::int32_t {
    CUSTOM_CAM = 0,
    TV_CAM = 1,
    OVERVIEW = 2,
    MODE_2D = 3,
    MATCH_EDITOR = 4,
    PENALTY_LEFT = 5,
    PENALTY_RIGHT = 6,
    PENALTY_LEFT_STAND = 7,
    PENALTY_RIGHT_STAND = 8,
    GOAL_CUTSCENE = 9,
    REPLAY_FOLLOW_BALL = 10,
    REPLAY_CROWD = 11,
    REPLAY_CROWD_BEHIND = 12,
    REPLAY_BEHIND_GOAL = 13,
    REPLAY_OPPOSITE_END = 14,
    REPLAY_GOAL_LINE = 15,
    REPLAY_AREA_LINE = 16,
    REPLAY_ABOVE_GOAL = 17,
    REPLAY_FAR_WIDE = 18,
    QUICK_MATCH = 19,
    PANORAMIC_CAM = 20,
    STAND_CAM = 21,
    FAST_FORWARD_CLOSE_TO_GOAL = 22,
    FAST_FORWARD_NEAR_CORNER_FLAG = 23,
    FAST_FORWARD_NEAR_CORNER_FLAG_OPPOSITE = 24,
    FAST_FORWARD_DUGOUT = 25,
    REPLAY_PENALTY_FAR_CENTER = 26,
    REPLAY_CORNER_CLOSE = 27,
    REPLAY_CORNER_FAR = 28,
    INTERACTION = 29,
    OPPOSITION = 30,
    MULTIPLAYER_INTRO = 31
};

// How many camera types there are (0 to 31).
inline constexpr int CAMERA_TYPE_COUNT = 32;

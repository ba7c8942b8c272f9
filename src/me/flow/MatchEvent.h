#pragma once
// What the viewer should be shown now; the match scene turns a change of
// event into camera and cut-scene actions.
#include <cstdint>

namespace ME {

enum class MatchEvent : std::int32_t {
    NONE = 0,
    FREE_PLAY_TV = 1,
    FREE_PLAY_PANORAMIC = 2,
    FREE_PLAY_OVERVIEW = 3,
    FREE_PLAY_STAND = 4,
    FAST_FORWARD = 5,
    FAST_FORWARD_2D = 6,
    NORMAL_2D = 7,
    NO_CELEBRATION = 8,
    GOAL_CELEBRATION = 9,
    GOAL_CELEBRATION_END = 10,
    REPLAY_PART_1 = 11,
    REPLAY_PART_2 = 12,
    PREMATCH_LINEUP = 13,
    INTERACTION = 14,
    TACTICS_OPEN = 15,
    MULTIPLAYER_INTRO = 16
};

}  // namespace ME

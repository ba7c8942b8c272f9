#pragma once
// The fixed fan of directions a dribble search tries and the three touch
// lengths it tries in each. Directions are turns of the attacking direction
// (LEFT is towards -y of the attacking frame); TO_GOAL points at the centre
// of the attacked goal. The player calls them cPlayer::eDribbleDirections and
// cPlayer::DribbleKickDistance. The values never change.
#include <array>
#include <cstdint>

namespace ME {

enum class eDribbleDirections : std::int32_t {
    FORWARD = -1,
    LEFT = 0,
    RIGHT = 1,
    FORWARD_SHALLOW_LEFT = 2,
    FORWARD_STEEP_LEFT = 3,
    FORWARD_SHALLOW_RIGHT = 4,
    FORWARD_STEEP_RIGHT = 5,
    BACKWARD_LEFT = 6,
    BACKWARD_RIGHT = 7,
    BACKWARDS = 8,
    TO_GOAL = 9
};

enum class DribbleKickDistance : std::int32_t { CLOSE = 0, AVERAGE = 1, FAR = 2 };

// The turn of each stored direction LEFT .. BACKWARDS from the forward one, in radians.
inline constexpr std::array<float, 9> kDribbleDirectionTurns{
    -1.4137167f, 1.4137167f, -0.47123894f, -0.9424779f, 0.47123894f, 0.9424779f, -1.8849558f, 1.8849558f, 3.1415927f};

}  // namespace ME

#pragma once
// What a dribble is meant to achieve. Dribble actions and the dribble
// decision records hold it below the player, who calls it
// cPlayer::eDribbleIntent. The values never change.
#include <cstdint>

namespace ME {

enum class DribbleIntent : std::int32_t {
    ADVANCE = 0, SLOW = 1, HOLD = 2, BYLINE = 3, WIDE = 4, INSIDE = 5, CUT_INSIDE = 6, KNOCK_AND_RUN = 7,
    AROUND_KEEPER = 8, TAKE_ON = 9
};

}  // namespace ME

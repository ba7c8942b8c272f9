#pragma once
// Match-day services the engine's team code uses: the description code
// (the role number the tactics screens show) of a player's position bits,
// with which the team maps positions to roles when it takes tactics from the
// match-day side.
#include <cstdint>

namespace ME {

class MatchdayHelpers {
public:
    // The first group of the mask with a set bit decides, in the order
    // keeper, defence, defensive midfield, attacking midfield, midfield,
    // forwards; 0 for no bit.
    static std::uint8_t GetPlayerDescriptionFromPosition(int position);
};

}  // namespace ME

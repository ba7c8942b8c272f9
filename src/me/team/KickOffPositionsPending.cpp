// The walk back to the kick-off places belongs to the line-up and kick-off
// code, which is not in the engine yet: the half-time instruction steps reach
// it here and stop loudly.
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

std::array<int, 2> cTeam::returnPlayersToKickOffPositions(int /*speed*/, TeamID /*teamInPlay*/, float* /*retTime*/,
                                                          bool /*notMoved*/, bool /*faceTheBall*/,
                                                          bool /*dontMoveKicker*/) {
    throw std::logic_error("cTeam::returnPlayersToKickOffPositions not built yet");
}

}  // namespace ME

// The shot queries the keeper's charge asks: the vector from the ball to the
// goal a player attacks, and whether a ball is within shooting range. Not
// here yet.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

Ref<v3d> cPlayer::getVecToGoal(float /*interval*/) { throw std::logic_error("cPlayer::getVecToGoal not built yet"); }

bool cPlayer::inShootingRange(v3d* /*vPos*/, v3d* /*vGoal*/) {
    throw std::logic_error("cPlayer::inShootingRange not built yet");
}

}  // namespace ME

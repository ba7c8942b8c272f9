// Stand-in for the keeper's punch velocity of the tackle and challenge
// code, until that code is built.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

Ref<v3d> cPlayer::getPunchVelocity() { throw std::logic_error("cPlayer::getPunchVelocity not built yet"); }

}  // namespace ME

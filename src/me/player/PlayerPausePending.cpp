// A player's stop-and-wait belongs to the plans and their orchestration,
// which are not here yet: calls to it stop, naming it.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

void cPlayer::pause(float /*time*/, indyTypes /*kind*/) { throw std::logic_error("cPlayer::pause not built yet"); }

}  // namespace ME

// The work an injury adds belongs to the players' energy and freshness,
// which are not here yet: calls to it stop, naming it.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

void cPlayer::injuryFreshness(float /*amount*/) { throw std::logic_error("cPlayer::injuryFreshness not built yet"); }

}  // namespace ME

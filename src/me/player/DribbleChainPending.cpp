// The dribble chain's recovery over a state belongs to the dribble code,
// which is not in the engine yet: the side's workload update reaches it here
// and stops loudly.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

void cPlayer::UpdateDribbleChain(float /*time*/) {
    throw std::logic_error("cPlayer::UpdateDribbleChain not built yet");
}

}  // namespace ME

// The player's turn to his facing over a state belongs to the body speed and
// rotation code, which is not in the engine yet: the side's rotation update
// reaches it here and stops loudly.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

void cPlayer::updateRotation(float /*time*/) { throw std::logic_error("cPlayer::updateRotation not built yet"); }

}  // namespace ME

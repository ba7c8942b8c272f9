#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

Ref<v3d> cPlayer::getPosition(float /*interval*/) {
    throw std::logic_error("cPlayer::getPosition: the player's runs (cPerson, cPlayer) are not built yet");
}

}  // namespace ME

// The angle at which a booked player faces the referee belongs to the body
// speed and rotation code, which is not in the engine yet: the card scene
// reaches it here and stops loudly.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

float cPlayer::getRotationToFaceReferee(float /*time*/) {
    throw std::logic_error("cPlayer::getRotationToFaceReferee not built yet");
}

}  // namespace ME

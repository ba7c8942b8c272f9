// The user-steered dribble belongs to the dribble options, which are not
// part of the engine yet; until they are, starting or ending one fails
// loudly.
#include "me/player/DribbleInfo.h"

#include <stdexcept>

namespace ME {

void DribbleInfo::StartDribble(cPlayer*, MatchInputDribble*, float) {
    throw std::logic_error("DribbleInfo::StartDribble not built yet");
}

void DribbleInfo::EndDribble() { throw std::logic_error("DribbleInfo::EndDribble not built yet"); }

}  // namespace ME

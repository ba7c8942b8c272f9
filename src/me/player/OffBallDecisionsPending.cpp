// The off-ball decisions of a player and the marking need of an attacker,
// which the team plans ask for. Not here yet.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

void cPlayer::SelectOffBallDecision(float /*interval*/) {
    throw std::logic_error("cPlayer::SelectOffBallDecision not built yet");
}

void cPlayer::DetermineMarkingPriority(float /*interval*/) {
    throw std::logic_error("cPlayer::DetermineMarkingPriority not built yet");
}

}  // namespace ME

// The dribble chain: a 0..1 measure of how much a player has dribbled
// lately. Every dribble raises it (an advancing one half as fast), it drains
// away with time, and a full chain makes the next dribble much less likely.
#include "me/player/cPlayer.h"

#include "me/setup/cMatchSetup.h"

#include <algorithm>

namespace ME {

void cPlayer::UpdateDribbleChain(float timeTaken) {
    if (dribbleChain > 0.0f)
        dribbleChain =
            std::clamp(dribbleChain - timeTaken / cMatchSetup::DRIBBLE_CHAIN_RECOVER_TIME.Value(), 0.0f, 1.0f);
}

void cPlayer::IncreaseDribbleChain(eDribbleIntent intent, float dribbleTime) {
    const bool advancing = intent == eDribbleIntent::ADVANCE || intent == eDribbleIntent::BYLINE ||
                           intent == eDribbleIntent::KNOCK_AND_RUN;
    const float f = advancing ? 0.5f : 1.0f;
    dribbleChain =
        std::clamp(dribbleChain + f * dribbleTime / cMatchSetup::DRIBBLE_CHAIN_INCREASE_TIME.Value(), 0.0f, 1.0f);
}

}  // namespace ME

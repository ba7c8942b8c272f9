#include "me/player/cPlayerState.h"

#include "me/geometry/cDebugMatch.h"
#include "me/player/cPlayer.h"

namespace ME {

void cPlayerState::equals(cPlayer* player) const {
    if (!player) return;
    if (player->teamPos != teamPos) cDebugMatch::breaky();
    if (player->freshness != freshness) cDebugMatch::breaky();
    if (!personState) return;
    if (personState->rot && player->rot) personState->rot->equals(player->rot);
    if (personState->run && player->run) personState->run->equals(player->run);
}

}  // namespace ME

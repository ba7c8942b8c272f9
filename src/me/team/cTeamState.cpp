#include "me/team/cTeamState.h"

#include "me/geometry/cDebugMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

namespace ME {

void cTeamState::equals(cTeam* team) const {
    if (!team) {
        cDebugMatch::breaky();
        return;
    }
    if (lastFreshnessUpdate != team->lastFreshnessUpdate) cDebugMatch::breaky();
    for (const Ref<cPlayerState>& saved : players) {
        cPlayer* player = team->players.get(saved->playerNum);
        if (!player) {
            cDebugMatch::breaky();
            continue;
        }
        saved->equals(player);
    }
}

}  // namespace ME

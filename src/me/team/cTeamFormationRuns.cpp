// Open play: after the handlers of a state, both sides move into their
// shape. Temporary passes place everybody so that the attacking and
// defensive plans can see where the players would end up; their runs are
// taken back before the final passes.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"

#include <algorithm>

namespace ME {

void cTeam::StoreStateEndPositions(bool storeBall) {
    cMatch* m = match();
    const float interval = std::max(0.01f, m->nextStateTime - m->time);
    for (const auto& [position, player] : teamPos)
        if (player) player->stateEndPosition = player->getPosition(interval);
    if (storeBall && m->ball) m->ball->stateEndPosition = m->ball->getPosition(interval);
}

void cTeam::RevertFormationRuns() {
    for (const auto& [position, player] : teamPos) {
        if (!player || !player->willMakeFormationRun) continue;
        if (!player->isIndependent(0.0f)) player->removeRun();
        player->willMakeFormationRun = false;
    }
}

}  // namespace ME

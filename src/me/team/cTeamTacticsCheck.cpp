// The tactics stop: a short pause in which the users may change their
// tactics before a restart. Both sides stand still and the match goes on with
// the restart the stop was made for (a kick-off when none is named).
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/player/cPlayer.h"

namespace ME {

namespace {

constexpr float kHold = 0.1f;
constexpr float kStopLength = 0.5f;

}  // namespace

void cTeam::processTacticsCheck() {
    cMatch* m = match();
    int next = engineStates::KICK_OFF_PREPARE;
    if (m->engineStateInfo && m->engineStateInfo->tryInt("setPieceState"))
        next = *m->engineStateInfo->tryInt("setPieceState");
    else if (m->prevEngineStateInfo && m->prevEngineStateInfo->tryInt("setPieceState"))
        next = *m->prevEngineStateInfo->tryInt("setPieceState");

    for (cTeam* side : {this, otherTeam}) {
        if (!side) continue;
        for (const auto& [number, player] : side->players)
            if (player) player->runStandStill(kHold);
    }

    m->nextEngineState = next;
    m->nextEngineStateInfo = m->engineStateInfo;
    m->nextStateTime = m->time + kStopLength;
    m->nextTeamInPlay = m->teamInPlay;
    m->nextPlayerOnBall = m->playerOnBall;
}

}  // namespace ME

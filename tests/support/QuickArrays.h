#pragma once
// Fills a side's quick array (its players by team position) and every
// player's planned end of the state, the way the match does before a player
// chooses what to do with the ball: the quick queries of the sides read them.
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

namespace scene {

// Everybody stays where he is at the state's start, or runs on for the
// state's length when moving.
inline void fillQuickArray(ME::cTeam* side, float stateLength = 0.0f) {
    side->quickTeamLength = 11;
    for (int k = 1; k <= 11; ++k) {
        ME::cPlayer* p = side->teamPos.get(k);
        side->quickTeamPos[static_cast<std::size_t>(k - 1)] = p;
        if (p) p->stateEndPosition = p->getPosition(stateLength);
    }
}

}  // namespace scene

/*
 * Records a steered dribble by side and shirt number instead of by player pointer, and leaves
 * Count untouched.
 */
#include "me/player/DribbleInfo.h"

#include "me/interaction/MatchInputDribble.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

void DribbleInfo::StartDribble(cPlayer* player, MatchInputDribble* dribbleInput, float time) {
    // Both checks come before the first write, so a throw leaves the previous record intact.
    if (!player || !player->team) throw std::invalid_argument("DribbleInfo::StartDribble: no player of a side");
    if (!dribbleInput) throw std::invalid_argument("DribbleInfo::StartDribble: no dribble input");
    InDribble = true;
    TeamInPlay = player->team->homeAway;
    PlayerNum = player->playerNum;
    Destination = makeRef<v3d>(dribbleInput->target);
    StartTime = time;
}

}  // namespace ME

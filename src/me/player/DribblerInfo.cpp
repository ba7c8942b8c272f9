/*
 * Converts the dribbler's position and velocity with the same pitchPos call DribbleObstacle uses
 * for opponents, so both can be compared directly.
 */
#include "me/player/DribblerInfo.h"

#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

DribblerInfo::DribblerInfo(cPlayer* dribbler, DribbleIntent intent_, int goalDirection, float interval)
    : intent(intent_) {
    if (!dribbler) throw std::invalid_argument("DribblerInfo: no dribbler");
    pos = v3d::pitchPos(goalDirection, dribbler->getPosition(interval), false);
    vel = v3d::pitchPos(goalDirection, dribbler->getVelocity(interval), false);
}

}  // namespace ME

// The player's turn to face a kick target.
#include "me/player/KickTurn.h"
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

// Passes no fixed offset and hands footTurn on to be completed, so its foot must already be
// chosen, as chooseFootAndTurn does.
cTurnRes cPlayer::turnToFaceTarget(v3d* from, v3d* to, const std::array<float, 2>& kickArc, float interval,
                                   cFootTurnRes* footTurn, PlayerAnimation animation) {
    if (!footTurn) throw std::invalid_argument("cPlayer::turnToFaceTarget: no foot-turn result to complete");
    return kick::faceTarget(*this, from, to, kickArc, interval, footTurn->foot, nullptr, footTurn, animation);
}

// The counterpart for an offset that is already settled: faceTarget gets that offset and the
// caller's foot, not the one stored in footTurn, and a null result, so footTurn is only read here.
cTurnRes cPlayer::getKickTargetOffset(v3d* from, v3d* to, const std::array<float, 2>& kickArc, float interval,
                                      Foot foot, cFootTurnRes* footTurn, PlayerAnimation animation) {
    if (!footTurn || !footTurn->offsetFromBall)
        throw std::invalid_argument("cPlayer::getKickTargetOffset: no foot-turn result with an offset to reach");
    return kick::faceTarget(*this, from, to, kickArc, interval, foot, footTurn->offsetFromBall, nullptr, animation);
}

}  // namespace ME

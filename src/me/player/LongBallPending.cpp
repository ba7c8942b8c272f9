// Stand-ins for the long-ball operations the shots and the keeper's
// distribution call, until the long-ball code is built.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

bool cPlayer::getLongBallScore(cDecisionResult*, cSoccerEngine::specialShotTypes, cPlanData&, cControlInfo*, float,
                               float) {
    throw std::logic_error("cPlayer::getLongBallScore not built yet");
}

Ref<cPlayResult> cPlayer::longBall(cActionLongball*) { throw std::logic_error("cPlayer::longBall not built yet"); }

Ref<cActionPositionBall> cPlayer::getLongKickOffsetInfo(Foot, v3d*, float, PlayerAnimation, cPlayer*) {
    throw std::logic_error("cPlayer::getLongKickOffsetInfo not built yet");
}

}  // namespace ME

// Stand-ins for the ball into space the keeper's distribution may play,
// until the space-ball code is built.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

void cPlayer::getSpaceBallScore(cDecisionResult*, cPlanData&, cControlInfo*, cSpaceballConfig::DecisionConfig&, float,
                                float) {
    throw std::logic_error("cPlayer::getSpaceBallScore not built yet");
}

Ref<cPlayResult> cPlayer::spaceBall(cActionSpaceball*) { throw std::logic_error("cPlayer::spaceBall not built yet"); }

}  // namespace ME

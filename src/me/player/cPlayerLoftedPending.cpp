// Crosses, long balls, balls into space and clearances are not part of the
// engine yet; until they are, plan selection and orchestration reach them
// here and fail loudly with their names.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

void cPlayer::getCrossScore(cDecisionResult*, cPlanData&, cControlInfo*, float) {
    throw std::logic_error("cPlayer::getCrossScore not built yet");
}

bool cPlayer::getLongBallScore(cDecisionResult*, cSoccerEngine::specialShotTypes, cPlanData&, cControlInfo*, float,
                               float) {
    throw std::logic_error("cPlayer::getLongBallScore not built yet");
}

Ref<cPlayResult> cPlayer::longBall(cActionLongball*) { throw std::logic_error("cPlayer::longBall not built yet"); }

bool cPlayer::getClearanceScore(cDecisionResult*, int, cPlanData&, cControlInfo*, float, float) {
    throw std::logic_error("cPlayer::getClearanceScore not built yet");
}

void cPlayer::getSpaceBallScore(cDecisionResult*, cPlanData&, cControlInfo*, const cSpaceballConfig::DecisionConfig&,
                                float, float) {
    throw std::logic_error("cPlayer::getSpaceBallScore not built yet");
}

Ref<cPlayResult> cPlayer::spaceBall(cActionSpaceball*) { throw std::logic_error("cPlayer::spaceBall not built yet"); }

}  // namespace ME

// Shots and the goalkeeper's actions are not part of the engine yet; until
// they are, plan selection and orchestration reach them here and fail
// loudly with their names.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

void cPlayer::getShotScore(cDecisionResult*, int, cPlanData&, cControlInfo*, float, float) {
    throw std::logic_error("cPlayer::getShotScore not built yet");
}

Ref<cPlayResult> cPlayer::shoot(cActionShoot*) { throw std::logic_error("cPlayer::shoot not built yet"); }

bool cPlayer::getKeeperActionScore(cDecisionResult*, bool, float) {
    throw std::logic_error("cPlayer::getKeeperActionScore not built yet");
}

Ref<cPlayResult> cPlayer::keeperPunchBall(cActionPunchBall*) {
    throw std::logic_error("cPlayer::keeperPunchBall not built yet");
}

Ref<cPlayResult> cPlayer::keeperCatchBall(bool, int, bool) {
    throw std::logic_error("cPlayer::keeperCatchBall not built yet");
}

Ref<cPlayResult> cPlayer::processKeeperMakingSave(bool, int) {
    throw std::logic_error("cPlayer::processKeeperMakingSave not built yet");
}

}  // namespace ME

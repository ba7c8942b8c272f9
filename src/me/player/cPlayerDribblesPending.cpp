// Dribbles, tackles and fouls are not part of the engine yet; until they
// are, plan selection and orchestration reach them here and fail loudly
// with their names.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

bool cPlayer::getDribbleScore(cDecisionResult*, v3d*, cPlanData&, cControlInfo*, float) {
    throw std::logic_error("cPlayer::getDribbleScore not built yet");
}

Ref<v3d> cPlayer::findBestDribble(float&, bool, float) {
    throw std::logic_error("cPlayer::findBestDribble not built yet");
}

Ref<cPlayResult> cPlayer::dribble(cActionDribble*) { throw std::logic_error("cPlayer::dribble not built yet"); }

Ref<cPlan> cPlayer::checkTackle(cDecisionResult*, float) {
    throw std::logic_error("cPlayer::checkTackle not built yet");
}

Ref<cPlayResult> cPlayer::tackle(cActionTackle*) {
    throw std::logic_error("cPlayer::tackle (the tackle action) not built yet");
}

void cPlayer::fallOver() { throw std::logic_error("cPlayer::fallOver not built yet"); }

Ref<cPlayResult> cPlayer::checkFoul(cFoul*) { throw std::logic_error("cPlayer::checkFoul not built yet"); }

}  // namespace ME

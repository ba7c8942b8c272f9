// Stand-in for the clearance option the keeper's distribution scores,
// until the clearance code is built.
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

bool cPlayer::getClearanceScore(cDecisionResult*, int, cPlanData&, cControlInfo*, float, float) {
    throw std::logic_error("cPlayer::getClearanceScore not built yet");
}

}  // namespace ME

#include "me/flow/SeController.h"

#include "me/flow/cMatch.h"

#include <cmath>

namespace ME {

thread_local TacticInfo SeController::seTacticInfo;

float SeController::CurrentTimeThisState(const cMatch& match) const {
    return std::fabs(match.time + match.timeTaken - time);
}

}  // namespace ME

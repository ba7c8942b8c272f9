#include "me/flow/cCommentary.h"

#include "me/flow/cState.h"

namespace ME {

void cCommentary::setSoundData(cMatch* /*match*/, cState* state, cState* nextState) {
    soundState = state;
    soundNextState = nextState;
}

}  // namespace ME

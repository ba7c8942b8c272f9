#pragma once
// The match commentary producer kept by the match. The live updates hand it
// each state the viewer reaches, with the state after it, and the goal type of
// a goal. Choosing and voicing lines belongs to the commentary bar, which the
// product ships switched off; the engine keeps what the bar would read.
#include "me/geometry/Ref.h"

namespace ME {

class cMatch;
class cSoccerEngine;
class cState;

class cCommentary {
public:
    int gt = 0;  // goal type of the state being commented

    cSoccerEngine* soccerEngine = nullptr;  // not owned
    // The sound data: the state being commented and the state after it.
    Ref<cState> soundState;
    Ref<cState> soundNextState;

    explicit cCommentary(cSoccerEngine* soccerEngine_) : soccerEngine(soccerEngine_) {}

    void setSoundData(cMatch* match, cState* state, cState* nextState);
};

}  // namespace ME

#pragma once
// A saved history for tests of the engine's own records: each step prepares
// the next state, lets the caller act as the state's handler (drawing from
// the match generator as handlers do), fills the next-state fields and saves
// the state, so that rollbacks cut and re-simulate a real history.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"

namespace statetest {

// The handler's work runs with the state loaded and the simulation time at
// its start; then the next state is set 2 s on.
template <class Handler>
ME::Ref<ME::cState> simulateOne(ME::cMatch& m, Handler&& handler) {
    using namespace ME;
    if (m.currentState != m.stateHistory.back()) m.loadState(m.stateHistory.back());
    cMatch::simTime = m.time;
    m.prepareNextState();
    cMatch::simTime = m.time;
    handler(m);
    m.nextEngineState = engineStates::PLAYER_IN_CONTROL;
    m.nextStateTime = m.time + 2.0f;
    m.nextTeamInPlay = TeamID::HOME;
    m.nextPlayerOnBall = 2;
    return m.saveState();
}

inline ME::Ref<ME::cState> simulateOne(ME::cMatch& m) {
    return simulateOne(m, [](ME::cMatch&) {});
}

}  // namespace statetest

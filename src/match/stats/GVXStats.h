#pragma once
// The goal bookkeeping of match states received from the match server: at a
// goal state it decides who scored, who assisted and whether it was an own
// goal, records the goal (and the shot before it when the last recorded
// event is not a shot), writes the corrected credit and the goal type back
// into the state for the rest of the client, and counts waiting events with
// no delay. A client match is given it as its statistics recorder; it reads
// the match's ball at the received state's time.
#include "me/flow/cMatch.h"

namespace stats {

class GVXStats : public ME::cMatch::StatChangeRecorder {
public:
    // The engine state of the last state processed.
    int engineState = 0;

    void ProcessStatChanges(ME::cState* currentState) override;
};

}  // namespace stats

#pragma once
// The goal bookkeeping of match states received from the match server: at a
// goal state it decides who scored, who assisted and whether it was an own
// goal, records the goal (and the shot before it when the last recorded
// event is not a shot), writes the corrected credit and the goal type back
// into the state for the rest of the client, and counts waiting events with
// no delay. A client match is given it as its statistics recorder; it reads
// the match's ball at the received state's time.
//
// The match hands its recorder the state it stood at before it read a
// message, so the state a message makes reaches the recorder with the next
// message, and after a rollback an older state comes again. Each state is
// therefore processed once, in time order, and ProcessLastState takes the
// state the last message made, which no later message brings.
#include "me/flow/cMatch.h"

#include <limits>

namespace stats {

class GVXStats : public ME::cMatch::StatChangeRecorder {
public:
    // The engine state of the last state processed.
    int engineState = 0;

    void ProcessStatChanges(ME::cState* currentState) override;
    // The match's newest saved state, unless it was processed already.
    void ProcessLastState(const ME::cMatch& match);

private:
    float lastTime_ = -std::numeric_limits<float>::infinity();
};

}  // namespace stats

#pragma once
// The per-state statistics step beside the engine: it turns each processed
// engine state into recorded events (incidents and injuries, penalties, goals
// with their credit, shots, cross candidates, dribbles, tackles, failed
// tackles, interceptions) and services the waiting room with the engine's
// look-ahead. It reads the state's own fields and information and the running
// match's ball; the engine keeps no smother or aerial-challenge flags, so no
// smother or aerial-challenge events come from it. As a statistics recorder of
// a client match it is fed the states the match server sent.
#include "me/flow/cMatch.h"

namespace stats {

class MatchStatisticsStep : public ME::cMatch::StatChangeRecorder {
public:
    // How far the states run ahead of what the viewer is shown; the waiting
    // room counts an event once a state that much later has been processed.
    float aheadTime = 0.0f;

    void ProcessStatChanges(ME::cState* state) override;

private:
    int lastStateCount = -1;
};

}  // namespace stats

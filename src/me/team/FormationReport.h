#pragma once
// A side's shape in one state: the lines it is stretched between, how far
// the defence and midfield are squeezed, pushed up or swayed towards the
// ball's side, and the target of every team position in the side's frame
// (index = team position - 1). The squeeze, push and sway values carry over
// from state to state and are blended towards new targets by each state's
// length, so the report is saved with the side's state. Plans overwrite the
// targets of the players they give a job.
#include "me/geometry/meConst.h"
#include "me/team/cFormationEdges.h"

#include <vector>

namespace ME {

struct FormationReport {
    cFormationEdges formationEdges;
    float defensiveSqueeze = 0.0f;  // 0..1: centre-backs drawn together, defence narrowed
    float defensiveSway = 0.0f;     // not used
    bool defendersSprint = false;   // defenders run back at full speed
    float midfieldSqueeze = 0.0f;   // 0..1: midfield pulled back
    float midfieldPush = 0.0f;
    float midfieldSway = 0.0f;      // -1..1 towards the ball's side
    float forwardPush = 0.0f;       // 0..1: wide players pushed up
    float forwardsTrackback = 0.0f; // 0..1: attacking midfielders and wide forwards drop and widen
    int playersBehindBall = 0;      // not used
    std::vector<v2d> formationPositions = std::vector<v2d>(11);

    // The edges, the defensive squeeze and the count back to zero.
    void Clear() {
        formationEdges.Reset();
        defensiveSqueeze = 0.0f;
        playersBehindBall = 0;
    }
};

}  // namespace ME

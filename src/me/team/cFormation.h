#pragma once
// The formation code's records that other code hands to it: the options of
// one formation movement (how far targets may jiggle, the ball's pull, the
// runs' speed and timing, who stays put).
//
// Only the options are here so far, for the callers that move both sides
// into shape after a stoppage; the formation code itself adds the rest.
#include "me/geometry/meConst.h"

#include <optional>
#include <vector>

namespace ME {

class cFormation {
public:
    // One call's options; everything zero, false or empty when made.
    struct cFormationOptions {
        float jiggleDist = 0.0f;  // a target is jiggled only nearer the ball than this; 0: always
        float pullScale = 0.0f;   // strength of the ball's pull, 0 none to 1 full
        float biasMod = 0.0f;     // added to the vertical bias of the compression
        bool destOffside = false; // the opponents' line from their destination shape
        float maxTime = 0.0f;     // shorter runs are stretched to end then; 0: no stretching
        float speed = 0.0f;       // non-zero: the distance-based run speed
        std::vector<int> playersToIgnore;  // team positions not moved
        std::optional<cRange> pause;       // each player first waits a time drawn from it
        bool throwin = false;
        bool freeKick = false;
    };
};

}  // namespace ME

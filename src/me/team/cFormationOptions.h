#pragma once
// What one call that moves a side into formation is asked to do on top of
// the plain shape: how far the targets may be jiggled and pulled towards the
// ball, the bias of the compression, whose offside line to respect, how long
// the runs must last, how fast to run, who to leave alone, a random pause
// before running, and the throw-in and free-kick variants of the dead-ball
// shape. Everything is off (zero, false, none) when made.
#include "me/geometry/meConst.h"

#include <optional>
#include <vector>

namespace ME {

class cFormationOptions {
public:
    float jiggleDist = 0.0f;  // jiggle only targets nearer the ball than this; 0 jiggles all
    float pullScale = 0.0f;   // strength of the pull towards the ball, 0 none, 1 full
    float biasMod = 0.0f;
    bool destOffside = false;  // the opponents' line from their destination shape
    float maxTime = 0.0f;      // shorter runs are stretched to last this long
    float speed = 0.0f;        // non-zero: run speeds follow from the distance
    std::vector<int> playersToIgnore;  // team positions left where they are
    std::optional<cRange> pause;       // a drawn wait before each run
    bool throwin = false;
    bool freeKick = false;
};

}  // namespace ME

#pragma once
// What the player position recorder reads of one saved engine state, taken
// out of it at once: the state's times, code, period and player on the ball,
// and for every player of each side the start points of the first, middle
// and last sections of his run. A state's vectors are the engine's shared
// objects, which later states may reuse; a reader that samples a state some
// time after it was written takes these values while they are its own.
#include "match/stats/StatsPositionConverter.h"
#include "me/geometry/meConst.h"

#include <vector>

namespace ME {
class cState;
}  // namespace ME

namespace stats {

using ME::TeamID;

struct StatePositions {
    struct Player {
        int playerNum = 0;
        bool hasRun = false;
        StatsVector first, middle, last;  // section starts: 0, numSections / 2, numSections - 1
    };
    struct Side {
        TeamID side = TeamID::HOME;
        std::vector<Player> players;  // the state's order
    };

    float time = 0.0f;
    float nextStateTime = 0.0f;
    int period = 0;
    int engineState = 0;
    TeamID teamInPlay = TeamID::HOME;
    int playerOnBall = 0;
    std::vector<Side> sides;  // the state's side order

    static StatePositions Of(const ME::cState& state);
};

}  // namespace stats

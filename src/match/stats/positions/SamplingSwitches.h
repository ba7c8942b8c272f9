#pragma once
// What the recorders need to know of the match presenter beside the match
// itself (which `StatsMatch` attaches): whether the match is paused, showing
// a replay or not running, when no samples are taken, and who is told of a
// player seen at sprint speed. The match scene sets them while a match plays;
// the defaults (running, no pause, no replay) suit the headless runner.
#include "me/geometry/meConst.h"

#include <functional>

namespace stats {

using ME::TeamID;

struct SamplingSwitches {
    bool paused = false;
    bool inReplay = false;
    bool running = true;
    // Told of a player seen at sprint speed; none tells the event manager.
    std::function<void(TeamID, int)> onSprint;

    static SamplingSwitches& Current();
    bool Sampling() const { return running && !paused && !inReplay; }
};

}  // namespace stats

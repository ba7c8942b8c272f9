#pragma once
// The match the statistics recorders read beside the state they are given:
// its period (for the ends each side plays towards), its teams (squads and
// players on the pitch), its ball and clock, and whether it is paused, in a
// replay or not running. The match scene installs it while a match plays;
// the headless runner installs its own match. Without one the recorders
// work from the states alone.
#include <functional>

namespace ME {

class cMatch;
enum class TeamID : int;

struct StatsLiveMatch {
    cMatch* match = nullptr;
    bool paused = false;
    bool inReplay = false;
    bool running = true;
    // Told of a player seen at sprint speed (the event manager counts them).
    std::function<void(TeamID, int)> onSprint;

    static StatsLiveMatch& Current();
    // Whether samples may be taken now: a match is running, not paused and
    // not in a replay.
    bool Sampling() const { return running && !paused && !inReplay; }
};

}  // namespace ME

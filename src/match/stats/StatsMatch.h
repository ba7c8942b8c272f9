#pragma once
// Where the statistics find the match being presented. The match scene
// controller (or the headless runner, or a test) attaches the running engine
// match and the simulation time it shows; with nothing attached the name
// lookups fall back to the match-day context and the statistics clocks to
// their defaults. One attachment per thread, as each thread runs its own
// match.
#include <functional>

namespace ME {
class cMatch;
}

namespace stats {

class StatsMatch {
public:
    // The running match; none outside a match.
    static ME::cMatch* Match();
    // Whether a presenter (a match scene controller or its stand-in) is attached.
    static bool HasController();
    // The simulation time the viewer is shown; the match's live time when the
    // presenter gave no clock.
    static float DisplayedTime();
    // The match clock in seconds of a simulation time; with FTclamp, clock
    // times after 90:00 of the second half count as 90:00. Unchanged with no
    // presenter.
    static float ClockTime(float time, bool FTclamp);
    static void Attach(ME::cMatch* match, std::function<float()> displayedTime = {});
    static void Detach();
};

// Attaches for the lifetime of the object.
class ScopedStatsMatch {
public:
    explicit ScopedStatsMatch(ME::cMatch* match, std::function<float()> displayedTime = {}) {
        StatsMatch::Attach(match, std::move(displayedTime));
    }
    ~ScopedStatsMatch() { StatsMatch::Detach(); }
    ScopedStatsMatch(const ScopedStatsMatch&) = delete;
    ScopedStatsMatch& operator=(const ScopedStatsMatch&) = delete;
};

}  // namespace stats

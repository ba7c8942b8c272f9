#pragma once
// The match root. Only the simulation clock stands so far; the rest of the
// match (history, rollback, driver) is added on top of it.
namespace ME {

class cMatch {
public:
    // The simulation time against which every relative query of runs,
    // rotations, ball pieces and lists is made. Per thread, so that one
    // process can run several matches on several threads.
    static thread_local float simTime;
};

}  // namespace ME

#pragma once
// The simulation time against which every relative query of runs,
// rotations, ball pieces and lists is made: a query for "interval" seconds
// asks about simTime + interval. The match moves it as it simulates and
// loads states; the motion classes only read it.
//
// Per thread, so that one process can run several matches on several
// threads. The match derives from this class, so `cMatch::simTime` names the
// same time. Set up without running code (constinit), so a read from any
// file needs no check for a first use; it is read at every such query.
namespace ME {

class cSimClock {
public:
    static constinit thread_local float simTime;
};

}  // namespace ME

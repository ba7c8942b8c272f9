// The per-state chores of the team moods and workload that the open-play
// movement calls: decision sets and reaction times of the off-ball
// decisions, pending travels and the work done. Not here yet.
#include "me/team/cTeam.h"

#include <stdexcept>

namespace ME {

void cTeam::GenerateDecisionSets(bool /*attacking*/) {
    throw std::logic_error("cTeam::GenerateDecisionSets not built yet");
}

void cTeam::GenerateReactionTimes() { throw std::logic_error("cTeam::GenerateReactionTimes not built yet"); }

void cTeam::updateTravel(float /*time*/) { throw std::logic_error("cTeam::updateTravel not built yet"); }

void cTeam::updateWorkdone(float /*time*/) { throw std::logic_error("cTeam::updateWorkdone not built yet"); }

}  // namespace ME

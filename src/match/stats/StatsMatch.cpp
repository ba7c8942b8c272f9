#include "match/stats/StatsMatch.h"

#include "me/flow/cMatch.h"

#include <utility>

namespace stats {

namespace {
struct Attached {
    ME::cMatch* match = nullptr;
    std::function<float()> displayedTime;
    bool attached = false;
};
thread_local Attached attached;
}  // namespace

ME::cMatch* StatsMatch::Match() { return attached.match; }

bool StatsMatch::HasController() { return attached.attached; }

float StatsMatch::DisplayedTime() {
    if (attached.displayedTime) return attached.displayedTime();
    return attached.match ? attached.match->liveMatchTime : 0.0f;
}

void StatsMatch::Attach(ME::cMatch* match, std::function<float()> displayedTime) {
    attached.match = match;
    attached.displayedTime = std::move(displayedTime);
    attached.attached = true;
}

void StatsMatch::Detach() { attached = Attached{}; }

}  // namespace stats

/*
 * Keeps the attached match, its clock callback and a flag in one record per thread, which the
 * getters and clock functions read. Attach() overwrites that record and Detach() resets it, so
 * attachments do not nest.
 */
#include "match/stats/StatsMatch.h"

#include "me/flow/cMatch.h"

#include <utility>

namespace stats {

namespace {
// The flag is separate from the pointer because a presenter may attach a null match:
// HasController() is then true while Match() is null.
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

float StatsMatch::ClockTime(float time, bool FTclamp) {
    if (!attached.attached || !attached.match) return time;
    float clock = attached.match->simTimeToMatchTime(time);
    // The clamp looks at the period the match is in now, not at the period the given time belongs
    // to. In period 1 a clock of 5460 becomes 5400; in other periods it stays 5460.
    if (FTclamp && attached.match->currentPeriod == 1 && clock > 5400.0f) clock = 5400.0f;
    return clock;
}

void StatsMatch::Attach(ME::cMatch* match, std::function<float()> displayedTime) {
    attached.match = match;
    attached.displayedTime = std::move(displayedTime);
    attached.attached = true;
}

void StatsMatch::Detach() { attached = Attached{}; }

}  // namespace stats

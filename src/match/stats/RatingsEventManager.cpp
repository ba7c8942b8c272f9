/*
 * Holds back queued rating changes until the displayed match clock reaches them, comparing both
 * times on the same clock.
 */
#include "match/stats/RatingsEventManager.h"

#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"

#include <cmath>

namespace stats {

float RatingsEventManager::DisplayedMatchTime() {
    if (!StatsMatch::HasController() || !StatsMatch::Match()) return std::numeric_limits<float>::max();
    return toClockTime(StatsMatch::DisplayedTime(), true);
}

float RatingsEventManager::toClockTime(float time, bool FTclamp) { return StatsMatch::ClockTime(time, FTclamp); }

void RatingsEventManager::PerformRatingsCheck(const std::function<void(const RatingsChangeEvent&)>& apply) {
    std::vector<RatingsChangeEvent> kept;
    for (const RatingsChangeEvent& change : events) {
        // Rounded to thousandths, so a change at 12.0004 is already due when the display reads
        // 12.0.
        const float clock = std::round(toClockTime(change.time, true) * 1000.0f) / 1000.0f;
        if (clock <= DisplayedMatchTime()) {
            if (apply) apply(change);
        } else {
            kept.push_back(change);
        }
    }
    // The callback must not call AddEvent: growing the list would invalidate the loop above, and
    // this assignment would discard the addition.
    events = std::move(kept);
}

}  // namespace stats

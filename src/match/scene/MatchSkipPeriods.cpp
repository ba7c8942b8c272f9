/*
 * Keeps a match's periods in the order added, under ids counting from 0, and hands out copies, so
 * a vote must come back by id to mark the stored one.
 */
#include "match/scene/MatchSkipPeriods.h"

#include <algorithm>

namespace ME {

void MatchSkipPeriods::OnNewMatch() {
    periods_.clear();
    indicated_.clear();
    nextID_ = 0;
}

void MatchSkipPeriods::AddSkip(float start, float end) { periods_.push_back({nextID_++, start, end, false}); }

std::optional<MatchSkipPeriods::Period> MatchSkipPeriods::GetCurrentSkip(float time, bool checkFwds) const {
    // Newest first, so of two overlapping periods the later added wins; both end times count as
    // inside.
    for (auto it = periods_.rbegin(); it != periods_.rend(); ++it)
        if (it->startTime <= time && time <= it->endTime) return *it;
    if (!checkFwds) return std::nullopt;
    const Period* best = nullptr;
    // At time 100 a start at 114 qualifies and one at 115 does not.
    for (const Period& p : periods_)
        if (p.startTime > time && p.startTime - time < FORWARD_WINDOW && (!best || p.startTime < best->startTime))
            best = &p;
    return best ? std::optional<Period>(*best) : std::nullopt;
}

void MatchSkipPeriods::OnSkipInput(int id, bool /*homeUser*/) {
    for (Period& p : periods_)
        if (p.id == id) p.skipped = true;
}

void MatchSkipPeriods::EnableSkipUI(int id) {
    if (std::find(indicated_.begin(), indicated_.end(), id) == indicated_.end()) indicated_.push_back(id);
}

}  // namespace ME

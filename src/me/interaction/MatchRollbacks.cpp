/*
 * Keeps two lists, the registered rollbacks and the futures they leave. AddRollback appends, the
 * two searches return a rollback while IsPending holds for it, AddFuture turns a rollback into a
 * future, and ChopEnd trims both lists. Nothing here sets rolledBack or performed, so the caller
 * has to mark an entry before a search moves on to the next.
 */
#include "me/interaction/MatchRollbacks.h"

#include "me/interaction/MatchInteractions.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

bool MatchRollback::IsPending() const {
    if (rolledBack) return false;
    if (!hasPause) return true;
    // A rollback tied to a pause waits until that pause is marked interacted and has its input.
    return pause && pause->interacted && pause->input;
}

Ref<MatchRollback> MatchRollbacks::AddRollback(float time, MatchRollback::Reason reason, InteractionPause* pause) {
    Ref<MatchRollback> rollback = makeRef<MatchRollback>(time, reason, pause);
    rollbacks.push_back(rollback);
    return rollback;
}

Ref<MatchRollback> MatchRollbacks::GetRollback(float) const {
    for (auto it = rollbacks.rbegin(); it != rollbacks.rend(); ++it)
        if ((*it)->IsPending()) return *it;
    return nullptr;
}

Ref<MatchRollback> MatchRollbacks::GetNextRollback() const {
    for (const Ref<MatchRollback>& rollback : rollbacks)
        if (rollback->IsPending()) return rollback;
    return nullptr;
}

void MatchRollbacks::AddFuture(MatchRollback* rollback) {
    if (!rollback) throw std::invalid_argument("MatchRollbacks::AddFuture: no rollback");
    if (rollback->reason != MatchRollback::Reason::PREVENT_TACKLE) return;
    futures.push_back(makeRef<MatchFuture>(rollback->time, MatchFuture::Outcome::NO_DRIBBLE));
}

Ref<MatchFuture> MatchRollbacks::GetFuture(float time, MatchFuture::Outcome outcome) const {
    // With futures at 10 and 20, a query at 15 skips the 20 and returns the 10.
    for (auto it = futures.rbegin(); it != futures.rend(); ++it) {
        const MatchFuture& future = **it;
        if (!future.performed && future.outcome == outcome && future.time <= time) return *it;
    }
    return nullptr;
}

void MatchRollbacks::ChopEnd(float time, const std::vector<const InteractionPause*>& gonePauses) {
    std::erase_if(rollbacks, [&](const Ref<MatchRollback>& r) {
        if (!r->rolledBack) return false;
        if (r->pause && std::find(gonePauses.begin(), gonePauses.end(), r->pause) != gonePauses.end()) return true;
        return r->reason == MatchRollback::Reason::PREVENT_TACKLE && r->time >= time;
    });
    // The bound is inclusive, so AddFuture for a rollback to this same time must follow this call
    // or its future is erased.
    std::erase_if(futures, [&](const Ref<MatchFuture>& f) { return f->time >= time; });
}

int MatchRollbacks::FutureCount() const {
    int count = 0;
    for (const Ref<MatchFuture>& future : futures)
        if (!future->performed) ++count;
    return count;
}

}  // namespace ME

#pragma once
// Rollbacks and forced futures.
//
// The engine simulates ahead of the viewer. When the generated future has to
// change (an answer at an interaction pause, or a tackle on a player who was
// dribbling that must not happen), a rollback is registered: the match loads
// the last saved state before its time and simulates again. Saved states
// hold the generator's seed, so the new states match the old ones except
// where the input or a forced future changes a decision. A forced future is
// a one-shot instruction to the regenerated match: NO_DRIBBLE makes the ball
// holder's next plan choice at or after its time reject the dribble.
#include "me/geometry/Ref.h"
#include "me/interaction/MatchFuture.h"
#include "me/interaction/MatchRollback.h"

#include <vector>

namespace ME {

class cMatch;
class InteractionPause;

class MatchRollbacks {
public:
    std::vector<Ref<MatchRollback>> rollbacks;  // in registration order
    std::vector<Ref<MatchFuture>> futures;      // in creation order
    cMatch* match = nullptr;                    // not owned
    // Cleared when a tackle-prevention rollback is registered, set when the
    // dribble score consumes a NO_DRIBBLE future.
    bool dribbleRollback = false;

    explicit MatchRollbacks(cMatch* match_ = nullptr) : match(match_) {}

    Ref<MatchRollback> AddRollback(float time, MatchRollback::Reason reason, InteractionPause* pause);

    // The pending rollback registered last; none when nothing is pending.
    // The time plays no part.
    Ref<MatchRollback> GetRollback(float time) const;
    // The pending rollback registered first; none when nothing is pending.
    Ref<MatchRollback> GetNextRollback() const;

    // A performed tackle-prevention rollback leaves a NO_DRIBBLE future at
    // its time; other reasons leave nothing.
    void AddFuture(MatchRollback* rollback);

    // The future added last that is not performed, has the outcome and is
    // due at or before the time; none otherwise.
    Ref<MatchFuture> GetFuture(float time, MatchFuture::Outcome outcome) const;

    // Futures not performed yet.
    int FutureCount() const;

    // A rollback to the time: what the abandoned future registered goes. The
    // performed rollbacks of the pauses that went with it (gonePauses), the
    // performed tackle preventions at or after the time (their tackle is
    // simulated again and prevented again) and the futures at or after the
    // time, which those left. Rollbacks still to be performed stay.
    void ChopEnd(float time, const std::vector<const InteractionPause*>& gonePauses);
};

}  // namespace ME

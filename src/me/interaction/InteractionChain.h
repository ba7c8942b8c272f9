#pragma once
// An interaction chain: one passage of play by the interacting side, from its
// first pause until its outcome, with the phases the presentation shows
// around it. Owned by the interaction registry.
#include "me/flow/MatchEventType.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/interaction/InteractionConstants.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/InteractionPhase.h"
#include "me/interaction/eInteractionType.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace ME {

class cMatch;
class cState;
class MatchInteractions;

// One passage of play by one side, from its first pause until its outcome.
class InteractionChain : public RefCounted {
public:
    using eType = eInteractionType;
    using Conclusion = InteractionConstants::Conclusion;

    std::int32_t chainID = 0;
    TeamID team = TeamID::UNDEFINED;
    std::vector<Ref<InteractionPhase>> phases;  // in the order added
    MatchInteractions* interactions = nullptr;  // owner; not owned
    float startTime = 0.0f;
    bool concluded = false;
    Ref<InteractionPause> firstPause;
    Ref<InteractionPause> lastPause;
    bool atLeastOnePauseAdded = false;
    Conclusion conclusion = Conclusion::None;
    bool sentToClients = false;

    // ---- rollback ----
    // Starts of the generated states whose interaction checks began and
    // concluded the chain; NaN when that did not happen in those checks (the
    // first chain, a received one, one made by hand, one still open).
    float begunAt = std::numeric_limits<float>::quiet_NaN();
    float concludedAt = std::numeric_limits<float>::quiet_NaN();
    // The registry's next highlight time as it stood before the chain began,
    // for a rollback that takes the chain back.
    float highlightTimeBefore = 0.0f;
    bool highlightTimeSetBefore = false;

    // Takes the next chain id; with createFirstPhase a Default phase from 0 to 0.
    InteractionChain(MatchInteractions* interactions_, bool createFirstPhase);
    // A chain of the side: takes the next chain id and looks for its first
    // pause in the newest saved state, searching from eventTime - introDuration.
    // It starts with its first phase; without one (no pause could be added
    // yet) at the search time.
    InteractionChain(MatchInteractions* interactions_, TeamID team_, MatchEventType eventType, float eventTime,
                     float introDuration);

    std::int32_t ChainID() const { return chainID; }
    MatchInteractions* Interactions() const { return interactions; }
    void GenerateChainID();
    void OverwriteChainID(std::int32_t id) { chainID = id; }

    // Appends a phase. Phases of a chain leave no gap: one never starts after
    // the latest end among them; and one that would start less than 5 s after
    // the previous chain's last end starts at that end.
    void AddPhase(float start, float end, InteractionPhase::ePhaseType type);
    void AddPhase(InteractionPhase* phase) { phases.push_back(Ref<InteractionPhase>(phase)); }

    // Sets the outcome; the time is not kept. Inside the interaction checks
    // of a generated state it notes that state's start (concludedAt).
    void End(Conclusion conclusion_, float time);

    // The first phase with start <= time <= end, or none.
    InteractionPhase* GetPhase(float time) const;
    // The phase with the greatest end (a later one wins a tie; one ending
    // before 0 never), or none.
    InteractionPhase* GetEndPhase() const;
    // The greatest of defaultTime and every phase's end.
    float GetLastPhaseEndTime(float defaultTime) const;

    // The side the event concerns, from the saved states at or after the
    // event time (newest first, never the first state); UNDEFINED when none.
    static TeamID GetInteractingTeam(const cMatch& match, MatchEventType eventType, float eventTime);

    // Looks for the chain's next pause: in the given state, or else in the
    // saved states after time (oldest first; with checkForConclusion also
    // stopping where the chain's passage ends). Does nothing while a pause
    // of the newest timeline is unresolved.
    void CalculateNextPause(cState* state, float time, bool checkForConclusion);
    // Adds a pause for the state's kick when the chain's side is in play;
    // true when one was added.
    bool CheckForNextPauseInChain(cState* state);
    bool CheckStateForPause(cState* state, eType type, float pauseTime);
    // Judges the chain's passage at the state (history index stateIndex):
    // records results, concludes the chain, and answers whether the passage
    // of the chain's side stops here.
    bool HasChainConcluded(cState* state, int stateIndex);

private:
    cMatch& match() const;
};

}  // namespace ME

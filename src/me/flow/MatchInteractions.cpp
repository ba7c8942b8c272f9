/*
 * Keeps the lists of chains, phases and pauses through which a match stops before a kick and takes
 * the user's answer. AddPause files a pause and links it back to the registry. AddInput later
 * finds it by id, attaches the input, registers a rollback at the input's time and resolves the
 * pause through SetInteracted, which outside the online client also records the answer. The
 * searches hand out plain pointers to records the lists own, null when nothing fits, except
 * GetChain, which falls back to UNASSIGNED_CHAIN.
 */
#include "me/flow/MatchInteractions.h"

#include "me/flow/MatchRollbacks.h"
#include "me/flow/cMatch.h"

#include <stdexcept>
#include <string>

namespace ME {

// Does not check whether the pause was resolved before: a second call overwrites the type and,
// outside the client, records another answer.
void InteractionPause::SetInteracted(eInteractionType type) {
    interacted = true;
    afterPauseInteractionType = type;
    pauseRemaining = 0.0f;
    // A pause without a registry or a match is still resolved, but nothing is recorded for it.
    if (interactions && interactions->match && interactions->match->matchMode != cMatch::Mode::Client) {
        interactions->interactedPauses.push_back({pauseID, type});
        interactions->interactedPausesHistory.push_back({pauseID, type});
    }
    // Hiding the overlay's input timer is the overlay's business; the engine
    // build has no overlay.
}

// Without a registry the chain gets id 0 and draws nothing from the counter, which starts at 5.
InteractionChain::InteractionChain(MatchInteractions* interactions_, bool createFirstPhase)
    : chainID(interactions_ ? interactions_->TakeChainID() : 0), interactions(interactions_) {
    if (createFirstPhase) {
        phases.push_back(makeRef<InteractionPhase>(this, 0.0f, 0.0f, InteractionPhase::ePhaseType::Default));
        startTime = 0.0f;
    }
}

void MatchInteractions::LiveData::Reset() {
    prePause = false;
    pause = false;
    endingArrived = false;
    pauseTransition = false;
    adjustTimescale = false;
    pauseTime = -1.0f;
    stateTime = -1.0f;
    endingTime = -1.0f;
}

MatchInteractions::MatchInteractions(cMatch* match_) : match(match_) {
    // The history of chains starts with one that is already over, so the
    // first real chain is never mistaken for an open one.
    Ref<InteractionChain> first = makeRef<InteractionChain>(this, true);
    first->concluded = true;
    first->atLeastOnePauseAdded = true;
    interactionChains.push_back(first);

    // A placeholder pause that counts as answered and belongs to no timeline.
    Ref<InteractionPause> placeholder = makeRef<InteractionPause>();
    placeholder->interacted = true;
    // Below every timeline a match numbers from 0, so the searches for open pauses would pass over
    // it even if it were not answered.
    placeholder->timelineID = -1;
    placeholder->interactions = this;
    pendingPauses.push_back(placeholder);
    // Keeps the count equal to the length of pendingPauses, which now holds the placeholder alone.
    totalPauses = 1;

    // Takes an id like any other chain: the first chain has 5, this one 6, and the next one made
    // gets 7.
    UNASSIGNED_CHAIN = makeRef<InteractionChain>(this, true);
}

InteractionPause* MatchInteractions::GetNextUnresolvedPause() const {
    const int newest = match ? match->newestTimelineID : 0;
    // The count is raised to at least 0 before the cast, as a negative one would become a huge
    // unsigned number, and is then capped by the list's length so the loop stays inside it.
    const std::size_t n = std::min(pendingPauses.size(), static_cast<std::size_t>(std::max(totalPauses, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        InteractionPause* p = pendingPauses[i];
        // Pauses of a timeline older than the match's newest are passed over, even when nobody
        // answered them.
        if (!p->interacted && p->timelineID >= newest) return p;
    }
    return nullptr;
}

InteractionPause* MatchInteractions::GetNextPause(float time) const {
    const int newest = match ? match->newestTimelineID : 0;
    const std::size_t n = std::min(pendingPauses.size(), static_cast<std::size_t>(std::max(totalPauses, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        InteractionPause* p = pendingPauses[i];
        // The 0.01 lets a pause be found slightly early: one at 12.00 qualifies for times above
        // 11.99.
        if (!p->interacted && p->timelineID >= newest && p->pauseTime - 0.01f < time) return p;
    }
    return nullptr;
}

InteractionPause* MatchInteractions::GetLastInteractedPause(float cutoffTime) const {
    InteractionPause* best = nullptr;
    for (const Ref<InteractionPause>& p : pendingPauses) {
        // The placeholder keeps the default state time 0, so it is never returned, not even for a
        // negative cutoff.
        if (!p->interacted || p->stateTime <= 0.0f || p->stateTime <= cutoffTime) continue;
        if (!best || p->stateTime > best->stateTime) best = p;
    }
    return best;
}

InteractionPause* MatchInteractions::GetPauseWithID(std::int32_t pauseID) const {
    for (const Ref<InteractionPause>& p : pendingPauses)
        if (p->pauseID == pauseID) return p;
    return nullptr;
}

InteractionPhase* MatchInteractions::GetNextUnseenPhase(float time) const {
    // Starts at 1 because the constructor's first chain holds a phase starting at 0 that nobody
    // has shown; it would otherwise be the answer for any time above 0.
    for (std::size_t c = 1; c < interactionChains.size(); ++c)
        for (const Ref<InteractionPhase>& phase : interactionChains[c]->phases)
            if (!phase->shownPhase && phase->startTime < time) return phase;
    return nullptr;
}

InteractionChain* MatchInteractions::GetIncompleteChain() const {
    for (auto it = interactionChains.rbegin(); it != interactionChains.rend(); ++it)
        if (!(*it)->concluded) return *it;
    return nullptr;
}

InteractionChain* MatchInteractions::GetChain(std::int32_t chainID) const {
    for (const Ref<InteractionChain>& chain : interactionChains)
        if (chain->chainID == chainID) return chain;
    // An unknown id does not give null, so a caller that must tell the difference has to compare
    // the result with UNASSIGNED_CHAIN.
    return UNASSIGNED_CHAIN;
}

// Shares the caller's object rather than copying it, and gives it no id: the pause must already
// carry the one GetPauseWithID is to find.
void MatchInteractions::AddPause(InteractionPause* pause) {
    if (!pause) throw std::invalid_argument("MatchInteractions::AddPause: no pause");
    pause->interactions = this;
    pendingPauses.push_back(Ref<InteractionPause>(pause));
    // Must rise with each pause appended, since the searches for open pauses look only at the
    // first totalPauses entries.
    ++totalPauses;
}

bool MatchInteractions::HasPauseResultAtTime(float time) const {
    // Compares floats exactly, so the caller has to pass the very value stored in the result; a
    // recomputed time may miss it.
    for (const Ref<MatchPauseResult>& r : pauseResults)
        if (r->time == time) return true;
    return false;
}

void MatchInteractions::AddInput(MatchInput* input) {
    if (!input) throw std::invalid_argument("MatchInteractions::AddInput: no input");
    InteractionPause* pause = GetPauseWithID(input->pauseID);
    // The first input wins: a later one for the same pause, or one for an unknown id, is dropped
    // without an error.
    if (!pause || pause->input) return;
    pause->input = input;
    if (!match) throw std::logic_error("MatchInteractions::AddInput: the registry has no match");
    match->rollbacks->AddRollback(input->time, MatchRollback::Reason::INPUT, pause);
    // A Shoot input is recorded as a Shot, every other type as a Pass.
    pause->SetInteracted(input->type == MatchInput::Type::Shoot ? eType::Shot : eType::Pass);
}

void MatchInteractions::TriggerResultVisuals(float time) {
    for (const Ref<MatchPauseResult>& r : pauseResults) {
        if (r->resultPlayed || !(r->time < time)) continue;
        throw std::logic_error(
            "MatchInteractions::TriggerResultVisuals: the result pop-up of the match overlay is not built yet");
    }
}

bool MatchInteractions::CheckForRollback(cState*, int) {
    throw std::logic_error(
        "MatchInteractions::CheckForRollback: the interaction chain rules (tackle prevention) are not built yet");
}

void MatchInteractions::CheckForInteractionChainEndings(cState*, int) {
    throw std::logic_error(
        "MatchInteractions::CheckForInteractionChainEndings: the interaction chain rules are not built yet");
}

void MatchInteractions::CheckForInteractionChainStart(cState*) {
    throw std::logic_error(
        "MatchInteractions::CheckForInteractionChainStart: the interaction chain rules are not built yet");
}

}  // namespace ME

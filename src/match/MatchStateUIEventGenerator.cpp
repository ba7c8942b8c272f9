#include "match/MatchStateUIEventGenerator.h"

#include "me/flow/cState.h"

thread_local MatchStateUIEventGenerator::Listener MatchStateUIEventGenerator::listener_;
thread_local std::set<std::pair<std::int32_t, std::int32_t>> MatchStateUIEventGenerator::processed_;

void MatchStateUIEventGenerator::GenerateUIEvents(ME::cState* state) {
    if (!state) return;
    // A state is its count on its timeline: the engine writes its state
    // records again after a rollback, with the counts from there on and the
    // new timeline, so those are new states, each handed over once.
    if (!processed_.emplace(state->timelineID, state->stateCount).second) return;
    if (listener_) listener_(state);
}

void MatchStateUIEventGenerator::SetListener(Listener listener) { listener_ = std::move(listener); }

void MatchStateUIEventGenerator::BeginMatch() {
    processed_.clear();
}

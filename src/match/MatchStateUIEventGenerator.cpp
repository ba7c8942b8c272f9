#include "match/MatchStateUIEventGenerator.h"

#include "me/flow/cState.h"

thread_local MatchStateUIEventGenerator::Listener MatchStateUIEventGenerator::listener_;
thread_local bool MatchStateUIEventGenerator::any_ = false;
thread_local std::int32_t MatchStateUIEventGenerator::lastStateCount_ = 0;

void MatchStateUIEventGenerator::GenerateUIEvents(ME::cState* state) {
    if (!state) return;
    // States reach the viewer in count order; a count not above the last one
    // has been handed over already.
    if (any_ && state->stateCount <= lastStateCount_) return;
    any_ = true;
    lastStateCount_ = state->stateCount;
    if (listener_) listener_(state);
}

void MatchStateUIEventGenerator::SetListener(Listener listener) { listener_ = std::move(listener); }

void MatchStateUIEventGenerator::BeginMatch() {
    any_ = false;
    lastStateCount_ = 0;
}

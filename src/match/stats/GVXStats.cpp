/*
 * Takes match states in rising time order, records the goal of a goal state and then has the
 * waiting events counted up to that state's time.
 */
#include "match/stats/GVXStats.h"

#include "match/stats/GoalCredit.h"
#include "match/stats/MatchEventManager.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"

namespace stats {

void GVXStats::ProcessStatChanges(ME::cState* state) {
    // After a state at 12, another at 12 or 11 is dropped; the initial minus infinity lets the
    // first state through even at time 0.
    if (!state || state->time <= lastTime_) return;
    lastTime_ = state->time;
    MatchEventManager& manager = MatchEventManager::Instance();
    const float timeNow = state->time;
    if (state->stateCount > 0) {
        engineState = state->engineState;
        if (engineState == ME::engineStates::GOAL) GoalCredit::RecordGoal(*state);
    }
    manager.EventWaitingRoom(timeNow, 0.0f);
}

void GVXStats::ProcessLastState(const ME::cMatch& match) {
    if (!match.stateHistory.empty()) ProcessStatChanges(match.stateHistory.back().get());
}

}  // namespace stats

#include "match/stats/GVXStats.h"

#include "match/stats/GoalCredit.h"
#include "match/stats/MatchEventManager.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"

namespace stats {

void GVXStats::ProcessStatChanges(ME::cState* state) {
    if (!state) return;
    MatchEventManager& manager = MatchEventManager::Instance();
    const float timeNow = state->time;
    if (state->stateCount > 0) {
        engineState = state->engineState;
        if (engineState == ME::engineStates::GOAL) GoalCredit::RecordGoal(*state);
    }
    manager.EventWaitingRoom(timeNow, 0.0f);
}

}  // namespace stats

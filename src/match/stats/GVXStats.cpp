#include "match/stats/GVXStats.h"

#include "match/stats/GoalCredit.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/StateReading.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"

namespace stats {

void GVXStats::ProcessStatChanges(ME::cState* state) {
    if (!state) return;
    MatchEventManager& manager = MatchEventManager::Instance();
    const float timeNow = state->time;
    if (state->stateCount > 0) {
        engineState = state->engineState;
        if (engineState == ME::engineStates::GOAL) {
            // The ball of the received state at its own time: the ball shown
            // on screen is usually at an earlier moment.
            const GoalCredit credit = GoalCredit::OfState(*state, reading::BallAt(state->time).x);
            if (manager.GetTypeOfLastEvent() != MatchEventType::Shot)
                manager.AddNewEvent(std::make_shared<ShotEvent>(*state, true, false), true);
            manager.AddNewEvent(std::make_shared<ScoreEvent>(*state, credit.OwnGoal(), credit.HasAssist(),
                                                             credit.scorerTeam, credit.scorer, credit.assistTeam,
                                                             credit.assister),
                                true);
            credit.WriteBack(*state);
        }
    }
    manager.EventWaitingRoom(timeNow, 0.0f);
}

}  // namespace stats

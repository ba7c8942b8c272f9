/*
 * Connects the engine's hooks to the match's UI event generator and the goal replay query.
 */
#include "match/MatchDayEngineHooks.h"

#include "match/MatchStateUIEventGenerator.h"

#include <utility>

void InstallMatchDayEngineHooks(ME::EngineHooks& hooks, std::function<bool()> goalReplayShowing) {
    hooks.uiEventsForState = [](ME::cState* state) { MatchStateUIEventGenerator::GenerateUIEvents(state); };
    hooks.uiEventsBeginMatch = [] { MatchStateUIEventGenerator::BeginMatch(); };
    // An empty function leaves the hook already in place.
    if (goalReplayShowing) hooks.goalReplayShowing = std::move(goalReplayShowing);
}

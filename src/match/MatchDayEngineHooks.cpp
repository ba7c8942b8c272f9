#include "match/MatchDayEngineHooks.h"

#include "match/MatchStateUIEventGenerator.h"

void InstallMatchDayEngineHooks(ME::EngineHooks& hooks) {
    hooks.uiEventsForState = [](ME::cState* state) { MatchStateUIEventGenerator::GenerateUIEvents(state); };
    hooks.uiEventsBeginMatch = [] { MatchStateUIEventGenerator::BeginMatch(); };
}

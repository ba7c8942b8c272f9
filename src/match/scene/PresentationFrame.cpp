/*
 * Reads the engine states off the state on display, giving 0 when there is none, so callers need
 * no null check.
 */
#include "match/scene/PresentationFrame.h"

#include "me/flow/cState.h"

namespace ME {

int PresentationFrame::State() const { return shown ? shown->engineState : 0; }
int PresentationFrame::NextState() const { return shown ? shown->nextEngineState : 0; }
int PresentationFrame::PreviousState() const { return shown ? shown->prevEngineState : 0; }

}  // namespace ME

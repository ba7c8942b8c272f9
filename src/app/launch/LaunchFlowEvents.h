#pragma once
// The app-bus events the launch flow adds to the app's own: the early end of
// a whole checkpoint, and the division reward waiting on the landing screen.
// (A finished step is the app's GVX::OnCompletedFlowStep.)
#include "app/events/EventBase.h"

namespace GVX {

// Ends the current checkpoint at once: the idle stage is saved and its end
// action runs, whatever steps remain.
class OnCompletedCheckpoint : public EventBase {};

// The landing screen's play button becomes the claim button of the division
// pack ("gvx-claim-div-pack").
class DivisionClaimReward : public EventBase {};

}  // namespace GVX

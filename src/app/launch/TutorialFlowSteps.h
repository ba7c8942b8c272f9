#pragma once
// Launch-flow steps that drive the user into onboarding tutorials or past
// them. No checkpoint lists them; any may. A forced step runs its action
// once, waits for the tutorial it opened, and ends when that tutorial's
// last page is passed while the pending game state is NewUser (the holder
// then finishes the current step). "CORE_TUT_COMPLETED" and the tutorial
// keys are the only memory they consult.
#include "app/launch/FlowStep.h"

namespace GVX {

// Shows the toast "Playing Tutorial"; never finishes itself.
class TutorialFlowStep : public FlowStep {
public:
    TutorialFlowStep();
};

// Goes to the landing screen; finishes at once only when the onboarding
// tutorial match was started before.
class TutorialForcedLandingScreenFlowStep : public FlowStep {
public:
    TutorialForcedLandingScreenFlowStep();
};

// After the club's first match, the pack screen and the shop group's
// onboarding tutorial; otherwise the landing screen and done.
class TutorialForcedShopFlowStep : public FlowStep {
public:
    TutorialForcedShopFlowStep();
};

// Unless the onboarding tutorial match was started before, the tactics
// screen and the new user's tactics tutorial, every time it runs.
class TutorialForcedTacticsFlowStep : public FlowStep {
public:
    TutorialForcedTacticsFlowStep();
};

}  // namespace GVX

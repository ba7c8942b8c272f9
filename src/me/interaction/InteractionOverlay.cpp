/*
 * Holds the per-thread slots for the overlay's operations, which start empty in each new thread
 * and can be emptied again together.
 */
#include "me/interaction/InteractionOverlay.h"

namespace ME {

thread_local InteractionOverlay::PerformActionFn InteractionOverlay::PerformAction;
thread_local InteractionOverlay::IsShotAtGoalFn InteractionOverlay::IsShotAtGoal;
thread_local InteractionOverlay::IsShotAtGoalAndPlayerInBoxFn InteractionOverlay::IsShotAtGoalAndPlayerInBox;
thread_local InteractionOverlay::HideTimerFn InteractionOverlay::HideTimer;
thread_local InteractionOverlay::ShowResultFn InteractionOverlay::ShowResult;

// Assigning nullptr also destroys the stored callables, together with anything they captured by
// value.
void InteractionOverlay::Clear() {
    PerformAction = nullptr;
    IsShotAtGoal = nullptr;
    IsShotAtGoalAndPlayerInBox = nullptr;
    HideTimer = nullptr;
    ShowResult = nullptr;
}

}  // namespace ME

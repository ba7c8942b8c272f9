#pragma once
// The launch flow's working copy of the saved game stage: the pending game
// state, the steps of its checkpoint done, and the state data.
#include "app/core/MainSceneLaunchFlowController.h"

#include <any>
#include <cstdint>

namespace GVX {

struct PlayerGameStateData {
    GameStatePending gameState = GameStatePending::NewUser;
    std::int32_t stepsInCurrentFlow = 0;
    std::any data;

    // Idle: ReturningUser at step 0; the data stays.
    void SetIdleState() {
        gameState = GameStatePending::ReturningUser;
        stepsInCurrentFlow = 0;
    }
};

}  // namespace GVX

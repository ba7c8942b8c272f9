#pragma once
// The developer's view of the launch flow (developer builds only): the
// current game state, step count and data, and buttons that finish a step
// or a checkpoint by hand, reset the flow to idle and start any checkpoint
// with made-up data. This is its logic; the host draws its lines and
// buttons.
#include "app/core/MainSceneLaunchFlowController.h"

#include <any>
#include <string>
#include <vector>

namespace GVX {

class LaunchFlow;

class GamestageDebugger {
public:
    bool debugEnable = true;
    bool Display = true;  // toggled by the Up-arrow key
    bool matchCompleted = true;  // which MatchEnded record a simulation builds

    // "Current Gamestate: ...", "CurrentFlowStep: ...", "DATA: ..." (none without a flow).
    std::vector<std::string> Lines() const;

    void ResetState();              // "Reset State"
    void NextFlowStep();            // "Next Flow Step"
    void CompleteCurrentCheckpoint();  // "Complete Current Checkpoint"
    void SimulateNewFlow(GameStatePending state);
    // The made-up data for the flow's state and step (none: no value).
    std::any GetDummyDataForCurrentFlowStep(bool isNewFlow);

    static std::string StateName(GameStatePending state);

private:
    static LaunchFlow* flow();
};

}  // namespace GVX

#pragma once
// A launch-flow checkpoint: the ordered steps the user goes through for one
// pending game state, how many of them are done, and an optional action run
// once the checkpoint has ended and the idle stage is saved. Make builds the
// checkpoint of a game state with its steps.
#include "app/core/MainSceneLaunchFlowController.h"
#include "app/launch/FlowStep.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class EventManager;

class LaunchFlowCheckpoint {
public:
    explicit LaunchFlowCheckpoint(std::string name) : name_(std::move(name)) {}

    std::function<void(const std::any&)> endCheckpointCallback;
    std::vector<std::shared_ptr<FlowStep>> FlowSteps;
    std::int32_t flowIndex = 0;
    // Set once the checkpoint has ended; later completions leave it alone.
    bool ended = false;

    void SetStartingFlowIndex(std::int32_t index) { flowIndex = index; }
    // Drops the steps already done (flowIndex of them).
    void LoadFlowStartingPoint();
    // Runs the first remaining step with the data.
    void RunCheckpoint(const std::any& data);
    void IterateFlowIndex() { ++flowIndex; }
    void RemoveFlowStep(const std::shared_ptr<FlowStep>& step);
    const std::string& name() const { return name_; }
    // The names of the remaining steps, in order.
    std::vector<std::string> StepNames() const;

    // The checkpoint of a game state; MatchEnded takes the ReturningUser one
    // when its match failed. Steps emit their completion on the bus.
    static std::shared_ptr<LaunchFlowCheckpoint> Make(GameStatePending state, bool matchFailed, EventManager& bus);
    // The checkpoint no game state chooses (kept for the developer tools).
    static std::shared_ptr<LaunchFlowCheckpoint> MakeDraftPoints(EventManager& bus);

private:
    std::string name_;
};

}  // namespace GVX

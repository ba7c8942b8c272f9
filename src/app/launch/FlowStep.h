#pragma once
// One step of a launch-flow checkpoint: an action run with the flow's state
// data (it shows a screen, a modal or a scene, or starts a request) and a
// flag set once whatever finishes it has emitted the completion event.
#include <any>
#include <functional>
#include <string>

namespace GVX {

class FlowStep {
public:
    explicit FlowStep(std::string name) : name_(std::move(name)) {}
    virtual ~FlowStep() = default;

    std::function<void(const std::any& data)> FlowAction;
    bool Completed = false;

    // Runs the action with the state data; a step without one does nothing.
    virtual void RunFlowStep(const std::any& data) {
        if (FlowAction) FlowAction(data);
    }
    void CompleteFlowStep() { Completed = true; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace GVX

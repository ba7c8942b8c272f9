#pragma once
// The game-stage debugger in a window of the developer tools (the Up-arrow
// key shows and hides it): the launch flow's current game state, step and
// data as they stand, the buttons that finish the step or the checkpoint
// by hand or reset the flow to idle, and below them those that start a
// checkpoint with made-up data. Each button acts, then the window closes
// so the flow's screen shows.
#include "app/launch/GamestageDebugger.h"

namespace game::dev {

class StageDebuggerPanel {
public:
    static constexpr const char* Name = "GamestageDebuggerModal";

    bool open() const { return open_; }
    void Toggle() { open_ = !open_; }
    // Its window (inside a frame of the developer tools' layer); the
    // buttons are marked "stage.Next", "stage.Complete", "stage.Reset" and
    // "stage." with a simulation's name ("stage.MatchEndedComplete", ...).
    void Draw();

private:
    GVX::GamestageDebugger debugger_;
    bool open_ = false;
};

}  // namespace game::dev

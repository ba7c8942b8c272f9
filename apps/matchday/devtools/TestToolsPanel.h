#pragma once
// The match test tools' pieces in a window of the developer tools: the goal
// test tool's team and seed, the many-matches harness's display and its
// number of matches, and a state-list button. The pieces live on one
// object while the window is open and hold what it shows; the display
// shows the harness's line each frame, which an edit of the number of
// matches sets.
class GameObject;

namespace game::dev {

class GoalTool;
class ManyMatchesDebug;
class ManyMatchesUI;
class MatchStateReference;

class TestToolsPanel {
public:
    static constexpr const char* Name = "TestToolsModal";

    bool open() const { return root_ != nullptr; }
    void Open();
    void Close();
    // Its window (inside a frame of the developer tools' layer); marked
    // "tools.NumberOfMatches" and "tools.State".
    void Draw();

    GoalTool* goalTool() const { return goal_; }
    ManyMatchesDebug* display() const { return display_; }
    ManyMatchesUI* harness() const { return harness_; }
    MatchStateReference* stateButton() const { return state_; }

private:
    GameObject* root_ = nullptr;
    GoalTool* goal_ = nullptr;
    ManyMatchesDebug* display_ = nullptr;
    ManyMatchesUI* harness_ = nullptr;
    MatchStateReference* state_ = nullptr;
};

}  // namespace game::dev

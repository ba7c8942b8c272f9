#pragma once
// The match test tools' pieces on a developer panel: the goal test tool's
// team and seed, the many-matches harness's display and its number of
// matches, and a state-list button. They hold what the panel gives them;
// the display shows the harness's line each frame, which an edit of the
// number of matches sets.
class GameObject;

namespace game::dev {

class DevPanel;
class GoalTool;
class ManyMatchesDebug;
class ManyMatchesUI;
class MatchStateReference;

class TestToolsPanel {
public:
    static constexpr const char* Name = "TestToolsModal";

    explicit TestToolsPanel(DevPanel& panel) : panel_(panel) {}

    bool open() const { return root_ != nullptr; }
    void Open();
    void Close();

    GoalTool* goalTool() const { return goal_; }
    ManyMatchesDebug* display() const { return display_; }
    ManyMatchesUI* harness() const { return harness_; }
    MatchStateReference* stateButton() const { return state_; }

private:
    DevPanel& panel_;
    GameObject* root_ = nullptr;
    GoalTool* goal_ = nullptr;
    ManyMatchesDebug* display_ = nullptr;
    ManyMatchesUI* harness_ = nullptr;
    MatchStateReference* state_ = nullptr;
};

}  // namespace game::dev

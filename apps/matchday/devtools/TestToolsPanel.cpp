#include "devtools/TestToolsPanel.h"

#include "devtools/DevPanel.h"
#include "devtools/GoalTool.h"
#include "devtools/ManyMatchesDebug.h"
#include "devtools/ManyMatchesUI.h"
#include "devtools/MatchStateReference.h"

#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace game::dev {

void TestToolsPanel::Open() {
    if (root_) return;
    root_ = panel_.Root(Name);
    panel_.Backdrop(root_, 40, 40, 620, 300, {0.08f, 0.1f, 0.14f, 0.96f});
    panel_.Label(root_, "Title", 70, 56, 560, 34, "Match test tools", 28);

    goal_ = root_->AddComponent<GoalTool>();
    panel_.Label(root_, "GoalTool", 70, 104, 560, 28,
                 "Goal tool: team " + std::to_string(static_cast<int>(goal_->team)) + ", seed " +
                     std::to_string(goal_->matchSeed),
                 22);

    display_ = root_->AddComponent<ManyMatchesDebug>();
    display_->disp1 = panel_.Label(root_, "Display", 70, 146, 560, 28, "", 22, {0.95f, 0.78f, 0.2f, 1});

    harness_ = root_->AddComponent<ManyMatchesUI>();
    panel_.Label(root_, "MatchesLabel", 70, 200, 260, 28, "Matches to run", 22);
    harness_->numberOfMatches = panel_.Field(root_, "NumberOfMatches", 360, 192, 120, 40, "1", [this](const std::string&) {
        if (!harness_) return;
        // The harness's line, which its display shows from the next frame.
        ManyMatchesDebug::disp1text = std::to_string(harness_->GetNumMatchesToRun()) + " matches to run";
        Debug::Log("test tools: " + ManyMatchesDebug::disp1text);
    });

    ui::Button* state = panel_.Button(root_, "State", 70, 262, 220, 50, "State", [] {});
    state_ = state->gameObject()->AddComponent<MatchStateReference>();
    state_->CreateOnClick();
}

void TestToolsPanel::Close() {
    panel_.Destroy(root_);
    goal_ = nullptr;
    display_ = nullptr;
    harness_ = nullptr;
    state_ = nullptr;
}

}  // namespace game::dev

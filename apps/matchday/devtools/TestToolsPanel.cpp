/*
 * Puts four components on one object and draws their state in a window. Open makes the object,
 * whose pointer also serves as the open flag, Draw reads through the component pointers every
 * frame, and Close clears them together. An edited match count goes straight into the harness's
 * string, then into a static text line that the display picks up.
 */
#include "devtools/TestToolsPanel.h"

#include "devtools/DevGui.h"
#include "devtools/GoalTool.h"
#include "devtools/ManyMatchesDebug.h"
#include "devtools/ManyMatchesUI.h"
#include "devtools/MatchStateReference.h"

#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace game::dev {

void TestToolsPanel::Open() {
    if (root_) return;
    root_ = GameObject::Create(Name);
    // Keeps the object through scene loads; a single-mode load would otherwise destroy it and
    // leave these raw pointers dangling.
    Object::DontDestroyOnLoad(root_);
    goal_ = root_->AddComponent<GoalTool>();
    display_ = root_->AddComponent<ManyMatchesDebug>();
    harness_ = root_->AddComponent<ManyMatchesUI>();
    harness_->numberOfMatches.assign(1, '1');  // one match to start with
    state_ = root_->AddComponent<MatchStateReference>();
    state_->CreateOnClick();
}

void TestToolsPanel::Close() {
    if (root_) Object::Destroy(root_);
    root_ = nullptr;
    goal_ = nullptr;
    display_ = nullptr;
    harness_ = nullptr;
    state_ = nullptr;
}

void TestToolsPanel::Draw() {
    if (!root_) return;
    ImGui::SetNextWindowPos(ImVec2(40, 40), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(620, 300), ImGuiCond_Appearing);
    bool stays = true;
    ImGui::Begin("Match test tools###TestToolsModal", &stays, ImGuiWindowFlags_NoCollapse);
    ImGui::SetCursorPos(ImVec2(30, 50));
    ImGui::Text("Goal tool: team %d, seed %d", static_cast<int>(goal_->team), goal_->matchSeed);
    ImGui::SetCursorPos(ImVec2(30, 100));
    ImGui::TextColored(ImVec4(0.95f, 0.78f, 0.2f, 1), "%s", display_->disp1.c_str());
    ImGui::SetCursorPos(ImVec2(30, 160));
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Matches to run");
    ImGui::SameLine(320);
    ImGui::SetNextItemWidth(120);
    ImGui::InputText("##NumberOfMatches", &harness_->numberOfMatches);
    DevGui::Mark("tools.NumberOfMatches");
    // True once, when the field is left after a change, so typing "12" logs one line and not one
    // per key.
    if (ImGui::IsItemDeactivatedAfterEdit()) {
        // The harness's line, which its display shows from the next frame.
        ManyMatchesDebug::disp1text = std::to_string(harness_->GetNumMatchesToRun()) + " matches to run";
        Debug::Log("test tools: " + ManyMatchesDebug::disp1text);
    }
    ImGui::SetCursorPos(ImVec2(30, 220));
    const bool state = ImGui::Button("State", ImVec2(220, 50));
    DevGui::Mark("tools.State");
    if (state && state_->onClick) state_->onClick();
    ImGui::End();
    // Close comes after End because it nulls the pointers used above, and ImGui needs End for each
    // Begin.
    if (!stays) Close();
}

}  // namespace game::dev

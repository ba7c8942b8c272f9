/*
 * Draws a window with the game-stage debugger's text lines and two tables of buttons, and runs the
 * action of the button pressed. Each table row pairs a button with a function that takes the
 * debugger, so a new button needs only a new row. Draw notes the press while laying out the window
 * and acts on it after the window is finished.
 */
#include "devtools/StageDebuggerPanel.h"

#include "devtools/DevGui.h"

#include <imgui.h>

#include <string>

namespace game::dev {

namespace {

using GVX::GameStatePending;

// The lambdas in the tables capture nothing, which lets them convert to this plain function
// pointer and the tables be constexpr; the debugger is passed in instead.
struct Action {
    const char* label;
    const char* mark;
    void (*act)(GVX::GamestageDebugger&);
};

// The step and checkpoint by hand, and the reset.
constexpr Action FLOW[] = {
    {"Next Flow Step", "stage.Next", [](GVX::GamestageDebugger& d) { d.NextFlowStep(); }},
    {"Complete Current Checkpoint", "stage.Complete", [](GVX::GamestageDebugger& d) { d.CompleteCurrentCheckpoint(); }},
    {"Reset State", "stage.Reset", [](GVX::GamestageDebugger& d) { d.ResetState(); }}};

// Each checkpoint started with made-up data.
constexpr Action SIMULATIONS[] = {
    {"MatchEnded Complete Flow", "stage.MatchEndedComplete",
     [](GVX::GamestageDebugger& d) {
         // Both MatchEnded rows start the same state and differ only in this flag, so it is set
         // before the flow starts.
         d.matchCompleted = true;
         d.SimulateNewFlow(GameStatePending::MatchEnded);
     }},
    {"MatchEnded Failed Flow", "stage.MatchEndedFailed",
     [](GVX::GamestageDebugger& d) {
         d.matchCompleted = false;
         d.SimulateNewFlow(GameStatePending::MatchEnded);
     }},
    {"NewSeasonDraft Flow", "stage.NewSeasonDraft",
     [](GVX::GamestageDebugger& d) { d.SimulateNewFlow(GameStatePending::NewSeasonDraft); }},
    {"New User Flow", "stage.NewUser", [](GVX::GamestageDebugger& d) { d.SimulateNewFlow(GameStatePending::NewUser); }},
    {"PostMatch Flow", "stage.PostMatch", [](GVX::GamestageDebugger& d) { d.SimulateNewFlow(GameStatePending::PostMatch); }},
    {"ReturningUser Flow", "stage.ReturningUser",
     [](GVX::GamestageDebugger& d) { d.SimulateNewFlow(GameStatePending::ReturningUser); }},
    {"MatchInProgress Flow", "stage.MatchInProgress",
     [](GVX::GamestageDebugger& d) { d.SimulateNewFlow(GameStatePending::MatchInProgress); }}};

}  // namespace

void StageDebuggerPanel::Draw() {
    if (!open_) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The 0.5 pivot centres the window on the screen. The Appearing condition applies place and
    // size only when the window shows up, so it can be moved and resized while open.
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.5f, screen.y * 0.5f), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(640, 520), ImGuiCond_Appearing);
    bool stays = true;
    // ImGui takes the window's identity from the part after "###", so the visible title can change
    // without losing its state. The title bar's close button sets stays to false.
    ImGui::Begin("Game stage###GamestageDebuggerModal", &stays, ImGuiWindowFlags_NoCollapse);
    for (const std::string& line : debugger_.Lines()) ImGui::TextWrapped("%s", line.c_str());
    ImGui::Spacing();
    // Held until after End, so the action cannot change the debugger while its lines and buttons
    // are still being drawn.
    const Action* pressed = nullptr;
    for (const Action& a : FLOW) {
        if (ImGui::Button(a.label, ImVec2(-1, 40))) pressed = &a;
        DevGui::Mark(a.mark);
    }
    ImGui::Separator();
    for (const Action& a : SIMULATIONS) {
        if (ImGui::Button(a.label, ImVec2(-1, 0))) pressed = &a;
        DevGui::Mark(a.mark);
    }
    ImGui::End();
    if (!stays) open_ = false;
    if (pressed) {
        open_ = false;
        pressed->act(debugger_);
    }
}

}  // namespace game::dev

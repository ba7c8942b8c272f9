#include "GameModeSelect.h"

#include "devtools/DevGui.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/launch/LaunchFlow.h"
#include "platform/scene/SceneManager.h"

#include <imgui.h>

namespace game {

namespace {

bool showing = false;

void loadGame() {
    showing = false;
    SceneManager::LoadScene("Splash", LoadSceneMode::Single);
}

}  // namespace

void GameModeSelect::Show(const std::function<void(const std::string&)>& shown) {
    showing = true;
    if (shown) shown("GameModeSelectScreen");
}

bool GameModeSelect::Showing() { return showing; }

void GameModeSelect::Draw() {
    if (!showing) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.5f, screen.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(520, 300), ImGuiCond_Always);
    ImGui::Begin("Developer: game mode###GameModeSelectScreen", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::TextWrapped("Play as usual, as in a new season, or without the launch flow.");
    ImGui::Spacing();
    const ImVec2 size(-1, 50);
    const bool play = ImGui::Button((Translation::GetText("gvx-play-game") + "##Play").c_str(), size);
    dev::DevGui::Mark("mode.Play");
    const bool season = ImGui::Button("New season test", size);
    dev::DevGui::Mark("mode.NewSeason");
    const bool skip = ImGui::Button("Skip game state", size);
    dev::DevGui::Mark("mode.Skip");
    ImGui::End();
    if (season) GVX::LaunchFlow::OrvexTestSeason = true;
    if (skip) {
        GVX::LaunchFlow::PellamSkipGameState = true;
        GVX::GVXController::SkipLaunchFlow = true;
    }
    if (play || season || skip) loadGame();
}

}  // namespace game

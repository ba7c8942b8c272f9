#include "GameModeSelect.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/launch/LaunchFlow.h"
#include "platform/scene/SceneManager.h"

namespace game {

namespace {

void loadGame() { SceneManager::LoadScene("Splash", LoadSceneMode::Single); }

}  // namespace

void GameModeSelect::Show(GameUi& ui, const std::function<void(const std::string&)>& shown) {
    Panel p{"GameModeSelectScreen", "Developer: game mode", {"Play as usual, as in a new season, or without the launch flow."}, {}};
    p.buttons.push_back({Translation::GetText("gvx-play-game"), [] { loadGame(); }});
    p.buttons.push_back({"New season test", [] {
                             GVX::LaunchFlow::OrvexTestSeason = true;
                             loadGame();
                         }});
    p.buttons.push_back({"Skip game state", [] {
                             GVX::LaunchFlow::PellamSkipGameState = true;
                             GVX::GVXController::SkipLaunchFlow = true;
                             loadGame();
                         }});
    ui.ShowScreen(std::move(p));
    if (shown) shown("GameModeSelectScreen");
}

}  // namespace game

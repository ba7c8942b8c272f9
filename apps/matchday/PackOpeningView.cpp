/*
 * Connects the cut-scene's static stage callback and the loader's contents callback to the game,
 * and gives the drawing code the live cut-scene's render scene.
 */
#include "PackOpeningView.h"

#include "GameScreens.h"

#include "economy/packs/opening/PackOpeningLoader.h"
#include "economy/packs/opening/PackOpeningScene.h"
#include "ui/launch/PackContentsModal.h"

#include <cstdio>

namespace game {

void PackOpeningView::Install(GameScreens& screens, bool windowed, std::function<void(const std::string&)> signal) {
    if (!windowed) return;
    GVX::PackOpeningScene::StageStarted = [signal = std::move(signal)](const std::string& stage) {
        std::printf("pack opening: %s\n", stage.c_str());
        if (signal) signal("pack:" + stage);
    };
    // Holds the screens by reference, so they must stay alive for as long as this callback can
    // run.
    GVX::PackOpeningLoader::Install([&screens](const GVX::RewardPackContentsModalOpts& record) { screens.ShowPackContents(record); });
}

void PackOpeningView::Uninstall() {
    GVX::PackOpeningLoader::Uninstall();
    GVX::PackOpeningScene::StageStarted = nullptr;
}

render::RenderScene* PackOpeningView::Scene(int width, int height) {
    GVX::PackOpeningScene* cutscene = GVX::PackOpeningScene::Instance.get();
    // Instance can still be set after the last stage, so an ended cut-scene also counts as none.
    if (!cutscene || cutscene->stage() == GVX::PackOpeningScene::Stage::Ended) return nullptr;
    cutscene->camera.SetSurfaceSize(width, height);
    return &cutscene->scene;
}

}  // namespace game

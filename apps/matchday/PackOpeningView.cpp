#include "PackOpeningView.h"

#include "GameScreens.h"

#include "economy/packs/opening/PackOpeningLoader.h"
#include "economy/packs/opening/PackOpeningScene.h"
#include "ui/launch/PackContentsModal.h"

namespace game {

void PackOpeningView::Install(GameScreens& screens, bool windowed) {
    if (!windowed) return;
    GVX::PackOpeningLoader::Install([&screens](const GVX::RewardPackContentsModalOpts& record) { screens.ShowPackContents(record); });
}

void PackOpeningView::Uninstall() { GVX::PackOpeningLoader::Uninstall(); }

render::RenderScene* PackOpeningView::Scene(int width, int height) {
    GVX::PackOpeningScene* cutscene = GVX::PackOpeningScene::Instance.get();
    if (!cutscene || cutscene->stage() == GVX::PackOpeningScene::Stage::Ended) return nullptr;
    cutscene->camera.SetSurfaceSize(width, height);
    return &cutscene->scene;
}

}  // namespace game

/*
 * Runs the start-up work as one coroutine: free unused assets, download the labels, then load the
 * game data, each awaited before the next begins. Any failure stores its reason in failure and
 * ends the run, and done is set only when all of it succeeded. Progress texts arrive as events and
 * land in loadingText.
 */
#include "app/launch/LaunchLoadingScreen.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/AssetCatalogue.h"
#include "platform/Debug.h"
#include "platform/Resources.h"

namespace GVX {

void LaunchLoadingScreen::Start() {
    if (GVXController::Instance) {
        GVXController::Instance->Events.AddListener(this, &LaunchLoadingScreen::SetLoadingText);
        listening_ = true;
    }
    StartCoroutine(run());
}

void LaunchLoadingScreen::OnDestroy() {
    // Only a listener that Start really added is removed, and only while the controller still
    // exists.
    if (listening_ && GVXController::Instance)
        GVXController::Instance->Events.RemoveListener(this, &LaunchLoadingScreen::SetLoadingText);
}

void LaunchLoadingScreen::SetLoadingText(const UpdateLoadingText& e) { loadingText = e.LoadingText; }

void LaunchLoadingScreen::Retry() {
    // run clears failure as it starts, so a press during a run or after success does not start a
    // second one.
    if (!failure.empty()) StartCoroutine(run());
}

Routine LaunchLoadingScreen::run() {
    failure.clear();
    if (!GVXController::Instance) {
        failure = "no app controller";
        co_return;
    }
    GVXController::Instance->Events.Emit(UpdateLoadingText(Translation::GetText("loading-remote-assets")));
    AsyncOperation unload = Resources::UnloadUnusedAssets();
    co_await unload;
    AsyncOperation labels = AssetCatalogue::DownloadDependenciesAsync({"Core", "Match"});
    co_await labels;
    if (!labels.succeeded()) {
        failure = "the asset labels did not download: " + labels.error();
        Debug::LogError(failure);
        co_return;
    }
    AsyncOperation chain = GVXController::Instance->LoadGameData();
    co_await chain;
    if (!chain.succeeded()) {
        failure = chain.error();
        Debug::LogError("The start-up chain failed: " + failure);
        co_return;
    }
    done = true;
}

}  // namespace GVX

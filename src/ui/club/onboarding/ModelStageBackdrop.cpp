/*
 * Hides the shell's background canvas while the player-model scene is loaded and shows it again
 * afterwards, through a Follow call each frame and a Release when the screen goes.
 */
#include "ui/club/onboarding/ModelStageBackdrop.h"

#include "app/assets/ResourceController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
GameObject* backgroundCanvas() {
    UIController* shell = UIController::Instance.get();
    return shell ? shell->BackgroundCanvas.get() : nullptr;
}
}  // namespace

void ModelStageBackdrop::Follow() {
    const bool loaded = SceneManager::GetSceneByName(ResourceController::PlayerModelScene) != nullptr;
    if (!loaded) {
        Release();
        return;
    }
    GameObject* canvas = backgroundCanvas();
    if (off_ || !canvas || !canvas->activeSelf()) return;
    canvas->SetActive(false);
    off_ = true;
}

void ModelStageBackdrop::Release() {
    // off_ is set only when Follow hid the canvas, so one hidden by something else stays hidden.
    if (!off_) return;
    off_ = false;
    if (GameObject* canvas = backgroundCanvas()) canvas->SetActive(true);
}

}  // namespace GVX

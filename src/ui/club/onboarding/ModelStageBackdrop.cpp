#include "ui/club/onboarding/ModelStageBackdrop.h"

#include "app/assets/ResourceController.h"
#include "platform/scene/SceneManager.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/UIController.h"

namespace GVX {

void ModelStageBackdrop::set(bool on) {
    UIController* shell = UIController::Instance.get();
    if (!shell || !shell->BackgroundCanvas) return;
    ScreenParts::SetActive(shell->BackgroundCanvas.get(), "Backdrop", on);
    off_ = !on;
}

void ModelStageBackdrop::Follow() {
    const bool loaded = SceneManager::GetSceneByName(ResourceController::PlayerModelScene) != nullptr;
    if (loaded != off_) set(!loaded);
}

void ModelStageBackdrop::Release() {
    if (off_) set(true);
}

}  // namespace GVX

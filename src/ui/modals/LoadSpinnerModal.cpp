/*
 * Shows the loading cover and takes it down when its task ends. Completion is noticed in two ways,
 * by the callback registered in InitModal and by the check in Update, and both lead to
 * ModalController::HideSpinnerModal.
 */
#include "ui/modals/LoadSpinnerModal.h"

#include "app/core/Translation.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"

namespace GVX {

void LoadSpinnerModal::InitModal(const AsyncOperation& t) {
    if (auto* canvas = GetComponent<ui::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = 100;
    }
    if (auto* text = PartComponent<ui::Text>("LoadingPanel/Text")) text->text = Translation::GetText("gvx-loading");
    task = t;
    AsyncOperation copy = t;
    // The callback captures nothing and goes through the controller, so it does not depend on this
    // spinner still existing.
    copy.OnCompleted([](const AsyncOperation&) {
        if (ModalController::Instance) ModalController::Instance->HideSpinnerModal();
    });
}

void LoadSpinnerModal::SetDefaultGameBackground(const std::string& text) {
    if (auto* image = PartComponent<ui::Image>("LoadingPanel")) image->color = Color{1, 1, 1, 1};
    if (GameObject* loading = Part("LoadingPanel/LoadingText")) {
        loading->SetActive(true);
        if (auto* t = loading->GetComponent<ui::Text>()) t->text = text;
    }
}

void LoadSpinnerModal::Update() {
    // Without a task this never fires, and the spinner stays until someone else hides it. The flag
    // limits the request to one, not one per frame.
    if (task && task->isDone() && !hidden_) {
        hidden_ = true;
        if (ModalController::Instance) ModalController::Instance->HideSpinnerModal();
    }
}

}  // namespace GVX

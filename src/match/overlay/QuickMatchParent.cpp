/*
 * Shows and hides the quick-match block by switching its canvas group and its scale together,
 * while the object itself stays active.
 */
#include "match/overlay/QuickMatchParent.h"

#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace overlay {

namespace {
Handle<QuickMatchParent> cached;
}

QuickMatchParent* QuickMatchParent::Instance() { return SceneInstance(cached); }

void QuickMatchParent::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
}

void QuickMatchParent::ShowQuickMatchScreen() {
    if (group) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    // Set outside the group check, so a block without a canvas group is still shown and hidden by
    // its scale.
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void QuickMatchParent::HideQuickMatchScreen() {
    if (group) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    transform()->SetLocalScale(Vector3(0, 0, 0));
}

}  // namespace overlay

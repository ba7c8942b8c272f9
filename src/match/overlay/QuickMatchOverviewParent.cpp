/*
 * Finds the scene's quick-match overview block and can stop it from taking input.
 */
#include "match/overlay/QuickMatchOverviewParent.h"

#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace overlay {

namespace {
Handle<QuickMatchOverviewParent> cached;
}

QuickMatchOverviewParent* QuickMatchOverviewParent::Instance() { return SceneInstance(cached); }

void QuickMatchOverviewParent::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
}

void QuickMatchOverviewParent::DisableBlockRaycast() {
    // Alpha is untouched, so the block stays visible while clicks pass through to what lies behind
    // it.
    if (auto* cg = gameObject()->GetComponent<ui::CanvasGroup>()) {
        cg->blocksRaycasts = false;
        cg->interactable = false;
    }
}

}  // namespace overlay

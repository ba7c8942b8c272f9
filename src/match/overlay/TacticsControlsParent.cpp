/*
 * Controls the tactics block through its CanvasGroup, which Awake finds or adds and sets fully
 * visible.
 */
#include "match/overlay/TacticsControlsParent.h"

#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace overlay {

namespace {
Handle<TacticsControlsParent> cached;
}

TacticsControlsParent* TacticsControlsParent::Instance() { return SceneInstance(cached); }

void TacticsControlsParent::Awake() {
    // The first instance known keeps the handle; another one waking later does not replace it.
    if (!cached.get()) cached = this;
    cg = gameObject()->GetComponent<ui::CanvasGroup>();
    if (!cg) cg = gameObject()->AddComponent<ui::CanvasGroup>();
    cg->alpha = 1.0f;
    cg->interactable = true;
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void TacticsControlsParent::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
}

void TacticsControlsParent::SetBlocksRaycast(bool b) {
    if (cg) cg->blocksRaycasts = b;
}

// Any alpha above zero counts as visible, even 0.1. Before Awake has set cg the answer is false.
bool TacticsControlsParent::IsConfirmVisible() const { return cg && cg->alpha > 0.0f; }

}  // namespace overlay

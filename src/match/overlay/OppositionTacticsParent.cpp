/*
 * The canvas group holds the panel's open state: alpha 1 with raycasts blocked is open, alpha 0
 * without is closed. Opening also activates the objects involved, while closing leaves them
 * active.
 */
#include "match/overlay/OppositionTacticsParent.h"

#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace overlay {

namespace {
Handle<OppositionTacticsParent> opposition;
}

OppositionTacticsParent* OppositionTacticsParent::Instance() {
    // Read before SceneInstance is given the handle, so that the canvas group is fetched only when
    // the handle was empty.
    const bool firstLook = !opposition.get();
    OppositionTacticsParent* p = SceneInstance(opposition);
    if (p && firstLook)
        if (auto* group = p->gameObject()->GetComponent<ui::CanvasGroup>()) p->cg = group;
    return p;
}

void OppositionTacticsParent::OnDestroy() {
    if (opposition.get() == this) opposition = nullptr;
}

void OppositionTacticsParent::OpenOppositionTactics() {
    if (Transform* parent = transform()->parent()) parent->gameObject()->SetActive(true);
    if (PlayersOnPitchParent) PlayersOnPitchParent->SetActive(true);
    if (!cg) return;
    cg->alpha = 1.0f;
    cg->blocksRaycasts = true;
}

void OppositionTacticsParent::CloseOppositionTactics() {
    if (!cg) return;
    cg->alpha = 0.0f;
    cg->blocksRaycasts = false;
}

// The exact comparison works because opening writes 1 itself; any partial alpha counts as closed.
bool OppositionTacticsParent::IsOppositionOpen() const { return cg && cg->alpha == 1.0f; }

}  // namespace overlay

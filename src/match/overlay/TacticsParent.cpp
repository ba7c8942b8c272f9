/*
 * Finds the tactics screen's root through a shared handle, which is dropped when the object it
 * holds is destroyed.
 */
#include "match/overlay/TacticsParent.h"

#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"

namespace overlay {

namespace {
Handle<TacticsParent> tacticsParent;
}

TacticsParent* TacticsParent::Instance() { return SceneInstance(tacticsParent); }

void TacticsParent::OnDestroy() {
    if (tacticsParent.get() == this) tacticsParent = nullptr;
}

}  // namespace overlay

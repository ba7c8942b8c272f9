/*
 * Gives access to the scene's scores block through a cached handle, which the block clears when it
 * is destroyed.
 */
#include "match/overlay/LatestScoresParent.h"

#include "match/overlay/SceneInstance.h"

namespace overlay {

namespace {
Handle<LatestScoresParent> cached;
}

LatestScoresParent* LatestScoresParent::Instance() { return SceneInstance(cached); }

void LatestScoresParent::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
}

}  // namespace overlay

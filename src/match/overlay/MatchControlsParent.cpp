/*
 * Finds the controls panel through a kept handle, and switches its debug objects off whenever a
 * lookup began with that handle empty.
 */
#include "match/overlay/MatchControlsParent.h"

#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"

namespace overlay {

namespace {
Handle<MatchControlsParent> controls;
}

MatchControlsParent* MatchControlsParent::Instance() {
    // Read before SceneInstance gets the handle; afterwards a first find would look like any later
    // one.
    const bool firstLook = !controls.get();
    MatchControlsParent* p = SceneInstance(controls);
    if (p && firstLook) p->InitDebug();
    return p;
}

void MatchControlsParent::OnDestroy() {
    if (controls.get() == this) controls = nullptr;
}

void MatchControlsParent::InitDebug() {
    for (GameObject* go : {debug1, debug2, memoryDebug})
        if (go) go->SetActive(false);
}

}  // namespace overlay

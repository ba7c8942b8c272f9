/*
 * Keeps a single marker alive between scenes through one shared handle, set in Start and cleared
 * in OnDestroy.
 */
#include "match/overlay/CheckIfMatchTactics.h"

#include "match/overlay/SceneInstance.h"
#include "platform/scene/GameObject.h"

namespace overlay {

namespace {
Handle<CheckIfMatchTactics> kept;
}

CheckIfMatchTactics* CheckIfMatchTactics::instance() { return kept.get(); }

void CheckIfMatchTactics::Start() {
    if (kept.get() && kept.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    kept = this;
    Object::DontDestroyOnLoad(gameObject());
}

void CheckIfMatchTactics::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the survivor's handle.
    if (kept.get() == this) kept = nullptr;
}

}  // namespace overlay

/*
 * Keeps its object across scene loads and holds at most one scene listener; the listener captures
 * a Handle, not the raw pointer, so a load after the component is destroyed changes nothing.
 */
#include "app/core/DDOL.h"

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace GVX {

void DDOL::Start() {
    Object::DontDestroyOnLoad(gameObject());
    Handle<DDOL> self = this;
    SceneManager::RemoveSceneLoadedListener(listener_);
    listener_ = SceneManager::AddSceneLoadedListener([self](Scene& scene, LoadSceneMode) {
        if (self) self->showDebugGUI = scene.name() == "Match";
    });
}

void DDOL::OnDestroy() {
    SceneManager::RemoveSceneLoadedListener(listener_);
    listener_ = -1;
}

}  // namespace GVX

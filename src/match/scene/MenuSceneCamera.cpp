/*
 * Finds the camera object by its path at each call and switches its two components, logging one
 * line only when at least one of them really changed, so repeated calls stay silent.
 */
#include "match/scene/MenuSceneCamera.h"

#include "platform/Debug.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"

namespace ME {

void MenuSceneCamera::SetEnabled(bool enabled) {
    GameObject* camera = GameObject::Find(Path);
    if (!camera) return;
    bool changed = false;
    auto set = [&](Component* c) {
        if (!c || c->enabled() == enabled) return;
        c->SetEnabled(enabled);
        changed = true;
    };
    set(camera->GetComponent<render::SceneCamera>());
    set(camera->GetComponent<audio::AudioListener>());
    if (changed) Debug::Log(enabled ? OnLine : OffLine);
}

}  // namespace ME

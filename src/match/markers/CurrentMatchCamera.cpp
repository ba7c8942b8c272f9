/*
 * Answers from the installed source if there is one, otherwise by searching the scenes on each
 * call.
 */
#include "match/markers/CurrentMatchCamera.h"

#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"

namespace {

CurrentMatchCamera::Source& installed() {
    static CurrentMatchCamera::Source source;
    return source;
}

}  // namespace

const render::Camera* CurrentMatchCamera::Get() {
    // An empty std::function tests false; a set one has the last word, even when it answers null.
    if (const Source& source = installed()) return source();
    for (const render::SceneCamera* c : Object::FindObjectsOfType<render::SceneCamera>()) {
        if (c->isActiveAndEnabled() && c->camera.enabled) return &c->camera;
    }
    return nullptr;
}

void CurrentMatchCamera::Install(Source source) { installed() = std::move(source); }

#pragma once
// Sends a pointer event to the handlers of one object, or of the first object
// from a start up through its parents that has a handler of its kind.
#include "platform/scene/GameObject.h"

namespace ui {

// The handlers of kind I on the object: its enabled components taking them.
template <class I>
std::vector<I*> EventHandlers(GameObject* go) {
    std::vector<I*> out;
    if (!go || go->IsDestroying() || !go->activeInHierarchy()) return out;
    for (const auto& c : go->components())
        if (auto* h = dynamic_cast<I*>(c.get()); h && c->isActiveAndEnabled() && !c->IsDestroying())
            out.push_back(h);
    return out;
}

// The first object from go up that has a handler of kind I; null when none.
template <class I>
GameObject* EventHandlerObject(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!EventHandlers<I>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Calls f on every handler of kind I of the object; returns whether any took it.
template <class I, class F>
bool Execute(GameObject* go, F&& f) {
    auto handlers = EventHandlers<I>(go);
    for (I* h : handlers) f(*h);
    return !handlers.empty();
}

// Execute on the first object from go up that has a handler; returns it.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = EventHandlerObject<I>(go);
    if (target) Execute<I>(target, f);
    return target;
}

}  // namespace ui

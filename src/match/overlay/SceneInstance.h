#pragma once
// The lookup of the overlay's scene singletons: the component kept from
// the last look while it lives, otherwise the first of its kind in the
// loaded scenes (inactive objects included), kept for the next look.
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace overlay {

template <class T>
T* SceneInstance(Handle<T>& cached) {
    T* found = cached.get();
    if (found && !found->IsDestroying()) return found;
    found = Object::FindObjectOfType<T>(true);
    cached = found;
    return found;
}

}  // namespace overlay

#pragma once
// How the statistics' scene components are reached: the one the loaded
// scenes hold is found on first use, kept, and found again once it has been
// destroyed with its scene. `onFound` runs on each newly found one.
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace stats {

template <class T, class OnFound>
T* FoundInScene(Handle<T>& kept, bool includeInactive, OnFound onFound) {
    T* found = kept.get();
    if (found && !found->IsDestroying()) return found;
    found = Object::FindObjectOfType<T>(includeInactive);
    kept = found;
    if (found) onFound(*found);
    return found;
}

template <class T>
T* FoundInScene(Handle<T>& kept, bool includeInactive) {
    return FoundInScene(kept, includeInactive, [](T&) {});
}

}  // namespace stats

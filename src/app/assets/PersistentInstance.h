#pragma once
// The claim of a persistent singleton component when it wakes: the first
// becomes the live instance and survives scene loads; a later copy destroys
// its own object. Used by the addressables controller and the image, flag
// and continent services.
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

// True when `self` is now the live instance; false when it gave way.
template <class T>
bool ClaimPersistentInstance(Handle<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        Object::Destroy(self->gameObject());
        return false;
    }
    instance = self;
    Object::DontDestroyOnLoad(self->gameObject());
    return true;
}

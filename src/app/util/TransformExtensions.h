#pragma once
// Scene-object helpers of the app's screens: removing the rows and cards a
// list built under a parent, and a component that is added when missing.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace TransformExtensions {

// Destroys the objects of the children from the given position on. They go
// at the end of the frame, so the positions do not shift during the walk.
inline void DeleteChildGameObjects(Transform& parent, int startIndex = 0) {
    for (int i = startIndex < 0 ? 0 : startIndex; i < parent.childCount(); ++i)
        if (Transform* child = parent.GetChild(i)) Object::Destroy(child->gameObject());
}

}  // namespace TransformExtensions

// The component of that kind on the same object, added when absent.
template <class T>
T* GetOrAddComponent(Component& component) {
    if (T* found = component.GetComponent<T>()) return found;
    return component.gameObject()->AddComponent<T>();
}

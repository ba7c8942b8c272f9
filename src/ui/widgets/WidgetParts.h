#pragma once
// How the widgets find their parts: by fixed child paths under their own
// object ("PlayerRating/InnerContainer/Rating"), as their templates lay them
// out. A part that the template lacks is none, and each widget leaves out
// what it cannot find instead of failing.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string_view>

namespace widgets {

// The object at the path below `root`, inactive ones included; the root
// itself for an empty path.
inline GameObject* PartObject(const Transform* root, std::string_view path) {
    if (!root) return nullptr;
    if (path.empty()) return root->gameObject();
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

// The component of type T on the object at the path, or none.
template <class T>
T* Part(const Transform* root, std::string_view path) {
    GameObject* go = PartObject(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* Part(const Component& owner, std::string_view path) {
    return Part<T>(owner.transform(), path);
}

inline GameObject* PartObject(const Component& owner, std::string_view path) {
    return PartObject(owner.transform(), path);
}

// The same below an object that may be missing.
inline GameObject* PartObject(const GameObject* root, std::string_view path) {
    return root ? PartObject(root->transform(), path) : nullptr;
}

template <class T>
T* Part(const GameObject* root, std::string_view path) {
    return root ? Part<T>(root->transform(), path) : nullptr;
}

// Shows or hides an object that may be missing.
inline void SetShown(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace widgets

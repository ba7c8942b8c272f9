#pragma once
// A scene object: a named node of the object tree with a transform, a list
// of components, a layer, a tag and an active flag. An object is active in
// the hierarchy when it and all its parents are active; only then do its
// components wake and receive per-frame calls. Objects are owned by the
// runtime: made with Create or Instantiate, ended with Destroy.
//
// A template is an object outside every scene (a loaded resource): it is
// never woken, updated or found, and serves only as an original to copy.
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object, a root of the active scene, or the last child of
    // the parent when one is given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // A new template root (inactive flag as given), owned by the runtime
    // until DestroyTemplate.
    static GameObject* CreateTemplate(std::string name, bool active = true);
    static void DestroyTemplate(GameObject* templateRoot);

    std::string name;
    // 0 ... 31.
    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating wakes and enables the components of every object that
    // becomes active in the hierarchy; deactivating disables them and stops
    // their routines.
    void SetActive(bool active);
    bool isTemplate() const { return template_; }

    Transform* transform() const { return transform_; }
    // The scene of the object's root; null for a template.
    Scene* scene() const;

    // Adds a component made from the arguments. It wakes (and is enabled)
    // at once when the object is active in the hierarchy. Components that
    // can be copied are copied by Instantiate.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its parents.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // An active object of the loaded scenes by name, or by a path of names
    // "Root/Child/Grandchild" (the first name a root; a leading "/" is
    // allowed); the first in scene, then tree order. Null when none.
    static GameObject* Find(std::string_view nameOrPath);
    // Active objects with the tag.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(std::string name, bool isTemplate);
    Component* attach(std::unique_ptr<Component> component, Component::Cloner cloner);
    std::size_t childCount() const;
    GameObject* childAt(std::size_t i) const;
    GameObject* parentObject() const;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // for roots
    std::size_t storeSlot_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
};

// ---- member templates of the scene object model ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "a component derives from Component");
    static_assert(!std::is_same_v<T, Transform>, "every object has its transform already");
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...), cloner));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroying() && !std::is_same_v<T, Transform>) continue;
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !(template_ ? activeSelf_ : activeInHierarchy_)) return;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (std::size_t i = 0, n = childCount(); i < n; ++i) {
        childAt(i)->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parentObject()) {
        if (T* c = g->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

template <class T>
T* Object::Instantiate(const T* component, Transform* parent, bool instantiateInWorldSpace) {
    return static_cast<T*>(InstantiateComponent(component, parent, instantiateInWorldSpace));
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (Component* c : AllComponents(includeInactive)) {
        if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Component* c : AllComponents(includeInactive)) {
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
}

#include "platform/scene/Transform.h"

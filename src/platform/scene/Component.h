#pragma once
// A component: behaviour or data attached to one scene object. The frame
// loop calls its hooks on the main thread, in the order the components were
// created:
//   Awake        once, when its object is first active in the hierarchy
//   OnEnable     each time it becomes enabled on an active object
//   Start        once, before its first update (the frame after it was
//                made when made during an update)
//   FixedUpdate  once per fixed step; Update, LateUpdate once per frame
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, at the end of the frame it was destroyed in (only
//                when it was ever awake)
// A hook that throws is logged as an error and the frame goes on.
#include "platform/Routine.h"
#include "platform/scene/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CloneMap;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    // Whether the component takes part in the frame (a disabled component
    // gets no updates). Changing it calls OnEnable / OnDisable when its
    // object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and woken.
    bool isActiveAndEnabled() const { return live_; }

    // Frame-spanning routines owned by this component (Routine.h): started
    // here, they end with it. A name lets StopCoroutine(name) find them;
    // StartCoroutine(name) starts the routine registered under the name.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string name, Routine routine);
    RoutineHandle StartCoroutine(std::string_view name);
    void StopCoroutine(const RoutineHandle& routine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    // Registers a routine to start by name (register in Awake: a copy made
    // by Instantiate does not take its original's registrations).
    void RegisterRoutine(std::string name, std::function<Routine()> make);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;
    // A copy (made by Instantiate) takes the original's fields and its
    // enabled flag, but belongs to no object until attached.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // After Instantiate: references this copy took from the original that
    // point into the copied tree can be moved onto the copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

private:
    friend class World;
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    std::vector<std::pair<std::string, std::function<Routine()>>> routineMakers_;
    Cloner cloner_ = nullptr;
    std::size_t loopSlot_ = static_cast<std::size_t>(-1);
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable called without a matching OnDisable
};

// Originals to copies of one Instantiate call.
class CloneMap {
public:
    // The copy of an object of the copied tree, else the object itself.
    template <class T>
    T* Remap(T* original) const {
        auto it = copies_.find(static_cast<const Object*>(original));
        return it == copies_.end() ? original : static_cast<T*>(it->second);
    }

private:
    friend class World;
    std::unordered_map<const Object*, Object*> copies_;
};

#include "platform/scene/GameObject.h"

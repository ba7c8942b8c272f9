#pragma once
// The base of everything that lives in a scene (scene objects and their
// components): an instance id and a life token that weak handles watch, and
// the class-level operations that make, copy, find and destroy scene objects.
// Destruction is deferred to the end of the frame: until then a destroyed
// object stays where it is (its siblings keep their positions) but receives
// no more per-frame calls; afterwards every handle to it reads as missing.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

#include <memory>
#include <vector>

class Component;
class GameObject;
class Transform;

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    // Whether Destroy was called on this object (or an owner of it) and it
    // is waiting for the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Destroys a scene object with its children and components, or one
    // component, at the end of the current frame. A transform cannot be
    // destroyed on its own (an error is logged). Null or already destroyed
    // objects are ignored.
    static void Destroy(Object* object);

    // Keeps a root scene object (the root of the given object's tree) alive
    // across scene loads.
    static void DontDestroyOnLoad(Object* object);

    // A deep copy of a scene object or template with its children and
    // components, named after the original with "(Clone)". Without a parent
    // the copy is a root of the active scene at the original's world pose;
    // with one, the original's local pose is taken under the new parent
    // unless instantiateInWorldSpace keeps the world pose. The copy wakes
    // (awake, enable) at once when it is active in the hierarchy.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Copies the component's scene object and gives the copy's component of
    // the same place.
    template <class T>
    static T* Instantiate(const T* component, Transform* parent = nullptr, bool instantiateInWorldSpace = false);

    // The first live component of type T in the loaded scenes (scene order,
    // then depth first), skipping inactive objects unless asked.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();
    Object(const Object&);

private:
    friend class World;
    template <class T>
    friend class Handle;

    static std::vector<Component*> AllComponents(bool includeInactive);
    static Component* InstantiateComponent(const Component* component, Transform* parent, bool worldSpace);

    std::shared_ptr<Object*> life_;
    int instanceId_ = 0;
    bool destroying_ = false;
};

// The member templates are defined with the scene object (GameObject.h).

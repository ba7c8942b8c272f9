/*
 * Gives each object its id and life token and passes creation, copying and destruction on to
 * World. The token is a shared cell holding the object's address; handles share the cell, not the
 * object, and read null from it once the destructor has run.
 */
#include "platform/scene/Object.h"

#include "platform/scene/World.h"

namespace {
int gNextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<Object*>(this)), instanceId_(gNextInstanceId++) {}

// Copies nothing: the new object needs its own id and token, since with a shared token the death
// of either would clear the handles to both.
Object::Object(const Object&) : Object() {}

Object::~Object() { *life_ = nullptr; }

void Object::Destroy(Object* object) {
    if (object) World::Get().MarkDestroyed(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (go) World::Get().MakePersistent(go);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return World::Get().Clone(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return World::Get().Clone(original, parent, true, &position, &rotation);
}

Component* Object::InstantiateComponent(const Component* component, Transform* parent, bool worldSpace) {
    if (!component) return nullptr;
    Component* copy = nullptr;
    // The component's whole object is cloned; the matching component comes back through copy,
    // which stays null if Clone sets none.
    World::Get().Clone(component->gameObject(), parent, worldSpace, nullptr, nullptr, component, &copy);
    return copy;
}

std::vector<Component*> Object::AllComponents(bool includeInactive) {
    std::vector<Component*> found;
    for (Scene* scene : World::Get().SearchOrder()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            std::vector<Component*> part = root->GetComponentsInChildren<Component>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
    }
    return found;
}

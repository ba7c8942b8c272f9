/*
 * Creates, places and removes the scene object of a single prop. Render can be called repeatedly:
 * it reuses the live object and puts it back at the stored position and rotation.
 */
#include "match/tutorial/PropInstance.h"

#include "match/tutorial/MatchPropSpawner.h"
#include "platform/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

PropInstance::PropInstance(std::uint8_t id, Vector3 p, Vector3 r) : PropID(id), position(p), rotation(r) {}

void PropInstance::Render() {
    GameObject* prefab = MatchPropSpawner::Instance()->GetPrefab(PropID);
    if (!prefab) return;
    if (!objInWorld) objInWorld = Object::Instantiate(prefab);
    if (!objInWorld) return;
    objInWorld->transform()->SetPosition(position);
    objInWorld->transform()->SetRotation(Quaternion::Euler(rotation.x, rotation.y, rotation.z));
    objInWorld->SetActive(true);
}

void PropInstance::SetObjectParent(GameObject* parent) {
    // Does nothing before Render has made the object.
    if (objInWorld && parent) objInWorld->transform()->SetParent(parent->transform());
}

void PropInstance::Destroy() {
    if (objInWorld) Object::Destroy(objInWorld.get());
    // Emptied so that the next Render makes a new copy.
    objInWorld = nullptr;
}

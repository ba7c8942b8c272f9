/*
 * Keeps an inactive template for each prop id and shows one prop set at a time. Instance() makes
 * the spawner when none is alive and runs Init, which must create the parent object before
 * loading, since each template is hung under it. The shown set is remembered as a raw pointer, so
 * its owner must call RenderPropState(nullptr) before freeing it.
 */
#include "match/tutorial/MatchPropSpawner.h"

#include "match/tutorial/PropState.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string>

namespace {
thread_local Handle<MatchPropSpawner> instance;
}

MatchPropSpawner* MatchPropSpawner::Instance() {
    if (!instance) {
        instance = GameObject::Create("Match Prop Spawner")->AddComponent<MatchPropSpawner>();
        instance->Init();
    }
    return instance.get();
}

void MatchPropSpawner::OnDestroy() {
    // The test keeps a second spawner, when destroyed, from clearing the handle to the one in use.
    if (instance.get() == this) instance = nullptr;
}

void MatchPropSpawner::Init() {
    // The spark fountain's template holds a particle system.
    if (!ComponentTypes::Has("ParticleSystem")) ComponentTypes::Register<ParticleSystem>("ParticleSystem");
    parentOfPrefabs = GameObject::Create("Prop Prefab Parent", transform());
    propPrefabs.clear();
    AddPrefabToProps(0, LoadObjectFromResourcesAndCreateInstance(CONE_RESOURCE));
    AddPrefabToProps(1, LoadObjectFromResourcesAndCreateInstance(SPARK_FOUNTAIN_RESOURCE));
}

GameObject* MatchPropSpawner::LoadObjectFromResourcesAndCreateInstance(std::string_view path) {
    GameObject* original = Resources::Load(path);
    if (!original) {
        Debug::LogError("MatchPropSpawner: the prop \"" + std::string(path) + "\" could not be loaded");
        return nullptr;
    }
    GameObject* made = Object::Instantiate(original);
    if (!made) return nullptr;
    made->transform()->SetParent(parentOfPrefabs->transform());
    made->SetActive(false);
    return made;
}

void MatchPropSpawner::AddPrefabToProps(std::uint8_t id, GameObject* object) {
    // A failed load leaves the id without an entry, and GetPrefab then returns null.
    if (object) propPrefabs[id] = object;
}

GameObject* MatchPropSpawner::GetPrefab(std::uint8_t id) const {
    const auto it = propPrefabs.find(id);
    return it == propPrefabs.end() ? nullptr : it->second.get();
}

void MatchPropSpawner::RenderPropState(PropState* set) {
    // Asking for the set already shown must not hide and rebuild it. Null passes this test and
    // clears the display.
    if (set && set == currentlyRendered) return;
    if (currentlyRendered) currentlyRendered->Hide();
    if (set) set->Render();
    currentlyRendered = set;
}

void MatchPropSpawner::TriggerParticleEffects() {
    if (currentlyRendered) currentlyRendered->TriggerParticleSystems();
}

void MatchPropSpawner::StopParticleEffects() {
    if (currentlyRendered) currentlyRendered->StopParticleSystems();
}

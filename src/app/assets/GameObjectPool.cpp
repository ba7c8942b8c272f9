/*
 * Moves copies between a queue of free ones and a list of those in use, reusing the longest-free
 * copy first.
 */
#include "app/assets/GameObjectPool.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/Vector3.h"

GameObjectPool::GameObjectPool(GameObject* prefab_, int count) : prefab(prefab_) {
    for (int i = 0; i < count; ++i) CreateNewInstanceOfPrefab();
}

void GameObjectPool::CreateNewInstanceOfPrefab() {
    objectsFree.push_back(Object::Instantiate(prefab, prefab->transform()->parent()));
}

GameObject* GameObjectPool::GetFreeObject() {
    if (objectsFree.empty()) CreateNewInstanceOfPrefab();
    GameObject* g = objectsFree.front();
    // A returned copy still has zero scale and its free name here; the caller sets both.
    objectsFree.pop_front();
    objectsInUse.push_back(g);
    return g;
}

void GameObjectPool::FreeAllObjects() {
    // SetObjectFree leaves this list unchanged, which keeps the loop valid.
    for (GameObject* g : objectsInUse) SetObjectFree(g);
    objectsInUse.clear();
}

void GameObjectPool::SetObjectFree(GameObject* g) {
    g->transform()->SetLocalScale(Vector3(0, 0, 0));
    g->name = "Free Arrow";
    objectsFree.push_back(g);
}

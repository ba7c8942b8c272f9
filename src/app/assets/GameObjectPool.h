#pragma once
// Reusable copies of one scene-object template, so that views drawing many
// short-lived markers (the arrows and crosses of the match statistics views)
// do not create and destroy objects each time. The pool owns its copies for
// the life of the scene and never destroys them.
#include <deque>
#include <vector>

class GameObject;

class GameObjectPool {
public:
    // Keeps the template and makes `count` copies of it.
    GameObjectPool(GameObject* prefab, int count);

    // One copy of the template under the template's own parent, appended to
    // the free list.
    void CreateNewInstanceOfPrefab();
    // The first free copy (one is made when none is free), now in use.
    GameObject* GetFreeObject();
    // Every copy in use, in the order handed out, back to the free list.
    void FreeAllObjects();
    // Hides the copy (zero scale), names it "Free Arrow" and appends it to
    // the free list; the in-use list is left as it is.
    void SetObjectFree(GameObject* g);

    std::deque<GameObject*> objectsFree;
    std::vector<GameObject*> objectsInUse;
    GameObject* prefab = nullptr;
};

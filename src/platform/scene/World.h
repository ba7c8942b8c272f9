#pragma once
// The runtime's store of scene objects: it owns every object and template,
// keeps the loaded scenes and the components in creation order, moves
// components through their lifecycle as objects are activated, parented,
// copied and destroyed, and runs the per-frame passes the frame loop asks
// for. Main thread only. The public front is GameObject, Component,
// Transform, the scene manager and the frame loop; this class is their
// shared engine room.
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class World {
public:
    static World& Get();
    // At the process's end: the objects go first, while the rest of the
    // store still stands, since their destructors may destroy others.
    ~World();

    // Destroys every object, template and scene at once (their disable and
    // destroy hooks run) and starts over with one empty scene.
    void Reset();

    GameObject* NewObject(std::string name, bool isTemplate, Transform* parent);
    Component* Attach(GameObject* go, std::unique_ptr<Component> c, Component::Cloner cloner);
    GameObject* Clone(const GameObject* original, Transform* parent, bool worldStays, const Vector3* position,
                      const Quaternion* rotation, const Component* counterpartOf = nullptr,
                      Component** counterpart = nullptr);

    // Recomputes activeInHierarchy of the object and its children after a
    // change of an active flag or of the parent, running enable / disable.
    void RefreshActive(GameObject* go);
    void EnableChanged(Component* c);

    // Destroy: marks now, ends at FlushDestroyed.
    void MarkDestroyed(Object* o);
    // Ends every object marked so far (and those marked by their hooks).
    void FlushDestroyed();
    // Ends an object tree at once (scene unloads, templates).
    void DestroyNow(GameObject* go);

    // Scenes. The persistent scene holds the objects kept across loads; it is
    // not among the loaded scenes but is searched after them.
    Scene* CreateScene(std::string name);
    // Takes the scene out of the loaded ones at once and destroys its objects
    // at the end of the frame (safe from inside any hook).
    void UnloadScene(Scene* scene);
    Scene* FindScene(const Scene* scene) const;
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* s) { active_ = s; }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    Scene* Persistent() const { return persistent_.get(); }
    void MakePersistent(GameObject* go);
    // Loaded scenes, then the persistent one.
    std::vector<Scene*> SearchOrder() const;

    // The per-frame passes, over the components that existed when the pass
    // began, in creation order.
    void StartPass();
    void FixedUpdatePass();
    void UpdatePass();
    void LateUpdatePass();
    void ApplicationPause(bool paused);

    // Runs a hook; an exception is logged as an error.
    void Call(Component* c, void (Component::*hook)());

    std::size_t ComponentCount() const { return loop_.size(); }
    static void LinkRoot(Scene* scene, GameObject* go, int index = -1);
    static void UnlinkRoot(GameObject* go);

private:
    World();
    void wake(Component* c);
    void sleep(Component* c, bool stopRoutines);
    void destroyComponentNow(Component* c);
    void collect(GameObject* go, std::vector<GameObject*>& out);
    GameObject* cloneTree(const GameObject* src, Transform* parent, CloneMap& map);
    void release(GameObject* go);
    bool runs(const Component* c) const;
    template <class F>
    void pass(F&& each);
    template <class F>
    void guard(Component* c, F&& run);

    std::vector<std::unique_ptr<GameObject>> store_;
    std::vector<Component*> loop_;
    bool loopHoles_ = false;
    std::vector<std::shared_ptr<Object*>> doomed_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> unloading_;  // until their objects are gone
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
    bool tearingDown_ = false;
};

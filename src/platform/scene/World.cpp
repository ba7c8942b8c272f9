/*
 * Owns the scene objects and runs their components' life cycle. Objects live in one flat store,
 * and components of objects that are not templates also sit in the loop list, which the frame
 * passes walk. Activation flows down the tree through RefreshActive, which wakes components or
 * puts them to sleep. Destruction has two steps: MarkDestroyed flags and queues, and
 * FlushDestroyed later runs the hooks and frees the memory. Hooks may change the tree or the lists
 * while a walk is under way, so the walks go by index, work on copies or check life tokens first.
 */
#include "platform/scene/World.h"

#include "platform/Debug.h"
#include "platform/Routines.h"

#include <algorithm>
#include <exception>
#include <string>

World& World::Get() {
    static World world;
    return world;
}

World::World() {
    // The persistent scene is kept outside scenes_, so it is not found as a loaded scene and
    // cannot be unloaded. Handle 0 stays its own, since created scenes count up from nextHandle_.
    persistent_.reset(new Scene("DontDestroyOnLoad", 0));
    active_ = CreateScene("Untitled");
}

World::~World() {
    // Everything goes now: a destroy asked for on the way marks nothing.
    tearingDown_ = true;
    store_.clear();
}

// Destroys at once, hooks included, instead of queueing. Roots go first, in loaded, persistent and
// unloading scenes, which leaves the templates in the store. The persistent scene itself survives,
// emptied.
void World::Reset() {
    std::vector<Scene*> all = SearchOrder();
    for (const auto& s : unloading_) all.push_back(s.get());
    for (Scene* s : all) {
        while (!s->roots_.empty()) DestroyNow(s->roots_.back());
    }
    unloading_.clear();
    while (!store_.empty()) DestroyNow(store_.back().get());  // templates
    doomed_.clear();
    scenes_.clear();
    loop_.clear();
    loopHoles_ = false;
    nextHandle_ = 1;
    active_ = CreateScene("Untitled");
}

// ---- objects ----

GameObject* World::NewObject(std::string name, bool isTemplate, Transform* parent) {
    // An object made under a template is a template too, whatever the caller asked for.
    if (parent && parent->gameObject()->template_) isTemplate = true;
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), isTemplate));
    GameObject* go = owned.get();
    // The object's index in the store, which lets release remove it without a search.
    go->storeSlot_ = store_.size();
    store_.push_back(std::move(owned));
    auto t = std::unique_ptr<Transform>(new Transform());
    go->transform_ = t.get();
    t->gameObject_ = go;
    // The transform is owned like the other components but never enters the loop list, and the
    // activation walk skips it.
    go->components_.push_back(std::move(t));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else if (!isTemplate) {
        LinkRoot(active_, go);
    }
    RefreshActive(go);
    return go;
}

// Awake and OnEnable can run inside this call, when the object is active. A template's component
// is only stored: it gets no loop slot and is not woken.
Component* World::Attach(GameObject* go, std::unique_ptr<Component> c, Component::Cloner cloner) {
    Component* raw = c.get();
    raw->gameObject_ = go;
    raw->cloner_ = cloner;
    raw->destroying_ = go->destroying_;  // goes with its object
    go->components_.push_back(std::move(c));
    if (!go->template_) {
        raw->loopSlot_ = loop_.size();
        loop_.push_back(raw);
        wake(raw);
    }
    return raw;
}

// Copies an object and its children without running component hooks, and records each original
// with its copy in the map, so that Clone can redirect references afterwards. Parts already marked
// for destruction are left out.
GameObject* World::cloneTree(const GameObject* src, Transform* parent, CloneMap& map) {
    GameObject* go = NewObject(src->name, false, nullptr);
    // Built detached and inactive; placed and woken by Clone.
    UnlinkRoot(go);
    // NewObject has just made the object active. Back at false, the later RefreshActive sees a
    // change and wakes the components; without this it would return early and they would stay
    // asleep.
    go->activeInHierarchy_ = false;
    go->activeSelf_ = src->activeSelf_;
    go->layer = src->layer;
    go->tag = src->tag;
    Transform* t = go->transform_;
    t->localPosition_ = src->transform_->localPosition_;
    t->localRotation_ = src->transform_->localRotation_;
    t->localScale_ = src->transform_->localScale_;
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
    }
    map.copies_[src] = go;
    map.copies_[src->transform_] = t;
    for (const auto& c : src->components_) {
        if (c.get() == src->transform_ || c->destroying_) continue;
        if (!c->cloner_) {
            Debug::LogError("Instantiate: a component of \"" + src->name + "\" cannot be copied; the copy lacks it");
            continue;
        }
        std::unique_ptr<Component> copy = c->cloner_(*c);
        copy->gameObject_ = go;
        copy->cloner_ = c->cloner_;
        map.copies_[c.get()] = copy.get();
        go->components_.push_back(std::move(copy));
    }
    for (Transform* child : src->transform_->children_) {
        if (child->gameObject_->destroying_) continue;
        cloneTree(child->gameObject_, t, map);
    }
    return go;
}

// The order matters: copy the tree, place it, enter its components in the loop, redirect
// references, and only then wake it. Awake thus already sees the final pose and references to the
// copies.
GameObject* World::Clone(const GameObject* original, Transform* parent, bool worldStays, const Vector3* position,
                         const Quaternion* rotation, const Component* counterpartOf, Component** counterpart) {
    if (!original) return nullptr;
    if (parent && parent->gameObject_->template_) {
        Debug::LogError("Instantiate: a copy cannot be placed under a template");
        return nullptr;
    }
    const Vector3 worldPos = original->transform_->position();
    const Quaternion worldRot = original->transform_->rotation();
    CloneMap map;
    GameObject* root = cloneTree(original, nullptr, map);
    root->name = original->name + "(Clone)";
    Transform* t = root->transform_;
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        if (worldStays) t->SetPositionAndRotation(worldPos, worldRot);
    } else {
        LinkRoot(active_, root);
        // Without a parent, local and world are the same, so the original's world pose is stored
        // directly. The scale stays the original's local one.
        t->localPosition_ = worldPos;
        t->localRotation_ = worldRot;
    }
    // Applied last and in world space, so an explicit pose overrides both the kept world pose and
    // the copied local values.
    if (position) t->SetPosition(*position);
    if (rotation) t->SetRotation(*rotation);

    std::vector<GameObject*> tree;
    collect(root, tree);
    for (GameObject* go : tree) {
        for (const auto& c : go->components_) {
            if (c.get() == go->transform_) continue;
            c->loopSlot_ = loop_.size();
            loop_.push_back(c.get());
        }
    }
    // A reference may point anywhere in the tree, so redirecting waits until every copy exists.
    for (GameObject* go : tree) {
        for (const auto& c : go->components_) c->RemapReferences(map);
    }
    if (counterpart) {
        // Getting the same pointer back means the component has no copy, for example because it
        // lacks a cloner; the caller then receives null, not the original.
        Component* found = map.Remap(const_cast<Component*>(counterpartOf));
        *counterpart = found == counterpartOf ? nullptr : found;
    }
    RefreshActive(root);
    return root;
}

// ---- activation ----

void World::wake(Component* c) {
    // Awake runs at most once, the first time the object is active, even if the component is
    // disabled. Both flags are set before their hooks, so a nested wake does not repeat them.
    GameObject* go = c->gameObject_;
    if (!go->activeInHierarchy_ || c->destroying_) return;
    if (!c->awake_) {
        c->awake_ = true;
        Call(c, &Component::Awake);
    }
    // Checked afresh because Awake may have disabled the component, deactivated its object or
    // destroyed it.
    if (c->enabled_ && !c->live_ && go->activeInHierarchy_ && !c->destroying_) {
        c->live_ = true;
        Call(c, &Component::OnEnable);
    }
}

// OnDisable runs only if OnEnable came before it. Disabling just the component passes false, so
// its routines carry on.
void World::sleep(Component* c, bool stopRoutines) {
    if (c->live_) {
        c->live_ = false;
        Call(c, &Component::OnDisable);
    }
    // Routines end with their component's object going inactive or away.
    if (stopRoutines) Routines::Instance().StopAll(c);
}

// An object is active when its own flag and its parent's state both allow it; a template never is.
// With activeSelf_ true under an inactive parent, the result is false.
void World::RefreshActive(GameObject* go) {
    Transform* parent = go->transform_->parent_;
    const bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    const bool now = !go->template_ && go->activeSelf_ && parentActive;
    // The children depend on this state alone and their own flags, so no change here means none
    // below.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    // Hooks may add components or change the flags again: walk by index and
    // stop as soon as the object's state is no longer the one being applied.
    for (std::size_t i = 0; i < go->components_.size() && go->activeInHierarchy_ == now; ++i) {
        Component* c = go->components_[i].get();
        if (c == go->transform_) continue;
        if (now) {
            wake(c);
        } else {
            sleep(c, true);
        }
    }
    // A hook reversed the state, and the nested call that did so has dealt with the children.
    if (go->activeInHierarchy_ != now) return;
    // A copy, because hooks may reparent children during the walk; the test below passes over
    // those that have left.
    std::vector<Transform*> children = go->transform_->children_;
    for (Transform* child : children) {
        if (child->parent_ == go->transform_) RefreshActive(child->gameObject_);
    }
}

void World::EnableChanged(Component* c) {
    if (c->gameObject_->template_) return;
    if (c->enabled_) {
        wake(c);
    } else {
        sleep(c, false);
    }
}

// ---- destruction ----

void World::MarkDestroyed(Object* o) {
    if (tearingDown_ || !o || o->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (go->template_) {
            Debug::LogError("Destroy: \"" + go->name + "\" is a template; it is released with DestroyTemplate");
            return;
        }
        std::vector<GameObject*> tree;
        collect(go, tree);
        for (GameObject* g : tree) {
            g->destroying_ = true;
            for (const auto& c : g->components_) c->destroying_ = true;
        }
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroy: a transform cannot be destroyed without its object (\"" + c->name() + "\")");
            return;
        }
        if (c->gameObject_->template_) {
            // Goes at once, not at the flush. It was never woken, so no OnDestroy runs.
            destroyComponentNow(c);
            return;
        }
        c->destroying_ = true;
    }
    // The shared token outlives the object and reads null once it is gone, so the queue never
    // holds a dangling pointer.
    doomed_.push_back(o->life_);
}

void World::FlushDestroyed() {
    // Hooks may mark more objects while this runs. The swap sends those to a fresh list, and the
    // loop goes on until none are left.
    while (!doomed_.empty()) {
        std::vector<std::shared_ptr<Object*>> list;
        list.swap(doomed_);
        for (const auto& life : list) {
            Object* o = *life;
            if (!o) continue;  // went with an earlier one
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else {
                // Only game objects and components are queued, so what is not the first is the
                // second.
                destroyComponentNow(static_cast<Component*>(o));
            }
        }
    }
    // An unloaded scene must outlive its roots, which still point to it, so it goes only when its
    // list is empty.
    unloading_.erase(std::remove_if(unloading_.begin(), unloading_.end(),
                                    [](const std::unique_ptr<Scene>& s) { return s->roots_.empty(); }),
                     unloading_.end());
    if (loopHoles_) {
        // Closes the gaps in order: A, null, C becomes A, C, and C's slot changes from 2 to 1.
        // This is done here and not at removal, since a pass walking by index would otherwise miss
        // components that shift down.
        std::size_t n = 0;
        for (Component* c : loop_) {
            if (!c) continue;
            c->loopSlot_ = n;
            loop_[n++] = c;
        }
        loop_.resize(n);
        loopHoles_ = false;
    }
}

void World::destroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    c->destroying_ = true;
    // OnDisable comes before OnDestroy, and OnDestroy runs only for a component that has had its
    // Awake.
    sleep(c, true);
    if (c->awake_) Call(c, &Component::OnDestroy);
    // The pointer is compared as well, because a component that never joined the loop has no slot
    // of its own.
    if (c->loopSlot_ < loop_.size() && loop_[c->loopSlot_] == c) {
        loop_[c->loopSlot_] = nullptr;
        loopHoles_ = true;
    }
    // Searched only after the hooks, which may have changed the list. The erase frees the
    // component.
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != go->components_.end()) go->components_.erase(it);
}

// Each parent comes before its children, the order in which hooks then run.
void World::collect(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform_->children_) collect(child->gameObject_, out);
}

void World::DestroyNow(GameObject* go) {
    std::vector<GameObject*> tree;
    collect(go, tree);
    for (GameObject* g : tree) {
        g->destroying_ = true;
        for (const auto& c : g->components_) c->destroying_ = true;
    }
    // A hook may itself free part of this tree, so the token is checked before each raw pointer is
    // used.
    std::vector<std::shared_ptr<Object*>> lives;
    for (GameObject* g : tree) lives.push_back(g->life_);
    // Disable, then destroy hooks, parents before children.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (!*lives[i]) continue;
        GameObject* g = tree[i];
        g->activeInHierarchy_ = false;
        // The whole tree is disabled before the first OnDestroy runs. Walking by index allows for
        // components added by a hook.
        for (std::size_t k = 0; k < g->components_.size(); ++k) sleep(g->components_[k].get(), true);
    }
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (!*lives[i]) continue;
        GameObject* g = tree[i];
        for (std::size_t k = 0; k < g->components_.size(); ++k) {
            Component* c = g->components_[k].get();
            if (c->awake_ && c != g->transform_) Call(c, &Component::OnDestroy);
        }
    }
    if (!*lives[0]) return;
    Transform* t = go->transform_;
    // Taken out of its parent's or scene's list before the memory goes, so neither keeps a pointer
    // to it.
    if (t->parent_) {
        auto& sib = t->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->parent_ = nullptr;
    } else {
        UnlinkRoot(go);
    }
    release(go);
}

// Frees without running the component hooks. Children go first, while their parent still exists.
void World::release(GameObject* go) {
    // The tree as it is now (hooks may have moved children in or out).
    std::vector<Transform*> children = go->transform_->children_;
    for (Transform* child : children) release(child->gameObject_);
    for (const auto& c : go->components_) {
        if (c->loopSlot_ < loop_.size() && loop_[c->loopSlot_] == c.get()) {
            loop_[c->loopSlot_] = nullptr;
            loopHoles_ = true;
        }
    }
    const std::size_t slot = go->storeSlot_;
    if (slot < store_.size() && store_[slot].get() == go) {
        // The last object fills the gap: with A, B, C, D, releasing B moves D to slot 1 and
        // updates its storeSlot_. Taking ownership first delays the destructor until the store is
        // consistent again.
        std::unique_ptr<GameObject> owned = std::move(store_[slot]);
        if (slot + 1 != store_.size()) {
            store_[slot] = std::move(store_.back());
            store_[slot]->storeSlot_ = slot;
        }
        store_.pop_back();
        // owned goes here, with its components.
    }
}

// ---- scenes ----

Scene* World::CreateScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), nextHandle_++)));
    return scenes_.back().get();
}

// The objects are only marked here and go at the next flush; until then unloading_ keeps the scene
// alive. If it was the active one, the first remaining scene takes over, or null when none is
// left.
void World::UnloadScene(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [scene](const std::unique_ptr<Scene>& p) { return p.get() == scene; });
    if (it == scenes_.end()) return;
    scene->loaded_ = false;
    for (GameObject* root : scene->roots_) MarkDestroyed(root);
    unloading_.push_back(std::move(*it));
    scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// Compares addresses without reading the argument, so a pointer to a scene that has gone can be
// passed in.
Scene* World::FindScene(const Scene* scene) const {
    for (const auto& s : scenes_) {
        if (s.get() == scene) return s.get();
    }
    return nullptr;
}

// Moves the whole tree that holds the object, since only roots belong to a scene's list.
void World::MakePersistent(GameObject* go) {
    if (go->template_) return;
    GameObject* root = go->transform_->root()->gameObject_;
    if (root->scene_ == persistent_.get()) return;
    UnlinkRoot(root);
    LinkRoot(persistent_.get(), root);
}

// The persistent scene comes last; scenes being unloaded are not included.
std::vector<Scene*> World::SearchOrder() const {
    std::vector<Scene*> order;
    for (const auto& s : scenes_) order.push_back(s.get());
    order.push_back(persistent_.get());
    return order;
}

void World::LinkRoot(Scene* scene, GameObject* go, int index) {
    go->scene_ = scene;
    if (!scene) return;
    auto& roots = scene->roots_;
    // An index outside the list, negative ones included, means the end.
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, go);
}

void World::UnlinkRoot(GameObject* go) {
    if (go->scene_) {
        auto& roots = go->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    go->scene_ = nullptr;
}

// ---- passes ----

template <class F>
void World::guard(Component* c, F&& run) {
    // An exception from one component is logged and ends here, so the remaining components still
    // get their turn.
    try {
        run();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a component of \"") + c->name() + "\": " + e.what());
    } catch (...) {
        Debug::LogError("Exception in a component of \"" + c->name() + "\"");
    }
}

void World::Call(Component* c, void (Component::*hook)()) {
    guard(c, [c, hook] { (c->*hook)(); });
}

// Null stands for a gap left by a removed component.
bool World::runs(const Component* c) const {
    return c && c->live_ && !c->destroying_;
}

template <class F>
void World::pass(F&& each) {
    // The count is fixed at the start, so a component added by a hook waits for the next pass:
    // with three at the start, a fourth is not visited. The second test covers a list that shrinks
    // meanwhile.
    const std::size_t n = loop_.size();
    for (std::size_t i = 0; i < n && i < loop_.size(); ++i) {
        Component* c = loop_[i];
        if (runs(c)) each(c);
    }
}

void World::StartPass() {
    pass([this](Component* c) {
        if (c->started_) return;
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        Call(c, &Component::Start);
    });
}

void World::FixedUpdatePass() {
    pass([this](Component* c) {
        // A component that became live after the last StartPass gets no updates until its Start
        // has run.
        if (c->started_) Call(c, &Component::FixedUpdate);
    });
}

void World::UpdatePass() {
    pass([this](Component* c) {
        if (c->started_) Call(c, &Component::Update);
    });
}

void World::LateUpdatePass() {
    pass([this](Component* c) {
        if (c->started_) Call(c, &Component::LateUpdate);
    });
}

void World::ApplicationPause(bool paused) {
    // Reaches live components that have not started too. It uses guard directly because Call takes
    // only hooks without arguments.
    pass([this, paused](Component* c) { guard(c, [c, paused] { c->OnApplicationPause(paused); }); });
}

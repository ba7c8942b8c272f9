/*
 * Creates, activates and searches scene objects. Creation, activation, attachment and template
 * destruction are handed to World, while the searches walk the tree here: scenes in World's search
 * order, then roots, then children depth first. A search by plain name or by tag skips an inactive
 * object with its whole subtree.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/World.h"

#include <algorithm>

GameObject::GameObject(std::string name_, bool isTemplate) : name(std::move(name_)), template_(isTemplate) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().NewObject(std::move(name), false, parent);
}

GameObject* GameObject::CreateTemplate(std::string name, bool active) {
    GameObject* go = World::Get().NewObject(std::move(name), true, nullptr);
    // Written directly, not through SetActive, so no RefreshActive runs here for a template, which
    // never wakes.
    go->activeSelf_ = active;
    return go;
}

void GameObject::DestroyTemplate(GameObject* templateRoot) {
    // Objects that are not templates are ignored here; they end through Destroy, which waits for
    // the end of the frame.
    if (templateRoot && templateRoot->template_) World::Get().DestroyNow(templateRoot);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().RefreshActive(this);
}

// scene_ is kept for roots, so a child has to ask its root.
Scene* GameObject::scene() const { return transform_->root()->gameObject()->scene_; }

std::size_t GameObject::childCount() const { return transform_->children().size(); }

// There is no range check: i must be below childCount().
GameObject* GameObject::childAt(std::size_t i) const { return transform_->children()[i]->gameObject(); }

GameObject* GameObject::parentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    return World::Get().Attach(this, std::move(component), cloner);
}

namespace {

// Empty parts are dropped: "/Root//Child" gives "Root" and "Child". The parts are views into path,
// so its text must outlive them.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

GameObject* findByName(GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name == name) return go;
    for (Transform* child : go->transform()->children()) {
        if (GameObject* found = findByName(child->gameObject(), name)) return found;
    }
    return nullptr;
}

template <class F>
void eachActive(GameObject* go, F&& f) {
    if (!go->activeInHierarchy()) return;
    f(go);
    // f is passed on as an lvalue, so each level calls the same callable. It must not add or
    // remove children while the list is walked.
    for (Transform* child : go->transform()->children()) eachActive(child->gameObject(), f);
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (!isPath) {
        for (Scene* scene : World::Get().SearchOrder()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (GameObject* found = findByName(root, nameOrPath)) return found;
            }
        }
        return nullptr;
    }
    std::vector<std::string_view> parts = splitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    // For "/Root/A/B" the parts are Root, A and B, and rest becomes "A/B", the path below the
    // root. For "Root/" rest stays empty and the root itself is the candidate.
    std::string rest;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (i > 1) rest += '/';
        rest += parts[i];
    }
    for (Scene* scene : World::Get().SearchOrder()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name != parts[0]) continue;
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            // A missing or inactive match does not end the search, since a later root may have the
            // same name.
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : World::Get().SearchOrder()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            eachActive(root, [&](GameObject* go) {
                if (go->tag == tag) found.push_back(go);
            });
        }
    }
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> found = FindGameObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

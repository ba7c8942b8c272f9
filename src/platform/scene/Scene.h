#pragma once
// A loaded scene: a name and the root scene objects that belong to it, in
// sibling order. Scenes are made and unloaded by the scene manager; a scene
// object belongs to the scene of its root.
#include <string>
#include <vector>

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    // A number that tells loads of scenes with the same name apart.
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class Transform;
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    std::string name_;
    int handle_ = 0;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

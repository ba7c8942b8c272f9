/*
 * Loads and unloads named scenes, either at once or through a queue that CompletePending works off
 * in a later frame. RegisterScene supplies the builder that fills a scene; load() runs it and then
 * tells the listeners. Builders, listeners and queued requests share one static State, while the
 * scenes themselves are held by World. Asynchronous requests make no progress until
 * CompletePending is called.
 */
#include "platform/scene/SceneManager.h"

#include "platform/Debug.h"
#include "platform/TimeState.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct Pending {
    enum class Kind { Load, Unload } kind;
    std::string name;
    int sceneHandle = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    AsyncOperation operation;
    int askedInFrame = 0;
};

struct State {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
    int nextListener = 1;
    std::vector<Pending> pending;
};

State& state() {
    static State s;
    return s;
}

Scene* load(std::string_view name, LoadSceneMode mode) {
    auto it = state().builders.find(name);
    // Checked before anything is unloaded, so an unknown name leaves the loaded scenes as they
    // are.
    if (it == state().builders.end()) {
        Debug::LogError("SceneManager: no scene is named \"" + std::string(name) + "\"");
        return nullptr;
    }
    World& world = World::Get();
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        // The pointers are copied first so that the loop does not walk World's list while
        // UnloadScene changes it.
        for (const auto& s : world.Scenes()) old.push_back(s.get());
        for (Scene* s : old) world.UnloadScene(s);
    }
    Scene* scene = world.CreateScene(std::string(name));
    Scene* previousActive = world.ActiveScene();
    // The new scene is active during the build, so objects the builder creates without a parent
    // become its roots.
    world.SetActiveScene(scene);
    SceneManager::Builder build = it->second;  // a builder may register scenes
    try {
        build(*scene);
    } catch (const std::exception& e) {
        // A failed build is logged and no more: the scene stays loaded with whatever was built,
        // listeners still hear of it and the caller gets its pointer.
        Debug::LogError("SceneManager: building \"" + std::string(name) + "\" failed: " + e.what());
    }
    // An additive load gives the active role back, unless the previous scene was unloaded during
    // the build.
    if (mode == LoadSceneMode::Additive && previousActive && world.FindScene(previousActive)) {
        world.SetActiveScene(previousActive);
    }
    auto listeners = state().listeners;  // a listener may add or remove listeners
    for (auto& [id, listener] : listeners) {
        try {
            listener(*scene, mode);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("SceneManager: a scene-loaded listener failed: ") + e.what());
        }
    }
    return scene;
}

Scene* loadedByHandle(int handle) {
    for (const auto& s : World::Get().Scenes()) {
        if (s->handle() == handle) return s.get();
    }
    return nullptr;
}

std::string unloadRefusal(const Scene* scene) {
    World& world = World::Get();
    if (!scene) return "the scene is not loaded";
    // Judged when the request falls due, so if the only two scenes are both queued for unloading,
    // the first goes and the second is refused.
    if (world.Scenes().size() == 1) return "the only loaded scene cannot be unloaded";
    return {};
}

}  // namespace

void SceneManager::RegisterScene(std::string name, SceneManager::Builder build) { state().builders[std::move(name)] = std::move(build); }

bool SceneManager::HasScene(std::string_view name) { return state().builders.count(name) > 0; }

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return load(name, mode); }

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    Pending p{Pending::Kind::Load, std::string(name), 0, mode, AsyncOperation(), TimeState::Get().frameCount};
    AsyncOperation op = p.operation;
    state().pending.push_back(std::move(p));
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        // An unknown name is queued as well, so the caller still gets an operation and the outcome
        // is settled in CompletePending.
        Pending p{Pending::Kind::Unload, std::string(name), 0, LoadSceneMode::Single, AsyncOperation(),
                  TimeState::Get().frameCount};
        AsyncOperation op = p.operation;
        state().pending.push_back(std::move(p));
        return op;
    }
    return UnloadSceneAsync(scene);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene* scene) {
    // Keeps the handle rather than the pointer, because by the time the request falls due the
    // scene may be gone or another may have its name.
    Pending p{Pending::Kind::Unload, scene ? scene->name() : std::string(), scene ? scene->handle() : 0,
              LoadSceneMode::Single,
              AsyncOperation(), TimeState::Get().frameCount};
    AsyncOperation op = p.operation;
    state().pending.push_back(std::move(p));
    return op;
}

void SceneManager::CompletePending() {
    const int frame = TimeState::Get().frameCount;
    std::vector<Pending> due;
    auto& pending = state().pending;
    // A request made in frame 10 stays in front while frame is 10 and counts as due from frame 11
    // on; the stable split keeps requests in the order they were made.
    auto split = std::stable_partition(pending.begin(), pending.end(),
                                       [frame](const Pending& p) { return p.askedInFrame >= frame; });
    // Due requests leave the queue before they run, since a builder or listener may queue more and
    // reallocate the vector.
    std::move(split, pending.end(), std::back_inserter(due));
    pending.erase(split, pending.end());
    for (Pending& p : due) {
        if (p.kind == Pending::Kind::Load) {
            Scene* scene = load(p.name, p.mode);
            p.operation.Complete(scene ? std::string() : "no scene is named \"" + p.name + "\"");
            continue;
        }
        Scene* scene = loadedByHandle(p.sceneHandle);
        std::string refusal = unloadRefusal(scene);
        if (refusal.empty()) {
            World::Get().UnloadScene(scene);
        } else {
            Debug::LogError("SceneManager: cannot unload \"" + p.name + "\": " + refusal);
        }
        p.operation.Complete(refusal);
    }
}

void SceneManager::Reset() {
    // Builders stay registered, and nextListener is not reset, so an id from before cannot remove
    // a later listener.
    state().listeners.clear();
    state().pending.clear();
}

Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !World::Get().FindScene(scene)) return false;
    World::Get().SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& s : World::Get().Scenes()) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(World::Get().Scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    const auto& scenes = World::Get().Scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    const int id = state().nextListener++;
    state().listeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    auto& l = state().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

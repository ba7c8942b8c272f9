#pragma once
// Scenes by name. A scene's content is made by a builder registered under
// its name (the code that creates its objects). A single load replaces every
// loaded scene (their objects are destroyed at the end of the frame; objects
// kept with DontDestroyOnLoad stay) and becomes the active scene; an
// additive load adds the scene beside the others and leaves the active one.
// New objects go into the active scene. Main thread only.
//
// LoadScene loads at once. LoadSceneAsync and UnloadSceneAsync complete in a
// later frame (after the updates, never inside the call); their completion
// callbacks run on the main thread. Listeners hear of every loaded scene
// after its objects have woken and before they start.
#include "platform/AsyncOperation.h"

#include <functional>
#include <string>
#include <string_view>

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Replaces an earlier builder of the same name.
    static void RegisterScene(std::string name, Builder build);
    static bool HasScene(std::string_view name);

    // The loaded scene; null (an error logged) when no scene has the name.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Fails (with the error, completing in the next frame) when no scene
    // has the name.
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Fails when the scene is not loaded or is the only loaded scene.
    static AsyncOperation UnloadSceneAsync(std::string_view name);
    static AsyncOperation UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(Scene* scene);
    // The first loaded scene of that name; null when none.
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    static int AddSceneLoadedListener(LoadedListener listener);
    static void RemoveSceneLoadedListener(int id);

    // The frame loop's step: completes the loads and unloads asked for
    // before this frame.
    static void CompletePending();
    // Drops listeners and pending operations (a runtime reset); the
    // registered scenes stay.
    static void Reset();
};

#pragma once
// The controller of the loading scene, a small scene shown on its own while
// a heavy scene loads beside it. The resource service loads "LoadingScene",
// finds this component on its object "LoadingController" and calls one of
// the loads below; when the target scene is in, the controller runs the
// caller's follow-up, makes the target the active scene and unloads
// "LoadingScene", which ends the controller too. A failure inside a
// completion step (a fault of the start-up chain) is logged; the active
// scene is then not switched and "LoadingScene" stays.
#include "platform/AsyncOperation.h"
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace GVX {

class LoadingSceneController : public Component {
public:
    using Action = std::function<void()>;

    // Loads the scene beside this one; on completion runs the follow-up (when
    // given), waits half a second, makes the scene active and unloads.
    void LoadScene(const std::string& sceneToLoad, Action postLoadCallBack = nullptr);
    // Loads the main scene; on completion runs the follow-up, awaits the app
    // controller's start-up chain, makes the main scene active and unloads.
    void LoadGVXMainScene(Action postLoadSuccess);
    // Loads the main scene; on completion runs the follow-up, makes the main
    // scene active, switches the UI to the launch loading screen (which runs
    // the asset download and the start-up chain) and unloads.
    void FirstLoadIntoGame(Action postLoadSuccess);
    // Starts unloading "LoadingScene".
    void UnLoad();

private:
    // Loads the scene beside the others; throws when the load failed.
    Routine loadBeside(std::string sceneName);
    Routine loadScene(std::string sceneToLoad, Action postLoadCallBack);
    Routine loadMainScene(Action postLoadSuccess);
    Routine firstLoadIntoGame(Action postLoadSuccess);
    static bool activate(const std::string& sceneName);
};

}  // namespace GVX

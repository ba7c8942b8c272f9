/*
 * Runs each load as a coroutine: the target scene is added beside the loading scene, the follow-up
 * runs, and the target is made active before the loading scene is unloaded. The three loads share
 * loadBeside for the first step and activate for the switch, and differ in what they wait for
 * between the two. A throw at any step ends the coroutine before UnLoad, so the loading scene
 * stays up.
 */
#include "app/core/LoadingSceneController.h"

#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "platform/Debug.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>

namespace GVX {

namespace {

const char* const MainScene = "GVXMainScene";

void require(const LoadingSceneController::Action& action, const char* operation) {
    if (!action) throw std::invalid_argument(std::string(operation) + " needs a follow-up action");
}

}  // namespace

// The result gates UnLoad in every load: on false the loading scene is kept.
bool LoadingSceneController::activate(const std::string& sceneName) {
    if (SceneManager::SetActiveScene(SceneManager::GetSceneByName(sceneName))) return true;
    Debug::LogError("The loaded scene " + sceneName + " could not be made active");
    return false;
}

void LoadingSceneController::UnLoad() { SceneManager::UnloadSceneAsync("LoadingScene"); }

void LoadingSceneController::LoadScene(const std::string& sceneToLoad, Action postLoadCallBack) {
    StartCoroutine("LoadScene", loadScene(sceneToLoad, std::move(postLoadCallBack)));
}

void LoadingSceneController::LoadGVXMainScene(Action postLoadSuccess) {
    require(postLoadSuccess, "LoadGVXMainScene");
    StartCoroutine("LoadGVXMainScene", loadMainScene(std::move(postLoadSuccess)));
}

void LoadingSceneController::FirstLoadIntoGame(Action postLoadSuccess) {
    require(postLoadSuccess, "FirstLoadIntoGame");
    StartCoroutine("FirstLoadIntoGame", firstLoadIntoGame(std::move(postLoadSuccess)));
}

// The coroutines take their strings and actions by value, because the frame outlives the call that
// started it and a reference could dangle across a co_await.
Routine LoadingSceneController::loadBeside(std::string sceneName) {
    AsyncOperation load = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    co_await load;
    if (!load.succeeded()) throw std::runtime_error("Loading " + sceneName + " failed: " + load.error());
}

Routine LoadingSceneController::loadScene(std::string sceneToLoad, Action postLoadCallBack) {
    co_await loadBeside(sceneToLoad);
    if (postLoadCallBack) postLoadCallBack();
    co_await WaitForSecondsRealtime{0.5f};
    if (activate(sceneToLoad)) UnLoad();
}

Routine LoadingSceneController::loadMainScene(Action postLoadSuccess) {
    co_await loadBeside(MainScene);
    // Called without a test, since require has already refused an empty action.
    postLoadSuccess();
    if (!GVXController::Instance) throw std::runtime_error("The main scene holds no app controller");
    AsyncOperation chain = GVXController::Instance->LoadGameData();
    co_await chain;
    if (!chain.succeeded()) throw std::runtime_error("The start-up data chain failed: " + chain.error());
    if (activate(MainScene)) UnLoad();
}

Routine LoadingSceneController::firstLoadIntoGame(Action postLoadSuccess) {
    co_await loadBeside(MainScene);
    postLoadSuccess();
    // Activation comes before the screen change here, so a failed switch leaves both the screen
    // and the loading scene as they were.
    if (!activate(MainScene)) co_return;
    ServerCallServices::ChangeScreen(UIConstants::Screen::LaunchLoading);
    UnLoad();
}

}  // namespace GVX

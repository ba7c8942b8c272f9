/*
 * Starts the app's scene loads and hangs a completion step on each, then returns the operation so
 * that the caller can wait on it too. A step first checks that the load succeeded and ends early
 * if not, so hooks and callbacks run only after a successful load. Scenes and the objects in them
 * are looked up by name inside the step, since nothing from the new scene exists when the load is
 * requested. Single loads replace what is open, while additive ones sit on top and need an unload
 * of their own. The stadium and spinner helpers instead copy templates from the resources and
 * guard pointers that must survive a wait with handles.
 */
#include "app/assets/ResourceController.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/SceneInitialiser.h"
#include "app/assets/SceneLoader.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/LoadingSceneController.h"
#include "app/core/SceneController.h"
#include "app/core/Util.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

#include <stdexcept>

namespace GVX {

namespace {

// Calling an empty std::function throws std::bad_function_call, so unset hooks and omitted
// callbacks are filtered out here.
void Run(const ResourceController::Callback& f) {
    if (f) f();
}

// Does nothing when no scene of the name is found, which leaves the active scene as it was.
void MakeActive(const std::string& name) {
    if (Scene* s = SceneManager::GetSceneByName(name)) SceneManager::SetActiveScene(s);
}

// The component on an active object of the name in the loaded scene, in
// tree order; none when the scene holds no such one.
template <class T>
T* FindInScene(const std::string& sceneName, const std::string& objectName) {
    Scene* scene = SceneManager::GetSceneByName(sceneName);
    if (!scene) return nullptr;
    // The name is compared on the object that carries the component, so a match may sit at any
    // depth below a root and the root's own name plays no part.
    for (GameObject* root : scene->GetRootGameObjects())
        if (root)
            for (T* found : root->GetComponentsInChildren<T>())
                if (found->gameObject()->name == objectName) return found;
    return nullptr;
}

std::string NoLoaderObject(const std::string& scene, const std::string& object) {
    return "The scene " + scene + " has no loader object \"" + object + "\"";
}

}  // namespace

AsyncOperation ResourceController::LoadGVXMainScene(Callback postLoadSuccess) {
    AsyncOperation op = SceneManager::LoadSceneAsync(MainScene, LoadSceneMode::Single);
    // The callback is captured by value because this function has returned long before the load
    // completes.
    op.OnCompleted([postLoadSuccess](const AsyncOperation& done) {
        if (!done.succeeded()) return;
        MakeActive(MainScene);
        Run(postLoadSuccess);
    });
    return op;
}

AsyncOperation ResourceController::FirstLoadIntoGame(Callback postLoadSuccess) {
    AsyncOperation op = SceneManager::LoadSceneAsync(MainScene, LoadSceneMode::Additive);
    op.OnCompleted([postLoadSuccess](const AsyncOperation& done) {
        if (!done.succeeded()) return;
        // Runs before this step makes the main scene active, the reverse of the order in
        // LoadGVXMainScene; a callback shared by both must not count on which scene is active.
        Run(postLoadSuccess);
        MakeActive(MainScene);
        Run(hooks.launchLoadingScreen);
        // The additive load left the networking root open, so it has to be removed explicitly. The
        // lookup skips the unload when that scene is not there.
        if (SceneManager::GetSceneByName(NetworkingRootScene)) SceneManager::UnloadSceneAsync(NetworkingRootScene);
    });
    return op;
}

AsyncOperation ResourceController::LoadMainScenePostMatch() {
    AsyncOperation op = SceneManager::LoadSceneAsync(MainScene, LoadSceneMode::Single);
    op.OnCompleted([](const AsyncOperation& done) {
        if (!done.succeeded()) return;
        MakeActive(MainScene);
        // Comes after the single load has replaced the match's scene; collected any earlier, the
        // match's objects would still be in use.
        Util::ForceGarbageCollection();
        Run(hooks.sceneEventsEnabled);
        Run(hooks.cutSceneOver);
        Run(hooks.mainCameraOn);
        Run(hooks.mainScreenOn);
        // Emitted last, so that listeners to the flow step find the camera and main screen hooks
        // already run.
        if (hooks.bus) hooks.bus->Emit(OnCompletedFlowStep(FlowStepCompletedDebug{}));
    });
    return op;
}

AsyncOperation ResourceController::LoadMainScenePostMatchTutorial() {
    AsyncOperation op = SceneManager::LoadSceneAsync(MainScene, LoadSceneMode::Single);
    op.OnCompleted([](const AsyncOperation& done) {
        if (!done.succeeded()) return;
        MakeActive(MainScene);
        Util::ForceGarbageCollection();
        Run(hooks.sceneEventsEnabled);
        Run(hooks.cutSceneOver);
        // The main screen hook is not run after this one, as it is in LoadMainScenePostMatch; it
        // waits for LoadBackFromTutorial.
        Run(hooks.mainCameraOn);
        AppControllerServices::PlayMenuMusic();
        GVXController::launchTutorial = false;
        // The club creation waits for the player models' scene.
        SceneManager::LoadSceneAsync(PlayerModelScene, LoadSceneMode::Additive);
        // One subscription, whatever an earlier return left.
        SceneManager::RemoveSceneLoadedListener(backFromTutorialListener_);
        // The id is kept so that the handler can end its own subscription. The handler looks at
        // neither the scene nor the mode it is given, so whichever scene is reported loaded next
        // sets it off.
        backFromTutorialListener_ = SceneManager::AddSceneLoadedListener(&ResourceController::LoadBackFromTutorial);
    });
    return op;
}

AsyncOperation ResourceController::LoadMatchTutorialScene() {
    AsyncOperation op = SceneManager::LoadSceneAsync(TutorialMatchScene, LoadSceneMode::Single);
    op.OnCompleted([](const AsyncOperation& done) {
        if (!done.succeeded()) {
            Debug::LogError("The scene " + TutorialMatchScene + " could not be loaded: " + done.error());
            return;
        }
        auto* controller = FindInScene<SceneInitialiser>(TutorialMatchScene, TutorialMatchController);
        if (!controller) {
            Debug::LogError(NoLoaderObject(TutorialMatchScene, TutorialMatchController));
            return;
        }
        // Setup precedes activation, and a missing controller ends the step above, before either
        // happens.
        controller->InitScene();
        MakeActive(TutorialMatchScene);
    });
    return op;
}

// Shared by LoadLoadingScene and LoadingSceneIntoGVX, which differ only in what `start` asks of
// the controller. `start` is called without a test for empty, so a caller must pass a real
// function. The returned operation covers the loading scene alone; its completion says nothing
// about the scene being loaded behind it.
AsyncOperation ResourceController::LoadBehindLoadingScene(std::function<void(LoadingSceneController&)> start) {
    AsyncOperation op = SceneManager::LoadSceneAsync(LoadingScene, LoadSceneMode::Single);
    op.OnCompleted([start](const AsyncOperation& done) {
        if (!done.succeeded()) {
            Debug::LogError("The scene " + LoadingScene + " could not be loaded: " + done.error());
            return;
        }
        auto* loading = FindInScene<LoadingSceneController>(LoadingScene, LoadingController);
        if (!loading) {
            Debug::LogError(NoLoaderObject(LoadingScene, LoadingController));
            return;
        }
        start(*loading);
        MakeActive(LoadingScene);
    });
    return op;
}

AsyncOperation ResourceController::LoadLoadingScene(const std::string& sceneToLoad, Callback postLoadSuccess) {
    return LoadBehindLoadingScene([sceneToLoad, postLoadSuccess](LoadingSceneController& loading) {
        loading.LoadScene(sceneToLoad, postLoadSuccess);
    });
}

AsyncOperation ResourceController::LoadingSceneIntoGVX(Callback postLoadSuccess) {
    // Asked for at the call, not once every scene has been replaced.
    if (!postLoadSuccess) throw std::invalid_argument("LoadingSceneIntoGVX needs a follow-up action");
    return LoadBehindLoadingScene(
        [postLoadSuccess](LoadingSceneController& loading) { loading.FirstLoadIntoGame(postLoadSuccess); });
}

AsyncOperation ResourceController::LoadSceneWithLoader(const std::string& scene, const std::string& loaderObject,
                                                       std::function<void(SceneLoader&)> prepare, Callback after) {
    AsyncOperation op = SceneManager::LoadSceneAsync(scene, LoadSceneMode::Additive);
    op.OnCompleted([scene, loaderObject, prepare, after](const AsyncOperation& done) {
        if (!done.succeeded()) {
            Debug::LogError("The scene " + scene + " could not be loaded: " + done.error());
            return;
        }
        SceneLoader* loader = nullptr;
        // Goes through the roots directly instead of using FindInScene, which sees only components
        // on active objects, while this loader object is switched on further down. A root with the
        // right name but no SceneLoader leaves `loader` null and the search continues.
        if (Scene* loaded = SceneManager::GetSceneByName(scene))
            for (GameObject* root : loaded->GetRootGameObjects())
                if (root && root->name == loaderObject && (loader = root->GetComponent<SceneLoader>())) break;
        if (!loader) {
            Debug::LogError("The scene " + scene + " has no loader object \"" + loaderObject + "\"");
            // The scene was added on top of the current one, so without this it would stay open
            // with nothing to fill it.
            SceneManager::UnloadSceneAsync(scene);
            return;
        }
        // The loader gets its player or card before its object is activated and before
        // LoadScenePrefab is called, so neither step runs without the data.
        if (prepare) prepare(*loader);
        loader->gameObject()->SetActive(true);
        MakeActive(scene);
        loader->LoadScenePrefab();
        // Runs as soon as LoadScenePrefab returns; anything that call leaves running in the
        // background is not waited for.
        Run(after);
    });
    return op;
}

AsyncOperation ResourceController::LoadPromotedScene() { return LoadSceneWithLoader(PromotedScene, "PromotionSceneLoader"); }

AsyncOperation ResourceController::LoadRelegationScene() {
    return LoadSceneWithLoader(RelegatedScene, "RelegationSceneLoader");
}

AsyncOperation ResourceController::LoadChampionshipScene() {
    return LoadSceneWithLoader(ChampionshipScene, "ChampionshipSceneLoader");
}

AsyncOperation ResourceController::LoadPlayerLevelUpScene(std::int32_t playerID) {
    return LoadSceneWithLoader(PlayerLevelUpScene, "PlayerLevelUpSceneLoader", [playerID](SceneLoader& loader) {
        // The scene's loader is known only as a SceneLoader, so the cast checks that it accepts a
        // player. A mismatch is logged and the cut-scene still loads, without an ID.
        if (auto* player = dynamic_cast<PlayerSceneLoader*>(&loader)) player->SetPlayerID(playerID);
        else Debug::LogError("The loader of " + PlayerLevelUpScene + " takes no player");
    });
}

AsyncOperation ResourceController::LoadTrainingCutScene(CardConstants::TrainingCardID trainingID,
                                                        Callback postLoadSuccess) {
    return LoadSceneWithLoader(
        TrainingCutScene, "TrainingCutSceneLoader",
        [trainingID](SceneLoader& loader) {
            if (auto* training = dynamic_cast<TrainingSceneLoader*>(&loader)) training->SetTrainingCardID(trainingID);
            else Debug::LogError("The loader of " + TrainingCutScene + " takes no training card");
        },
        [postLoadSuccess] {
            // Without a SceneController the quality change is skipped, but the callback below
            // still runs.
            if (SceneController* scenes = SceneController::Instance())
                scenes->ChangeQuality(SceneController::QualitySetting::MATCH, false);
            Run(postLoadSuccess);
        });
}

void ResourceController::LoadBackFromTutorial(Scene& /*scene*/, LoadSceneMode /*mode*/) {
    // The subscription ends before the hooks run, so a scene load that they set off cannot enter
    // this handler a second time.
    SceneManager::RemoveSceneLoadedListener(backFromTutorialListener_);
    backFromTutorialListener_ = -1;
    Run(hooks.mainScreenOn);
    Run(hooks.clubCreationScreen);
    FirebaseEventLogger::LogEvent("onboardingTutorialEnd", false);
}

void ResourceController::LoadStadium(Transform* parent, std::function<void(GameObject*)> postStadiumLoaded) {
    // The parent can be destroyed before the posted step runs, so a handle is carried across the
    // frame instead of the raw pointer.
    Handle<Transform> target(parent);
    // Read in the next frame, as an asynchronous resource load completes.
    MainThreadQueue::Instance().Post([target, postStadiumLoaded] {
        GameObject* original = Resources::Load(StadiumResource + "10");
        // The callback is not called in this case, so a caller must not wait for it as the only
        // sign of completion.
        if (!original) return;
        GameObject* stadium = Object::Instantiate(original, target.get());
        stadium->name = "Stadium";
        if (postStadiumLoaded) postStadiumLoaded(stadium);
    });
}

GameObject* ResourceController::LoadSpinner(Transform* parent) {
    GameObject* original = Resources::Load(SpinnerResource);
    if (!original) return nullptr;
    GameObject* spinner = Object::Instantiate(original, parent);
    spinner->name = "Spinner";
    return spinner;
}

Routine ResourceController::ShowSpinnerForTask(AsyncOperation task, Transform* parent) {
    GameObject* original = Resources::Load(SpinnerResource);
    // With the template missing the handle is empty and the task is still awaited, just without a
    // spinner.
    Handle<GameObject> spinner(original ? Object::Instantiate(original, parent) : nullptr);
    co_await task;
    if (!task.succeeded()) throw std::runtime_error(task.error());  // passed on; the spinner stays
    // The spinner may have gone together with its parent during the wait, hence the test through
    // the handle.
    if (spinner) Object::Destroy(spinner.get());
}

Routine ResourceController::ShowSpinnerDuringSpriteLoad(AsyncOperation task, ui::Image* image) {
    Handle<ui::Image> target(image);
    // The spinner is placed under the image's own transform, so deactivating the object would hide
    // the spinner as well; clearing the alpha hides only the picture.
    if (target) target->color.a = 0.0f;
    co_await ShowSpinnerForTask(task, target ? target->transform() : nullptr);
    if (target) target->color.a = 1.0f;
}

void ResourceController::DestroyGameObject(GameObject* obj) { Object::Destroy(obj); }

}  // namespace GVX

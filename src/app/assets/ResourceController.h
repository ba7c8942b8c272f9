#pragma once
// Switches the app between its scenes and loads a few templates from the
// built-in resources. Each scene load is asynchronous; when it completes, a
// completion step makes the scene active and hands over to what comes next;
// a scene loaded with a loader object finds it by name and calls it, and a
// scene without it is an error line.
// It also puts the loading spinner over an object while a task runs. No
// state of its own: the hooks below are how the features it hands over to
// (the UI root, the match scene controller, the app bus) are reached.
#include "app/records/CardConstants.h"
#include "platform/AsyncOperation.h"
#include "platform/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

class GameObject;
class Scene;
class Transform;
enum class LoadSceneMode;
namespace ui {
class Image;
}

namespace GVX {

class EventManager;
class LoadingSceneController;
class SceneLoader;

// What the scene loads' completion steps hand over to, installed by the
// features that own them; an unset hook is skipped.
struct SceneHandOver {
    using Callback = std::function<void()>;
    Callback launchLoadingScreen;   // UI root: ChangeScreen(LaunchLoading, true, none)
    Callback sceneEventsEnabled;    // the match scene controller: events on
    Callback cutSceneOver;          // UI root: CutScenePlaying = false
    Callback mainCameraOn;          // the controller's main camera object and camera enabled
    Callback mainScreenOn;          // UI root: main screen enabled
    EventManager* bus = nullptr;    // the app bus that hears OnCompletedFlowStep
    Callback clubCreationScreen;    // UI root: ChangeScreen(ClubCreation, true, none)
};

class ResourceController {
public:
    using Callback = std::function<void()>;

    static inline const std::string MainScene = "GVXMainScene";
    static inline const std::string PlayerModelScene = "PlayerModelScene";
    static inline const std::string SpinnerResource = "GameObjects/LoadSpin";
    static inline const std::string StadiumResource = "TZLMap/TZL_Map/Prefabs/Stadiums/Stadium Level ";
    // The networking root scene the start-up loads first.
    static inline std::string NetworkingRootScene = "NetworkingRoot";
    static inline const std::string TutorialMatchScene = "TutorialMatchScene";
    static inline const std::string TutorialMatchController = "MatchTutorialController";
    static inline const std::string LoadingScene = "LoadingScene";
    static inline const std::string LoadingController = "LoadingController";

    static inline SceneHandOver hooks;

    // "GVXMainScene" alone; active, then the callback.
    static AsyncOperation LoadGVXMainScene(Callback postLoadSuccess);
    // "GVXMainScene" over the start-up scenes: the callback, the main scene
    // active, the launch loading screen, and the networking root unloaded.
    static AsyncOperation FirstLoadIntoGame(Callback postLoadSuccess);
    // Back to the main scene after a match: active, the memory the match
    // left let go, the scene controller's events, the cut-scene flag, the main camera, the main screen, and the
    // launch flow told its step is done.
    static AsyncOperation LoadMainScenePostMatch();
    // Back to the main scene after the tutorial match: active, the memory
    // the match left let go, the scene controller's events, the cut-scene flag, the main camera, the menu
    // music, the tutorial launch flag cleared, and "PlayerModelScene" loaded
    // on top; at the next scene loaded the main screen, the club creation
    // screen and the analytics event "onboardingTutorialEnd", once.
    static AsyncOperation LoadMainScenePostMatchTutorial();
    static void LoadNoDivisionChangeScene() {}
    // "TutorialMatchScene" alone; once in, InitScene on the controller of its
    // object "MatchTutorialController", then the scene active.
    static AsyncOperation LoadMatchTutorialScene();
    // "LoadingScene" alone; once in, its object "LoadingController" loads
    // the scene beside it (the callback, half a second, that scene active,
    // the loading scene gone), and the loading scene is made active.
    static AsyncOperation LoadLoadingScene(const std::string& sceneToLoad, Callback postLoadSuccess);
    // "LoadingScene" alone; once in, its object "LoadingController" loads
    // the main scene beside it as the first load into the game (the
    // callback, the main scene active, the launch loading screen), and the
    // loading scene is made active.
    static AsyncOperation LoadingSceneIntoGVX(Callback postLoadSuccess);
    // The division cut-scenes: "PromotedScene", "RelegatedScene" or
    // "ChampionshipScene" loaded on top; once in, its loader object
    // ("PromotionSceneLoader", "RelegationSceneLoader",
    // "ChampionshipSceneLoader") is made active, the scene active, and the
    // loader loads the cut-scene. A scene without its loader is logged and
    // unloaded again.
    static inline const std::string PromotedScene = "PromotedScene";
    static inline const std::string RelegatedScene = "RelegatedScene";
    static inline const std::string ChampionshipScene = "ChampionshipScene";
    static AsyncOperation LoadPromotedScene();
    static AsyncOperation LoadRelegationScene();
    static AsyncOperation LoadChampionshipScene();
    // The player level-up cut-scene: "PlayerLevelUpScene" loaded on top;
    // once in, its loader object "PlayerLevelUpSceneLoader" is given the
    // owned player's ID, the scene made active and the cut-scene loaded.
    static inline const std::string PlayerLevelUpScene = "PlayerLevelUpScene";
    static AsyncOperation LoadPlayerLevelUpScene(std::int32_t playerID);
    // The training drill's cut-scene: "GVXTrainingCutscene" loaded on top;
    // once in, its loader object "TrainingCutSceneLoader" is given the
    // drill card, the scene made active and the cut-scene loaded; then the
    // render quality of a match (not forced) and the callback.
    static inline const std::string TrainingCutScene = "GVXTrainingCutscene";
    static AsyncOperation LoadTrainingCutScene(CardConstants::TrainingCardID trainingID, Callback postLoadSuccess);

    // The level 10 stadium, whatever the club's levels, instantiated under
    // the parent as "Stadium"; none when the resource is missing.
    static void LoadStadium(Transform* parent, std::function<void(GameObject*)> postStadiumLoaded);
    static GameObject* LoadSpinner(Transform* parent);
    // The spinner over the parent until the task completes; the routine's
    // end passes the task's outcome on.
    static Routine ShowSpinnerForTask(AsyncOperation task, Transform* parent);
    // The image hidden (alpha 0) with the spinner on it while the task runs,
    // shown again (alpha 1) when it still exists.
    static Routine ShowSpinnerDuringSpriteLoad(AsyncOperation task, ui::Image* image);
    static void DestroyGameObject(GameObject* obj);

private:
    // `prepare` runs on the loader before it loads, `after` once it has.
    static AsyncOperation LoadSceneWithLoader(const std::string& scene, const std::string& loaderObject,
                                              std::function<void(SceneLoader&)> prepare = nullptr,
                                              Callback after = nullptr);
    // "LoadingScene" alone; once in, `start` on its loading controller, then
    // the loading scene active.
    static AsyncOperation LoadBehindLoadingScene(std::function<void(LoadingSceneController&)> start);
    static void LoadBackFromTutorial(Scene& scene, LoadSceneMode mode);
    // The tutorial return's scene-loaded subscription, from the main scene's
    // completion to the next scene loaded; -1 when none.
    static inline int backFromTutorialListener_ = -1;
};

}  // namespace GVX

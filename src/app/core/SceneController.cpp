/*
 * Finds cameras, applies render quality, locks UI input and moves between scenes by way of an
 * empty one. Quality depends on two stored values, the situation and the mode: AssetFor combines
 * them, and ChangeQuality is the step that hands the result to the renderer. Scene changes run as
 * a coroutine over several frames, so LoadSceneAsync holds the old scene by handle and looks it up
 * again when it is needed.
 */
#include "app/core/SceneController.h"

#include "app/core/RenderPipelineAssets.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"

namespace GVX {

namespace {

// The loaded scene with that handle; none once it has gone.
Scene* loadedScene(int handle) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (Scene* s = SceneManager::GetSceneAt(i); s && s->handle() == handle) return s;
    return nullptr;
}

// Passes a null transform through, so the result of a failed Find can be handed in directly.
render::SceneCamera* cameraOf(Transform* t) {
    return t ? t->gameObject()->GetComponent<render::SceneCamera>() : nullptr;
}

}  // namespace

void SceneController::Awake() {
    forcedQuality = false;
    ClaimInstance();
}

void SceneController::SetQualityAssets(const RenderPipelineAssets& a) {
    menuQuality = a.menuQuality;
    managerSelectQuality = a.managerSelectQuality;
    facilitiesQuality = a.facilitiesQuality;
    stadiumScreenQuality = a.stadiumScreenQuality;
    matchQuality = a.matchQuality;
    screenShotQuality = a.screenShotQuality;
    lowestQuality = a.lowestQuality;
}

// The two cameras are cached differently. The main club scene's camera is searched for again
// whenever its handle is empty. The controller's own camera is searched for once: cameraFound is
// set before the search, so a miss is remembered too and later calls return none.
render::SceneCamera* SceneController::MainCamera() {
    const Scene* active = SceneManager::GetActiveScene();
    if (active && active->name() == MainClubScene) {
        if (!mainSceneCamera) {
            GameObject* go = GameObject::Find("MainCamera");
            mainSceneCamera = go ? go->GetComponent<render::SceneCamera>() : nullptr;
        }
        return mainSceneCamera.get();
    }
    if (!cameraFound) {
        cameraFound = true;
        mainCamera = cameraOf(transform()->Find(GameCameraPath));
    }
    return mainCamera.get();
}

render::SceneCamera* SceneController::GetMainCamera() const {
    GameObject* parent = GameObject::Find("MapCameraParent");
    return parent ? cameraOf(parent->transform()->Find("Map_Camera")) : nullptr;
}

// Moves the parent, not the camera, so the camera's own local offset stays. A parent at (3, 5,
// -10) ends at (0, 0, -10).
void SceneController::ResetCameraPosition() {
    render::SceneCamera* camera = MainCamera();
    Transform* parent = camera ? camera->transform()->parent() : nullptr;
    if (!parent) return;
    const Vector3 p = parent->localPosition();
    parent->SetLocalPosition({0.0f, 0.0f, p.z});
}

// Does not touch the renderer. To show a new mode in the same situation, call ChangeQuality with
// force, because its early return compares the situation and not the mode.
void SceneController::ChangeQualityMode(QualityMode mode, bool force) {
    if (force || mode != qualityMode) qualityMode = mode;
}

// LOWEST wins over the mode, and LOW and HIGH ignore the situation; only MEDIUM reaches the second
// switch. MATCH gives screenShotQuality in HIGH but matchQuality in MEDIUM. The result refers to a
// member, so it must not outlive the controller.
const render::PipelineAssetPtr& SceneController::AssetFor(QualitySetting setting, QualityMode mode) const {
    if (setting == QualitySetting::LOWEST) return lowestQuality;
    switch (mode) {
        case QualityMode::LOW: return lowestQuality;
        case QualityMode::HIGH: return screenShotQuality;
        case QualityMode::MEDIUM: break;
    }
    switch (setting) {
        case QualitySetting::MANAGER_SELECT: return managerSelectQuality;
        case QualitySetting::STADIUM_SCREEN: return stadiumScreenQuality;
        case QualitySetting::FACILITIES: return facilitiesQuality;
        case QualitySetting::MATCH: return matchQuality;
        default: return menuQuality;  // MENU, MANAGER_SCREEN and any other value
    }
}

int SceneController::SkinWeightsFor(QualitySetting setting) {
    return setting == QualitySetting::MANAGER_SELECT || setting == QualitySetting::MANAGER_SCREEN ? 4 : 2;
}

// currentQuality starts as MATCH, so a first request for MATCH needs force to be applied. A null
// asset is passed on as it is and logged as "built-in".
void SceneController::ChangeQuality(QualitySetting setting, bool force) {
    if (!force && setting == currentQuality) return;
    render::RenderPipeline::SetSkinWeights(SkinWeightsFor(setting));
    const render::PipelineAssetPtr& asset = AssetFor(setting, qualityMode);
    render::RenderPipeline::SetActive(asset);
    currentQuality = setting;
    Debug::Log("Render quality " + std::to_string(static_cast<int>(setting)) + " mode " +
               std::to_string(static_cast<int>(qualityMode)) + ": " + (asset ? asset->name : std::string("built-in")));
}

void SceneController::SetEventsEnabled(bool enabled) {
    if (enabled == eventsEnabled) return;
    setEventsOn(enabled);
    eventsEnabled = enabled;
}

void SceneController::setEventsOn(bool enabled) {
    // The menus make their event system anew with each main scene: the one
    // in charge when input is locked is the one unlocked again.
    if (!events) events = ui::EventSystem::current();
    // Either handle may be empty; the other one is still switched.
    if (events) events->SetEnabled(enabled);
    if (input) input->SetEnabled(enabled);
}

// These three start the coroutine and do not wait for the load to finish.
void SceneController::LoadMainScene() { StartCoroutine(LoadSceneAsync("SP_Generated_Scene")); }
void SceneController::LoadMatchScene() { StartCoroutine(LoadSceneAsync("Match")); }
void SceneController::LoadMatchIntermediaryScene() { StartCoroutine(LoadSceneAsync("MatchIntermediary")); }

// The name is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle after the first suspension.
Routine SceneController::LoadSceneAsync(std::string scene) {
    Debug::Log("Loading Scene - " + scene);
    // The transit scene holds nothing; it is there to be loaded.
    if (!SceneManager::HasScene(TransitScene)) SceneManager::RegisterScene(TransitScene, [](Scene&) {});
    const Scene* active = SceneManager::GetActiveScene();
    // The handle is kept rather than the pointer, since the scene may be gone after the frames
    // waited below; -1 stands for no active scene.
    const int previous = active ? active->handle() : -1;
    AsyncOperation transit = SceneManager::LoadSceneAsync(TransitScene, LoadSceneMode::Additive);
    while (!transit.isDone()) co_await NextFrame{};
    // Done before the unload, so that the scene being unloaded is no longer the active one.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName(TransitScene));
    if (Scene* old = loadedScene(previous)) {
        AsyncOperation unload = SceneManager::UnloadSceneAsync(old);
        while (!unload.isDone()) co_await NextFrame{};
    }
    // Comes after the old scene's unload, when its objects no longer keep their assets in use.
    AsyncOperation assets = Resources::UnloadUnusedAssets();
    while (!assets.isDone()) co_await NextFrame{};
    // Memory here is freed as it is let go: the unloads above are the whole
    // of the clean-up, and no collection waits.
    co_await WaitForEndOfFrame{};
    SceneManager::LoadSceneAsync(scene, LoadSceneMode::Single);
}

void SceneController::Update() {
    if (!DeveloperKeys) return;
    if (Input::GetKey("g")) {
        // The checks are not exclusive: with 1 and 3 pressed in the same frame the later
        // assignment wins and the mode is HIGH.
        bool pressed = false;
        if (Input::GetKeyDown("1")) qualityMode = QualityMode::LOW, pressed = true;
        if (Input::GetKeyDown("2")) qualityMode = QualityMode::MEDIUM, pressed = true;
        if (Input::GetKeyDown("3")) qualityMode = QualityMode::HIGH, pressed = true;
        // Force is needed because the situation passed is the current one.
        if (pressed) ChangeQuality(currentQuality, true);
    }
    if (Input::GetKey("c")) {
        const CutSceneLoads& loads = DeveloperCutScenes;
        // Calling an empty std::function would throw, so an unset hook is logged instead.
        auto run = [](const std::function<void()>& load, const char* what) {
            if (load) load();
            else Debug::LogWarning(std::string("Developer key: the ") + what + " cut-scene is not built");
        };
        if (Input::GetKeyDown("1")) run(loads.championship, "championship");
        if (Input::GetKeyDown("2")) run(loads.promotion, "promotion");
        if (Input::GetKeyDown("3")) run(loads.relegation, "relegation");
        if (Input::GetKeyDown("4")) run(loads.levelUp, "player level-up");
    }
}

}  // namespace GVX

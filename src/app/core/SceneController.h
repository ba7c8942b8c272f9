#pragma once
// The persistent scene-level service, on the persistent scene object
// "SceneManager" (whose child "CameraAnchor/GameCamera" holds its own game
// camera). It finds the active camera, applies the render-quality asset for
// the current situation and the device's quality mode, locks and unlocks
// the UI's input, and loads a scene through the empty transit scene
// "EmptyScene" so that the old scene's assets are freed before the next one
// loads. Its fields are set on its scene object when it is made. The
// developer keys are read every frame: G held with 1, 2 or 3 sets the
// quality mode and applies it again; C held with 1, 2, 3 or 4 loads the
// championship, promotion, relegation or player level-up cut-scene through
// the game's hooks. Those keys are developer tools: they answer only while
// DeveloperKeys is set (developer builds). Main thread only; it lives for
// the whole run.
#include "app/core/DontDestroySingleton.h"
#include "platform/Routine.h"
#include "platform/Vector2.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace render {
class SceneCamera;
}
namespace ui {
class EventSystem;
}

namespace GVX {

struct RenderPipelineAssets;

class SceneController : public DontDestroySingleton<SceneController> {
public:
    // The situation a quality asset is chosen for.
    enum class QualitySetting : int {
        MENU = 0, MANAGER_SELECT = 1, MANAGER_SCREEN = 2, STADIUM_SCREEN = 3, FACILITIES = 4, MATCH = 5, LOWEST = 6,
    };
    // The device's quality mode.
    enum class QualityMode : int { LOW = 0, MEDIUM = 1, HIGH = 2 };

    static inline const std::string ObjectName = "SceneManager";
    static inline const std::string GameCameraPath = "CameraAnchor/GameCamera";
    static inline const std::string TransitScene = "EmptyScene";
    static inline const std::string MainClubScene = "GVXMainScene";
    static constexpr float DefaultAspect = 16.0f / 9.0f;

    // What the developer keys C+1 to C+4 load; the game sets them (an unset
    // one is logged as not built).
    struct CutSceneLoads {
        std::function<void()> championship, promotion, relegation, levelUp;
    };
    static inline CutSceneLoads DeveloperCutScenes;
    // Whether the developer keys answer.
    static inline bool DeveloperKeys = false;

    bool eventsEnabled = true;
    // The UI's event system and its input module. With none set, the event
    // system current at the first lock is taken and kept; the input module
    // may stay none (the event system here reads the input itself).
    Handle<ui::EventSystem> events;
    Handle<Component> input;
    render::PipelineAssetPtr menuQuality, managerSelectQuality, facilitiesQuality, stadiumScreenQuality, matchQuality,
        screenShotQuality, lowestQuality;
    QualitySetting currentQuality = QualitySetting::MATCH;
    QualityMode qualityMode = QualityMode::LOW;
    bool cameraFound = false;
    Handle<render::SceneCamera> mainCamera;
    Handle<render::SceneCamera> mainSceneCamera;
    Vector2 screenReferenceResolution{1920.0f, 1080.0f};
    bool forcedQuality = false;

    // The seven assets at once.
    void SetQualityAssets(const RenderPipelineAssets& assets);

    // In the main club scene the camera of its object "MainCamera", else
    // the controller's own game camera; none when that object is missing.
    render::SceneCamera* MainCamera();
    // The club map's camera: "Map_Camera" under "MapCameraParent", looked
    // up on every call.
    render::SceneCamera* GetMainCamera() const;
    Vector2 ScreenReferenceResolution() const { return screenReferenceResolution; }
    // Puts the main camera's parent at (0, 0) keeping its local z.
    void ResetCameraPosition();

    // Stores the mode when forced or different; it takes effect at the next
    // ChangeQuality.
    void ChangeQualityMode(QualityMode mode, bool force);
    // Applies the asset of the situation in the current mode, and the skin
    // weights; nothing when not forced and the situation is current.
    void ChangeQuality(QualitySetting setting, bool force);
    // The asset ChangeQuality takes for a situation in a mode.
    const render::PipelineAssetPtr& AssetFor(QualitySetting setting, QualityMode mode) const;
    // Bones a skinned vertex takes in a situation.
    static int SkinWeightsFor(QualitySetting setting);

    // The UI input lock: the event system and the input module together;
    // nothing when already so.
    void SetEventsEnabled(bool enabled);

    void LoadMainScene();               // "SP_Generated_Scene"
    void LoadMatchScene();              // "Match"
    void LoadMatchIntermediaryScene();  // "MatchIntermediary"
    // The transit load (frame-spanning): "EmptyScene" loaded beside and
    // made active, the old active scene unloaded, unused assets unloaded,
    // then the scene started in single mode, not waited for.
    Routine LoadSceneAsync(std::string scene);

protected:
    void Awake() override;
    void Update() override;

private:
    void setEventsOn(bool enabled);
};

}  // namespace GVX

#pragma once
// The 3D scene side of a match scene, joined in one place. The match
// cameras, the swipe-kick touch input, the pitch-side markers and the
// stadium are built apart, each behind small seams for its neighbours;
// this fills every seam with the real neighbour and installs the lot into
// a match scene controller before its match starts:
// - the controller's camera seam: the match cameras' rig, which also plays
//   the overlay's screen wipe (`Overlay3D`) and switches the stadium's
//   camera stand roof;
// - the controller's stadium and sound seams: the 3D stadium and the match
//   audio (with the project's own stadium content when the scene has no
//   "PitchExtras");
// - the cameras read the scene's swipe input (`SwipeCameraInput`), and the
//   broadcast camera raises the stadium's intersection check each frame;
// - the swipe input meets the match cameras' interaction and pass cameras
//   (`GVX::InteractionCameraSeam`);
// - labels face the camera controller's current camera
//   (`CurrentMatchCamera`), and the wipe switches its 3D overlay camera;
// - the controller's model seam: the player and official models
//   (`MatchPlayerModels`), built on the project's own pitch player
//   template unless the host installed a template loader;
// - the controller's cut-scene seam: the cut-scene director
//   (`MatchSceneCutScenes`), playing the content's cut-scenes or the
//   project's own.
// Uninstall (or the destructor) puts every seam back to its headless
// default. Main thread only; one installed at a time.
#include "platform/scene/Handle.h"

#include <memory>

namespace ME {
class MatchSceneController;
}

class GameObject;
class MatchPlayerModels;
class MatchSceneCutScenes;
class Scene3DCameraRig;

class MatchScene3D {
public:
    static std::unique_ptr<MatchScene3D> Install(ME::MatchSceneController& scene);
    ~MatchScene3D();
    MatchScene3D(const MatchScene3D&) = delete;
    MatchScene3D& operator=(const MatchScene3D&) = delete;

    void Uninstall();
    const std::shared_ptr<Scene3DCameraRig>& cameraRig() const { return rig_; }
    const std::shared_ptr<MatchPlayerModels>& models() const { return models_; }
    const std::shared_ptr<MatchSceneCutScenes>& cutScenes() const { return cutScenes_; }

private:
    MatchScene3D() = default;

    Handle<ME::MatchSceneController> scene_;
    std::shared_ptr<Scene3DCameraRig> rig_;
    std::shared_ptr<MatchPlayerModels> models_;
    bool ownsTemplateLoader_ = false;
    // The project's own stadium, when the scene brought none.
    Handle<GameObject> stadiumMade_;
    std::shared_ptr<MatchSceneCutScenes> cutScenes_;
    // The cut-scene director, when the scene brought none.
    Handle<GameObject> directorMade_;
    bool installed_ = false;
};

/*
 * Draws the people of whichever menu cut-scene is live into one kept render scene. Frame looks for
 * the cut-scene object, takes its model roots, a figure clip and the director's time from it, sets
 * the camera, and has pose put the figures on their bones and into the scene. One static stage
 * serves all calls, so a returned picture points at state that the next call changes.
 */
#include "match/cutscenes/MenuCutSceneStage.h"

#include "match/cutscenes/DivisionCutScenes.h"
#include "match/cutscenes/MenuPlayerCutScenes.h"
#include "match/cutscenes/PlayerLevelUpScene.h"
#include "match/cutscenes/PosedFigure.h"
#include "match/models/SkinnedMesh.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace GVX {

namespace {

// The celebration track the level-up's timeline plays: the named one left
// unmuted; empty when none is.
std::string unmutedCelebration(const ::PlayableDirector* director) {
    if (!director || !director->playableAsset) return "";
    // Timeline order decides when several of the named tracks are unmuted: the first one found
    // wins.
    for (const auto& track : director->playableAsset->rootTracks)
        for (const std::string& name : LevelUpCelebration::Names())
            if (track->name == name && !track->muted) return name;
    return "";
}

// Without a director the clip is sampled at time zero.
float timeOf(const Handle<::PlayableDirector>& director) { return director ? director->time() : 0.0f; }

}  // namespace

MenuCutSceneStage::MenuCutSceneStage() {
    camera_.clearFlags = render::Camera::ClearFlags::Color;
    camera_.fieldOfView = FieldOfView;
    camera_.nearClipPlane = 0.3f;
    camera_.farClipPlane = 100.0f;
    scene_.Add(&camera_);
    scene_.ambientLight = {0.3f, 0.3f, 0.32f, 1.0f};
    // A key light from above the camera's right, a weaker one from its left.
    key_.rotation = Quaternion::Euler(30.0f, -25.0f, 0.0f);
    key_.intensity = 0.55f;
    fill_.rotation = Quaternion::Euler(15.0f, 40.0f, 0.0f);
    fill_.intensity = 0.2f;
    scene_.Add(&key_);
    scene_.Add(&fill_);
}

MenuCutSceneStage& MenuCutSceneStage::stage() {
    static MenuCutSceneStage kept;
    return kept;
}

// The spelling has to match the track's name exactly. Any other string, the empty one included,
// gives the jog.
art::FigureClip MenuCutSceneStage::CelebrationClip(const std::string& track) {
    return track == "DolpinDive" ? art::FigureClip::Dive : art::FigureClip::Jog;
}

void MenuCutSceneStage::pose(const std::vector<Transform*>& roots, art::FigureClip clip, float time) {
    // Sampled once for all the roots, so the people move in step.
    const art::FigurePose p = art::SampleClip(clip, time);
    for (Transform* root : roots) {
        if (!root || !root->gameObject()->activeInHierarchy()) continue;
        const std::vector<SkinnedMesh*> meshes = root->gameObject()->GetComponentsInChildren<SkinnedMesh>();
        // The project's own model plays the figure clip on its bones.
        PoseFigureBodies(meshes, p, true);
        // What is listed in shown_ is what the next Frame call takes out of the scene.
        ShowFigureMeshes(meshes, scene_, shown_);
    }
}

MenuCutSceneStage::Picture MenuCutSceneStage::Frame(int width, int height, const render::Camera& fallback) {
    MenuCutSceneStage& s = stage();
    // Done before the early returns, so that the figures of a cut-scene that has ended do not stay
    // in the scene.
    for (render::Renderer* r : s.shown_) s.scene_.Remove(r);
    s.shown_.clear();
    Picture picture;
    GameObject* canvas = GameObject::Find("OverlayCutsceneCanvas");
    if (!canvas || width <= 0 || height <= 0) return picture;
    Component* cutScene = nullptr;
    const std::vector<Transform*>* roots = nullptr;
    art::FigureClip clip = art::FigureClip::Idle;
    float time = 0.0f;
    if (auto* division = Object::FindObjectOfType<PostMatchCutscene>()) {
        cutScene = division;
        roots = &division->playerSceneModels;
        // Relegation keeps the idle clip set above; the other division scenes jog.
        if (!dynamic_cast<RelegationScene*>(division)) clip = art::FigureClip::Jog;
        time = timeOf(division->director);
    } else if (auto* levelUp = Object::FindObjectOfType<PlayerLevelUpScene>()) {
        cutScene = levelUp;
        roots = &levelUp->playerSceneModels;
        clip = CelebrationClip(unmutedCelebration(levelUp->director.get()));
        time = timeOf(levelUp->director);
    }
    if (!cutScene) return picture;
    picture.canvas = canvas->GetComponent<ui::Canvas>();
    // Without a backdrop image the colour of the previous call stays.
    Color room = s.camera_.backgroundColor;
    if (auto* backdrop = canvas->GetComponent<ui::Image>()) room = backdrop->color;
    // The backdrop is see-through but the clear must be opaque: an alpha of 0.4 becomes 1 here,
    // the colour itself unchanged.
    room.a = 1.0f;
    s.camera_.backgroundColor = room;
    if (Transform* shot = cutScene->transform()->Find(CameraObject)) {
        s.camera_.position = shot->position();
        s.camera_.rotation = shot->rotation();
        // Set on each call because the camera is kept: an earlier call through the fallback may
        // have left the host's angle in it.
        s.camera_.fieldOfView = FieldOfView;
    } else {
        s.camera_.position = fallback.position;
        s.camera_.rotation = fallback.rotation;
        s.camera_.fieldOfView = fallback.fieldOfView;
    }
    s.camera_.SetSurfaceSize(width, height);
    s.pose(*roots, clip, time);
    picture.scene = &s.scene_;
    return picture;
}

}  // namespace GVX

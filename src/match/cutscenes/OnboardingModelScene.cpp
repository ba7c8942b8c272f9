#include "match/cutscenes/OnboardingModelScene.h"

#include "app/assets/ResourceController.h"
#include "app/core/GVXController.h"
#include "app/events/OnboardingModelEvents.h"
#include "match/art/FigureClips.h"
#include "match/cutscenes/OnboardingPlayerModelController.h"
#include "match/cutscenes/PosedFigure.h"
#include "match/models/BuiltInPitchPlayer.h"
#include "match/models/PlayerModelSelector.h"
#include "match/models/SkinnedMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <cmath>

namespace GVX {

namespace {

constexpr const char* MODEL_ROOT = "PlayerPivot/PlayerCenter/PlayerModel";

// The scene's template loader while the scene lives, when the host had none.
class OnboardingModelParts : public Component {
public:
    bool installed = false;
    void Install() {
        if (PlayerModelSelector::prefabLoader) return;
        PlayerModelSelector::prefabLoader = BuiltInPitchPlayer::Loader();
        installed = true;
    }

protected:
    void OnDestroy() override {
        if (installed) PlayerModelSelector::prefabLoader = nullptr;
        installed = false;
    }
};

// A person of the scene at `x`, facing the camera, its model hidden and its
// light off.
void person(Transform* parent, const char* name, const char* light, float x) {
    GameObject* p = GameObject::Create(name, parent);
    p->transform()->SetLocalPosition({x, 0, 0});
    p->transform()->SetLocalRotation(Quaternion::AngleAxis(180.0f, Vector3::up()));
    BuiltInPitchPlayer::BuildInto(*p, MODEL_ROOT);
    p->transform()->Find(MODEL_ROOT)->gameObject()->SetActive(false);
    GameObject::Create(light, p->transform())->SetActive(false);
}

void build(Scene&) {
    GameObject* root = GameObject::Create(ResourceController::PlayerModelScene);
    root->AddComponent<OnboardingModelParts>()->Install();
    person(root->transform(), "CutscenePlayerModular", "Directional Light", 0.0f);
    person(root->transform(), "CaptainSelectionPlayerModelLeft", "SpotLight", -OnboardingModelScene::OptionX);
    person(root->transform(), "CaptainSelectionPlayerModelRight", "SpotLight", OnboardingModelScene::OptionX);
    // Made after its persons, which it finds as it is enabled.
    auto* controller = root->AddComponent<OnboardingPlayerModelController>();
    // The menus have no badge pictures (they draw badges as colour plates)
    // and the builder takes the badge from the user's club: no wait.
    controller->awaitBadge = [](std::function<void()> loaded) { loaded(); };
    controller->bus = GVXController::Instance ? &GVXController::Instance->Events : nullptr;
    if (controller->bus) controller->InitReferences();
}

}  // namespace

void OnboardingModelScene::Register() { SceneManager::RegisterScene(ResourceController::PlayerModelScene, build); }

OnboardingModelScene::OnboardingModelScene() {
    // The room clears the picture; the models are drawn into it.
    roomCamera_.clearFlags = render::Camera::ClearFlags::Color;
    roomCamera_.backgroundColor = Room;
    room_.Add(&roomCamera_);
    for (Side* side : {&sides_[0], &sides_[1], &club_}) {
        // Drawn over the room: only the depth is cleared.
        side->camera.clearFlags = render::Camera::ClearFlags::Depth;
        side->camera.fieldOfView = FieldOfView;
        side->camera.position = {0.0f, 0.95f, -6.0f};
        side->camera.nearClipPlane = 0.3f;
        side->camera.farClipPlane = 50.0f;
        side->scene.Add(&side->camera);
        side->scene.ambientLight = {0.25f, 0.25f, 0.27f, 1.0f};
        side->key.rotation = Quaternion::Euler(25.0f, 20.0f, 0.0f);
        side->key.intensity = 0.45f;
        // The spotlight shines down on the model from in front.
        side->spot.rotation = Quaternion::Euler(50.0f, 0.0f, 0.0f);
        side->spot.color = {1.0f, 0.95f, 0.8f, 1.0f};
        side->spot.intensity = 0.55f;
        side->spot.enabled = false;
        side->scene.Add(&side->key);
        side->scene.Add(&side->spot);
    }
    // The club model's own light is a white one from above his right.
    club_.spot.rotation = Quaternion::Euler(35.0f, -25.0f, 0.0f);
    club_.spot.color = {1.0f, 1.0f, 1.0f, 1.0f};
    club_.spot.intensity = 0.5f;
}

OnboardingModelScene& OnboardingModelScene::stage() {
    static OnboardingModelScene kept;
    return kept;
}

bool OnboardingModelScene::pose(GameObject* person, Side& side) {
    if (!person || !person->activeInHierarchy()) return false;
    Transform* model = person->transform()->Find(MODEL_ROOT);
    if (!model || !model->gameObject()->activeInHierarchy()) return false;
    for (const char* light : {"SpotLight", "Directional Light"})
        if (Transform* t = person->transform()->Find(light)) side.spot.enabled = t->gameObject()->activeSelf();
    const std::vector<SkinnedMesh*> meshes = model->gameObject()->GetComponentsInChildren<SkinnedMesh>();
    PoseFigureBodies(meshes, idle_, false);
    ShowFigureMeshes(meshes, side.scene, side.shown);
    return !side.shown.empty();
}

const std::vector<render::RenderScene*>& OnboardingModelScene::Frame(int width, int height, float dt, const Place& club) {
    OnboardingModelScene& s = stage();
    s.drawn_.clear();
    s.roomCamera_.SetSurfaceSize(width, height);
    s.drawn_.push_back(&s.room_);
    for (Side* side : {&s.sides_[0], &s.sides_[1], &s.club_}) {
        side->camera.SetSurfaceSize(width, height);
        for (render::Renderer* r : side->shown) side->scene.Remove(r);
        side->shown.clear();
        side->spot.enabled = false;
    }
    auto* controller = Object::FindObjectOfType<OnboardingPlayerModelController>();
    if (!controller || width <= 0 || height <= 0) return s.drawn_;
    s.phase_ += dt;
    s.idle_ = art::SampleClip(art::FigureClip::Idle, s.phase_);
    if (controller->currentScreenMode == PlayerModelSceneLoaded::ScreenModeModelType::ClubCreation) {
        if (club.height <= 0 || !s.pose(controller->clubCreationModel.get(), s.club_)) return s.drawn_;
        // The camera looks straight on from as far as makes the figure as
        // tall as the place, at the height and across that put him in it.
        const float slope = std::tan(FieldOfView * 0.5f * 3.14159265f / 180.0f);
        const float distance = FigureHeight * static_cast<float>(height) / (2.0f * slope * club.height);
        const float metresPerPixel = 2.0f * distance * slope / static_cast<float>(height);
        const float feet = club.y + club.height, middle = club.x + club.width * 0.5f;
        s.club_.camera.position = {-(middle - width * 0.5f) * metresPerPixel, (feet - height * 0.5f) * metresPerPixel,
                                   -distance};
        s.drawn_.push_back(&s.club_.scene);
        return s.drawn_;
    }
    if (s.pose(controller->captainSelectionPlayerModelLeft.get(), s.sides_[0])) s.drawn_.push_back(&s.sides_[0].scene);
    if (s.pose(controller->captainSelectionPlayerModelRight.get(), s.sides_[1])) s.drawn_.push_back(&s.sides_[1].scene);
    return s.drawn_;
}

}  // namespace GVX

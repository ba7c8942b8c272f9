#include "match/cutscenes/OnboardingModelScene.h"

#include "app/assets/ResourceController.h"
#include "app/core/GVXController.h"
#include "app/events/OnboardingModelEvents.h"
#include "match/art/FigureClips.h"
#include "match/art/FigureSkeleton.h"
#include "match/cutscenes/OnboardingPlayerModelController.h"
#include "match/models/BuiltInPitchPlayer.h"
#include "match/models/PlayerModelSelector.h"
#include "match/models/SkinnedMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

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
    for (Side& side : sides_) {
        // Drawn over the screen: only the depth is cleared.
        side.camera.clearFlags = render::Camera::ClearFlags::Depth;
        side.camera.fieldOfView = 30.0f;
        side.camera.position = {0.0f, 0.95f, -6.0f};
        side.camera.nearClipPlane = 0.3f;
        side.camera.farClipPlane = 50.0f;
        side.scene.Add(&side.camera);
        side.scene.ambientLight = {0.25f, 0.25f, 0.27f, 1.0f};
        side.key.rotation = Quaternion::Euler(25.0f, 20.0f, 0.0f);
        side.key.intensity = 0.45f;
        // The spotlight shines down on the model from in front.
        side.spot.rotation = Quaternion::Euler(50.0f, 0.0f, 0.0f);
        side.spot.color = {1.0f, 0.95f, 0.8f, 1.0f};
        side.spot.intensity = 0.55f;
        side.spot.enabled = false;
        side.scene.Add(&side.key);
        side.scene.Add(&side.spot);
    }
}

OnboardingModelScene& OnboardingModelScene::stage() {
    static OnboardingModelScene kept;
    return kept;
}

const std::vector<render::RenderScene*>& OnboardingModelScene::Frame(int width, int height, float dt) {
    OnboardingModelScene& s = stage();
    s.drawn_.clear();
    for (Side& side : s.sides_) {
        side.camera.SetSurfaceSize(width, height);
        for (render::Renderer* r : side.shown) side.scene.Remove(r);
        side.shown.clear();
        side.spot.enabled = false;
    }
    auto* controller = Object::FindObjectOfType<OnboardingPlayerModelController>();
    if (!controller || controller->currentScreenMode != PlayerModelSceneLoaded::ScreenModeModelType::CaptainSelection)
        return s.drawn_;
    s.phase_ += dt;
    const art::FigureSkeleton& skeleton = art::FigureSkeleton::Standard();
    const art::FigurePose idle = art::SampleClip(art::FigureClip::Idle, s.phase_);
    for (auto [option, side] : {std::pair{controller->captainSelectionPlayerModelLeft.get(), &s.sides_[0]},
                                std::pair{controller->captainSelectionPlayerModelRight.get(), &s.sides_[1]}}) {
        if (!option || !option->activeInHierarchy()) continue;
        Transform* model = option->transform()->Find(MODEL_ROOT);
        if (!model || !model->gameObject()->activeInHierarchy()) continue;
        if (Transform* light = option->transform()->Find("SpotLight")) side->spot.enabled = light->gameObject()->activeSelf();
        const std::vector<SkinnedMesh*> meshes = model->gameObject()->GetComponentsInChildren<SkinnedMesh>();
        for (SkinnedMesh* mesh : meshes)
            if (mesh->gameObject()->name == "Player_Body" && mesh->bones.size() == skeleton.names.size())
                for (std::size_t i = 0; i < mesh->bones.size() && i < idle.rotations.size(); ++i)
                    if (Transform* bone = mesh->bones[i]) bone->SetLocalRotation(idle.rotations[i]);
        for (SkinnedMesh* mesh : meshes) {
            render::SkinnedMeshRenderer& r = mesh->renderer();
            if (!r.enabled || !r.sharedMesh || r.sharedMesh->vertexCount() == 0) continue;
            mesh->SyncBones();
            // The builders colour hair and beard parts by "_Hair_Colour";
            // the kit shader paints the hair region by "_HairColour".
            if (mesh->gameObject()->name != "Player_Body")
                for (const render::MaterialPtr& m : r.sharedMaterials())
                    if (m && m->shader() == "Kit" && m->HasProperty("_Hair_Colour"))
                        m->SetColor("_HairColour", m->GetColor("_Hair_Colour"));
            side->scene.Add(&r);
            side->shown.push_back(&r);
        }
        if (!side->shown.empty()) s.drawn_.push_back(&side->scene);
    }
    return s.drawn_;
}

}  // namespace GVX

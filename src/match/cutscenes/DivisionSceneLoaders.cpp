/*
 * Prepares a division-change scene and starts its cut-scene. Each loader finds its scene objects,
 * requests the crests and then calls LoadCutScene, which does its work in a task posted to the
 * main thread. That task instantiates the prefab, wires the skip button and starts the
 * PostMatchCutscene; from there the cut-scene handles its own end. If the prefab or its component
 * is missing, GiveUp lets the flow continue instead.
 */
#include "match/cutscenes/DivisionSceneLoaders.h"

#include "app/account/GVXAccount.h"
#include "app/assets/AddressableDataLoader.h"
#include "app/assets/AddressablesController.h"
#include "app/core/Translation.h"
#include "app/launch/AudioController.h"
#include "match/cutscenes/CutSceneUtil.h"
#include "match/cutscenes/DivisionCutScenes.h"
#include "match/cutscenes/MenuCutSceneApp.h"
#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/Resources.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/TimelineJson.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cctype>
#include <exception>
#include <memory>
#include <optional>

namespace GVX {

namespace {

std::string UpperCased(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

GameObject* DivisionSceneLoader::FindInScene(const std::string& name) const {
    return CutSceneUtil::FindInOwnScene(*this, name);
}

// Has to run before CrestImage, which searches under the canvas found here. Both objects are
// optional: a missing one is logged and the cut-scene still loads.
void DivisionSceneLoader::FindReferences() {
    if (GameObject* skip = FindInScene("SkipButton")) {
        skipAnimationButton = skip->GetComponent<ui::Button>();
        skip->SetActive(false);
    } else {
        Debug::LogWarning("Division cut-scene: the scene has no \"SkipButton\"");
    }
    overlayCanvas = FindInScene("OverlayCutsceneCanvas");
    if (!overlayCanvas) Debug::LogWarning("Division cut-scene: the scene has no \"OverlayCutsceneCanvas\"");
}

ui::Image* DivisionSceneLoader::CrestImage(const std::string& name) const {
    // The whole scene is searched only when there is no canvas; a name missing under an existing
    // canvas gives null without a second search.
    GameObject* found = overlayCanvas ? CutSceneUtil::FindBelow(overlayCanvas->transform(), name) : FindInScene(name);
    return found ? found->GetComponent<ui::Image>() : nullptr;
}

std::optional<int> DivisionSceneLoader::DivisionID() {
    try {
        return GVXAccount().Division().DivisionID;
    } catch (const std::exception& e) {
        // The cut-scene plays without its crests.
        Debug::LogError(std::string("Division cut-scene: no division for the crests: ") + e.what());
        return std::nullopt;
    }
}

// With the account in division 4, a promotion requests crest 4 for the older image and 5 for the
// newer, a relegation 6 and 5. Without a division neither image is touched.
void DivisionSceneLoader::ShowCrests(ui::Image* older, ui::Image* newer, DivisionUpdate::PromotionType type) {
    const std::optional<int> division = DivisionID();
    if (!division) return;
    const auto [from, to] = PostMatchCutscene::DivisionCrests(type, *division);
    ShowCrest(older, from);
    ShowCrest(newer, to);
}

void DivisionSceneLoader::ShowCrest(ui::Image* image, int crest) {
    // Callers pass on the result of their lookup unchecked, so a null image is an expected input
    // here.
    if (!image) return;
    // The cut-scene plays whether or not the crest has arrived.
    if (AddressablesController::Instance)
        AddressablesController::Instance->LoadAddressableByType(AddressableDataLoader::AddressableSpriteType::DivisionPatterns,
                                                                crest, image);
}

void DivisionSceneLoader::LoadCutScene(const std::string& resource, const std::string& instanceName, bool activate,
                                       bool cheer) {
    // The loader can be destroyed before the posted task runs, so the task holds a handle and
    // checks it rather than using this.
    Handle<DivisionSceneLoader> self(this);
    // The resource arrives in a later frame, as an asynchronous load does.
    MainThreadQueue::Instance().Post([self, resource, instanceName, activate, cheer] {
        if (!self) return;
        GameObject* original = Resources::Load(resource);
        if (!original) {
            Debug::LogError("Division cut-scene: no resource " + resource);
            self->GiveUp();
            return;
        }
        GameObject* instance = Object::Instantiate(original, self->transform());
        // Activation comes before InitialiseScene, so a director that plays on activation may
        // already be running by then; InitialiseScene checks for that state.
        if (activate) instance->SetActive(true);
        auto* scene = instance->GetComponent<PostMatchCutscene>();
        if (!scene) {
            Debug::LogError("Division cut-scene: " + resource + " holds no cut-scene");
            // The instance is still a child of the loader here and has not been started, so it is
            // removed before giving up.
            Object::Destroy(instance);
            self->GiveUp();
            return;
        }
        instance->transform()->SetParent(nullptr);  // a root of the loader's scene, the active one
        instance->name = instanceName;
        self->cutscene_ = scene;
        // Wired before the start, because the button can be shown as soon as the timeline plays.
        // The listener holds a handle, since the button may outlive the cut-scene.
        if (ui::Button* skip = self->skipAnimationButton.get()) {
            Handle<PostMatchCutscene> target(scene);
            skip->onClick.AddListener([target] {
                if (target) target->SkipAmimation();
            });
        }
        scene->InitialiseScene();
        if (cheer && AudioController::Instance) {
            AudioController::Instance->PlaySFX(AudioController::SoundEffect::CROWD_CHEER);
            AudioController::Instance->PlaySFX(AudioController::SoundEffect::PACK_OPENING_WHOOSH);
        }
        // Hidden only on the path that started a cut-scene; the failure exits above go through
        // GiveUp, which shows the main screen.
        MenuCutSceneApp::Instance().SetMainScreenShown(false);
    });
}

// Takes the scene's name from the loader's own object, as there is no cut-scene to ask for it.
// CutSceneEnded is not called, because CutSceneStarted is only reached through InitialiseScene and
// both callers give up before that.
void DivisionSceneLoader::GiveUp() {
    MenuCutSceneApp& app = MenuCutSceneApp::Instance();
    Scene* scene = gameObject()->scene();
    const std::string name = scene ? scene->name() : std::string();
    app.UnloadScene(name, [&app] {
        app.SetMainScreenShown(true);
        app.CompleteFlowStep();
    });
}

void PromotionSceneLoader::LoadPromotionScenePrefab() {
    FindReferences();
    oldDivision = CrestImage("OldDivision");
    newDivision = CrestImage("NewDivision");
    ShowCrests(oldDivision.get(), newDivision.get(), DivisionUpdate::PromotionType::Promotion);
    // The instance is not activated explicitly here, unlike in the other two loaders, and the
    // cheer is on.
    LoadCutScene(Resource, "PromotedScenePrefab", false, true);
}

void RelegationSceneLoader::LoadRelegatedScenePrefab() {
    FindReferences();
    oldDivision = CrestImage("OldDivision");
    newDivision = CrestImage("NewDivision");
    ShowCrests(oldDivision.get(), newDivision.get(), DivisionUpdate::PromotionType::Relegation);
    // The one loader that passes no cheer.
    LoadCutScene(Resource, "RelegationScenePrefab", true, false);
}

// Unlike the other loaders, it looks for the crests under the normal panel and not under the
// overlay canvas. Without that panel both images stay null and ShowCrest ignores them.
void ChampionshipSceneLoader::LoadChampionshipScenePrefab() {
    FindReferences();
    normalPanel = FindInScene("UIPanel");
    div1Panel = FindInScene("Div1UIPanel");
    if (normalPanel) normalPanel->SetActive(true);
    if (div1Panel) div1Panel->SetActive(false);
    GameObject* older = normalPanel ? CutSceneUtil::FindBelow(normalPanel->transform(), "OldDivision") : nullptr;
    GameObject* newer = normalPanel ? CutSceneUtil::FindBelow(normalPanel->transform(), "NewDivision") : nullptr;
    oldDiv = older ? older->GetComponent<ui::Image>() : nullptr;
    newDiv = newer ? newer->GetComponent<ui::Image>() : nullptr;
    ShowCrests(oldDiv.get(), newDiv.get(), DivisionUpdate::PromotionType::Champions);
    // Hidden after its crest was requested, so only the new division's image is left to show on
    // this panel.
    if (older) older->SetActive(false);
    LoadCutScene(Resource, "ChampionshipScenePrefab", true, true);
}

// Call it after LoadChampionshipScenePrefab, which turns the normal panel on and this one off and
// would undo the switch. It looks up any panel whose handle is empty, so it does not depend on the
// handles set there.
void ChampionshipSceneLoader::SetupDiv1Champions() {
    if (!div1Panel) div1Panel = FindInScene("Div1UIPanel");
    if (!normalPanel) normalPanel = FindInScene("UIPanel");
    if (normalPanel) normalPanel->SetActive(false);
    if (!div1Panel) {
        Debug::LogWarning("Division cut-scene: the scene has no \"Div1UIPanel\"");
        return;
    }
    div1Panel->SetActive(true);
    // With the account in division 9 the badge gets crest 10, the same one DivisionCrests gives as
    // the new crest for champions.
    if (GameObject* badge = CutSceneUtil::FindBelow(div1Panel->transform(), "DivisionBadge"))
        if (const std::optional<int> division = DivisionID()) ShowCrest(badge->GetComponent<ui::Image>(), *division + 1);
    if (GameObject* text = CutSceneUtil::FindBelow(div1Panel->transform(), "ChampionsText"))
        if (auto* label = text->GetComponent<ui::Text>())
            label->text = UpperCased(Translation::GetText("tzl-champions-congratulations"));
}

void RegisterDivisionCutSceneTypes() {
    ComponentTypes::RegisterOnce<PromotedScene>("GVX.PromotedScene");
    ComponentTypes::RegisterOnce<RelegationScene>("GVX.RelegationScene");
    ComponentTypes::RegisterOnce<ChampionshipScene>("GVX.ChampionshipScene");
    TimelineJson::RegisterTypes();
}

}  // namespace GVX

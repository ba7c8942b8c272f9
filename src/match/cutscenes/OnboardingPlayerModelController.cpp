/*
 * Dresses the onboarding's three persons as events arrive on the bus. The screen event shows the
 * persons of that screen and starts their builds, which may finish later, once the badge has
 * loaded. A kit and badge event goes to the model built last or, while there is none, waits in a
 * queue that Built empties. The bus has to be set and the persons made before InitReferences runs.
 */
#include "match/cutscenes/OnboardingPlayerModelController.h"

#include "app/assets/AddressablesController.h"
#include "app/core/GVXController.h"
#include "app/data/StaticData.h"
#include "app/events/EventManager.h"
#include "app/players/CaptainOptions.h"
#include "match/models/CreateCutSceneModel.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

namespace GVX {

namespace {

constexpr const char* MODEL_PATH = "PlayerPivot/PlayerCenter/PlayerModel";
constexpr std::int32_t ONBOARDING_BADGE = 3;

// The model used when no buildModel hook is set: a home player of side 0 with shirt number 9. It
// keeps its builder so that later kit and badge changes reach the same figure.
class BuilderModel : public OnboardingModel {
public:
    BuilderModel(const PlayerData& record, Transform* model)
        : builder_(record, model, 0, CreateCutSceneModel::PitchPlayerType::HOME_PLAYER, 9) {}
    void UpdateKitAndBadge(std::int32_t badgeID, std::int32_t kitID) override { builder_.UpdateKitAndBadge(badgeID, kitID); }

private:
    CreateCutSceneModel builder_;
};

void SetChildActive(GameObject* parent, const char* child, bool active) {
    if (!parent) return;
    if (Transform* t = parent->transform()->Find(child)) t->gameObject()->SetActive(active);
}

}  // namespace

// Persons are looked up by name under this object, and one not found stays null, which the
// handlers tolerate. Without a bus the persons are still found but no event is heard.
void OnboardingPlayerModelController::InitReferences() {
    auto child = [this](const char* name) -> GameObject* {
        Transform* t = transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    clubCreationModel = child("CutscenePlayerModular");
    captainSelectionPlayerModelLeft = child("CaptainSelectionPlayerModelLeft");
    captainSelectionPlayerModelRight = child("CaptainSelectionPlayerModelRight");
    if (!bus) return;
    bus->AddListener(this, &OnboardingPlayerModelController::CreateModelsBasedOnScreenType);
    bus->AddListener(this, &OnboardingPlayerModelController::UpdatePlayerModel);
    bus->AddListener(this, &OnboardingPlayerModelController::PlayerSelected);
}

// Mirrors the listeners added in InitReferences; one left behind would have the bus call a
// destroyed object.
void OnboardingPlayerModelController::OnDestroy() {
    if (!bus) return;
    bus->RemoveListener(this, &OnboardingPlayerModelController::CreateModelsBasedOnScreenType);
    bus->RemoveListener(this, &OnboardingPlayerModelController::UpdatePlayerModel);
    bus->RemoveListener(this, &OnboardingPlayerModelController::PlayerSelected);
}

void OnboardingPlayerModelController::CreateModelsBasedOnScreenType(const PlayerModelSceneLoaded& e) {
    // Dropped first, so that a kit change arriving before the new build is queued instead of going
    // to the previous screen's model.
    modelEditor.reset();
    currentScreenMode = e.screenModeModelType;
    const bool club = currentScreenMode == ScreenModeModelType::ClubCreation;
    if (clubCreationModel) clubCreationModel->SetActive(club);
    if (captainSelectionPlayerModelLeft) captainSelectionPlayerModelLeft->SetActive(!club);
    if (captainSelectionPlayerModelRight) captainSelectionPlayerModelRight->SetActive(!club);
    if (club) {
        const std::int32_t captain = GVXController::Instance ? GVXController::Instance->captainTempID : 0;
        for (const auto& [key, record] : StaticData::PlayerDataDict) {
            // Matched on the record's own id, not the dictionary's key. Without a controller the
            // id looked for is 0.
            if (record.PlayerDataID != captain) continue;
            SetupPlayerModel(clubCreationModel.get(), record);
            SetChildActive(clubCreationModel.get(), "Directional Light", true);
            return;
        }
        Debug::LogWarning("Onboarding: no static player record for the captain " + std::to_string(captain));
        return;
    }
    // The two captain options, each on its side of the screen.
    for (auto [model, id] : {std::pair{captainSelectionPlayerModelLeft.get(), CaptainOptions::Left},
                             std::pair{captainSelectionPlayerModelRight.get(), CaptainOptions::Right}}) {
        const PlayerData* found = nullptr;
        for (const auto& [key, record] : StaticData::PlayerDataDict)
            if (record.PlayerDataID == id) {
                found = &record;
                break;
            }
        if (!found) {
            Debug::LogWarning("Onboarding: no static player record for the captain option " + std::to_string(id));
            // Only this side is skipped; the other option is still built.
            continue;
        }
        SetupPlayerModel(model, *found);
    }
}

void OnboardingPlayerModelController::SetupPlayerModel(GameObject* parent, const PlayerData& playerData) {
    if (!parent) return;
    // The build may run long after this call, so it holds handles, which tell whether the person
    // or the controller is gone, and its own copy of the record.
    Handle<GameObject> target(parent);
    Handle<OnboardingPlayerModelController> self(this);
    auto build = [self, target, playerData] {
        OnboardingPlayerModelController* me = self.get();
        GameObject* p = target.get();
        if (!me || !p) return;
        Transform* model = p->transform()->Find(MODEL_PATH);
        if (!model) {
            Debug::LogError("Onboarding: " + p->name + " has no " + MODEL_PATH);
            return;
        }
        // The model may have been hidden until now; it is shown just before it is dressed.
        model->gameObject()->SetActive(true);
        me->Built(me->buildModel ? me->buildModel(model, playerData) : std::make_shared<BuilderModel>(playerData, model));
    };
    // Three ways to the build: the hook decides when, else the badge's loading does, else it runs
    // at once.
    if (awaitBadge) {
        awaitBadge(build);
    } else if (AddressablesController* addressables = AddressablesController::Instance.get()) {
        addressables->GetUsersSavedBadgeAsTexture(ONBOARDING_BADGE, [build](render::TexturePtr texture) {
            // The texture serves only as the signal that the badge is there. When it comes back
            // null nothing is built, and the model stays as it was.
            if (texture) build();
        });
    } else {
        build();
    }
}

void OnboardingPlayerModelController::Built(std::shared_ptr<OnboardingModel> model) {
    // Both captain options end here, so the editor is the one whose build finished last.
    modelEditor = std::move(model);
    // Zero stands for nothing queued, and both ids are needed: badge 7 with kit 4 is applied once
    // and cleared, while badge 7 with kit 0 stays queued.
    if (modelEditor && queuedKitID != 0 && queuedBadgeID != 0) {
        modelEditor->UpdateKitAndBadge(queuedBadgeID, queuedKitID);
        queuedKitID = queuedBadgeID = 0;
    }
}

void OnboardingPlayerModelController::UpdatePlayerModel(const UpdateModelAppearance& e) {
    if (modelEditor) {
        modelEditor->UpdateKitAndBadge(e.badgeID, e.kitID);
        return;
    }
    // Only the latest pair is kept: kit 4 and then kit 5 before the build leaves just kit 5 to
    // apply.
    queuedBadgeID = e.badgeID;
    queuedKitID = e.kitID;
}

void OnboardingPlayerModelController::PlayerSelected(const CaptainPlayerSelected& e) {
    // Any position but Right lights the left option, so the two spotlights are switched opposite
    // ways.
    const bool right = e.position == CaptainPosition::Right;
    SetChildActive(captainSelectionPlayerModelRight.get(), "SpotLight", right);
    SetChildActive(captainSelectionPlayerModelLeft.get(), "SpotLight", !right);
}

}  // namespace GVX

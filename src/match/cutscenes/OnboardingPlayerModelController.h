#pragma once
// The player-model scene of onboarding: on the club creation screen one
// footballer (the captain picked earlier) in the kit and badge being
// chosen; on the captain selection screen the two captain options
// (`CaptainOptions`, left and right) with a spotlight on the one picked. It hears three app events: the screen showing, a kit
// and badge choice (queued while no model exists yet) and the captain
// picked. Each model is built once the user's badge (3) has loaded.
#include "app/players/PlayerData.h"
#include "app/events/OnboardingModelEvents.h"
#include "app/events/CaptainPlayerSelected.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>

class GameObject;
class Transform;

namespace GVX {

class EventManager;

// A built model whose kit and badge can change (the cut-scene builder's).
class OnboardingModel {
public:
    virtual ~OnboardingModel() = default;
    virtual void UpdateKitAndBadge(std::int32_t badgeID, std::int32_t kitID) = 0;
};

class OnboardingPlayerModelController : public Component {
public:
    using ScreenModeModelType = PlayerModelSceneLoaded::ScreenModeModelType;
    using CaptainPosition = CaptainPlayerSelected::CaptainPosition;

    Handle<GameObject> clubCreationModel, captainSelectionPlayerModelLeft, captainSelectionPlayerModelRight;
    ScreenModeModelType currentScreenMode = ScreenModeModelType::CaptainSelection;
    std::shared_ptr<OnboardingModel> modelEditor;
    std::int32_t queuedKitID = 0, queuedBadgeID = 0;

    // The app's event bus the controller subscribes to when enabled.
    EventManager* bus = nullptr;
    // Waits for the user's badge; calls `loaded` when it is there (never
    // when it fails). Default: the addressables controller's, or at once
    // when there is none.
    std::function<void(std::function<void()> loaded)> awaitBadge;
    // Builds the model at `model` for the record (home side, HOME_PLAYER,
    // number 9). Default: the cut-scene model builder.
    std::function<std::shared_ptr<OnboardingModel>(Transform* model, const PlayerData& record)> buildModel;

    void InitReferences();
    void CreateModelsBasedOnScreenType(const PlayerModelSceneLoaded& e);
    void SetupPlayerModel(GameObject* parent, const PlayerData& playerData);
    void UpdatePlayerModel(const UpdateModelAppearance& e);
    void PlayerSelected(const CaptainPlayerSelected& e);

protected:
    void OnEnable() override { InitReferences(); }
    // The bus outlives the scene: a destroyed controller stops listening.
    void OnDestroy() override;

private:
    void Built(std::shared_ptr<OnboardingModel> model);
};

}  // namespace GVX

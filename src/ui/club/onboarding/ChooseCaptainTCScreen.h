#pragma once
// The captain choice of a new user's onboarding: the two candidates' records
// fetched from the backend and shown as elite large cards with their names
// (and, once they are there, as 3D models in the player-model scene, which
// hears which side is picked), a choice between them, a reminder
// notification naming both, and on continue the choice kept for the club
// creation request, then the club creation screen (or first the tutorial
// match, when the remote configuration asks for it).
#include "app/events/CaptainPlayerSelected.h"
#include "app/players/CaptainOptions.h"
#include "app/players/PlayerData.h"
#include "ui/club/onboarding/ModelStageBackdrop.h"
#include "ui/shell/BaseScreenUI.h"

#include <any>
#include <vector>

class Scene;
enum class LoadSceneMode;

namespace ui {
class Button;
}

namespace GVX {

class PlayerCardView;

class ChooseCaptainTCScreen : public BaseScreenUI {
public:
    using CaptainPosition = CaptainPlayerSelected::CaptainPosition;
    static constexpr std::int32_t LeftCaptainID = CaptainOptions::Left;
    static constexpr std::int32_t RightCaptainID = CaptainOptions::Right;
    static constexpr int ReminderType = 401;
    static constexpr int ReminderSeconds = 64800;

    Handle<PlayerCardView> leftCaptainObj, rightCaptainObj;
    Handle<GameObject> leftCardContainer, rightCardContainer, leftSelector, rightSelector;
    Handle<ui::Button> chooseLeftBtn, chooseRightBtn, continueBtn;
    std::int32_t SelectedCaptainID = -1;
    std::vector<PlayerData> captainPlayerData;
    bool serverCallComplete = false;

    void InitReferences();
    void PopulatePlayerData();
    void PlayerDataCallback(const std::any& records);
    void PlayAnimAfterServerCall();
    void OnSelectCaptain(std::int32_t captainID);
    void ContinueToTutorial();
    // A scene has loaded: the player-model scene hears that it shows the
    // captain selection, and the screen stops listening.
    void LoadPlayerModels(Scene& scene, LoadSceneMode mode);

protected:
    void Start() override { InitReferences(); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int sceneListener_ = -1;
    ModelStageBackdrop backdrop_;
};

}  // namespace GVX

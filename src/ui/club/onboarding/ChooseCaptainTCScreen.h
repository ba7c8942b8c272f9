#pragma once
// The captain choice of a new user's onboarding: the two candidates' records
// fetched from the backend and shown as elite large cards with their names,
// a choice between them, a reminder notification naming both, and on
// continue the choice kept for the club creation request, then the club
// creation screen (or first the tutorial match, when the remote
// configuration asks for it).
#include "app/players/PlayerData.h"
#include "ui/shell/BaseScreenUI.h"

#include <any>
#include <vector>

namespace ui {
class Button;
}

namespace GVX {

class PlayerCardView;

class ChooseCaptainTCScreen : public BaseScreenUI {
public:
    enum class CaptainPosition : std::int32_t { Left = 0, Right = 1 };
    static constexpr std::int32_t LeftCaptainID = 43493;
    static constexpr std::int32_t RightCaptainID = 36211;
    static constexpr int ReminderType = 401;
    static constexpr int ReminderSeconds = 64800;

    Handle<PlayerCardView> leftCaptainObj, rightCaptainObj;
    Handle<GameObject> leftCardContainer, rightCardContainer, leftSelector, rightSelector;
    Handle<ui::Button> chooseLeftBtn, chooseRightBtn, continueBtn;
    std::int32_t SelectedCaptainID = -1;
    std::vector<PlayerData> captainPlayerData;
    bool serverCallComplete = false;
    // The side last lit, for the onboarding models.
    std::vector<CaptainPosition> selections;

    void InitReferences();
    void PopulatePlayerData();
    void PlayerDataCallback(const std::any& records);
    void PlayAnimAfterServerCall();
    void OnSelectCaptain(std::int32_t captainID);
    void ContinueToTutorial();

protected:
    void Start() override { InitReferences(); }
    void Update() override;
};

}  // namespace GVX

#pragma once
// The three dialogs of the tactics screen: the formation choice (written into
// the account's tactics on confirmation), the list of why a line-up is
// invalid, and the save of the tactics through the backend.
#include "platform/scene/Handle.h"
#include "ui/club/tactics/TacticsValidation.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

#include <vector>

namespace GVX {

class SaveTactics;

class TacticsFormationModalOpts : public BaseModalEvent {
public:
    enum class InitialSetup : std::int32_t { None = 0, SelectingFormation = 1, SelectingPlayStyle = 2, ConfirmingChanges = 3 };
    InitialSetup initialSetupStage = InitialSetup::None;
    explicit TacticsFormationModalOpts(InitialSetup stage = InitialSetup::None)
        : BaseModalEvent(UIConstants::Modal::TacticsFormation), initialSetupStage(stage) {}
};

class TacticsFormationModal : public BaseModalUI {
public:
    static constexpr int kFormations = 8;
    Handle<GameObject> tacticsContainer, currentFormation;
    Handle<ui::Button> confirmButton;
    std::uint8_t formationIDSelected = 0;

    void InitModal(const EventBase* record) override;
    void InitReferences();
    void InitFormationPanel();
    void ChangeFormation(std::uint8_t id, GameObject* box);
    void ConfirmSelection();

private:
    static bool newUser();
};

class TacticsValidationModal : public BaseModalUI {
public:
    Handle<ui::Text> emptySlotText;
    Handle<GameObject> playerList, playerContainer, playerRow;
    std::vector<GameObject*> playerCardInstances;
    std::vector<InvalidLineupSlot> invalidLineupSlots;

    void PopulateDivisionInvalidations();

protected:
    void Start() override;
    void OnDestroy() override;
};

class SaveTacticsModal : public BaseModalUI {
public:
    void SaveTactics();
    void SavedTacticsConfirmed(const ::GVX::SaveTactics&);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
};

}  // namespace GVX

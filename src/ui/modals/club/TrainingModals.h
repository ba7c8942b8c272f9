#pragma once
// The training dialogs of the club map: the choice of a short or a long
// drill for a player picked for an empty training slot (started on the
// backend), and the confirmation of a training facility upgrade's
// completion. Neither shows or checks a price.
#include "app/data/TrainingDataRecords.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

#include <optional>

namespace GVX {

class TrainingDrillsSelectionModalOpts : public BaseModalEvent {
public:
    std::int32_t playerID = -1, slotID = -1;
    TrainingDrillsSelectionModalOpts(std::int32_t player, std::int32_t slot)
        : BaseModalEvent(UIConstants::Modal::TrainingDrillsSelection), playerID(player), slotID(slot) {}
};

class TrainingDrillsSelectionModal : public BaseModalUI {
public:
    std::int32_t playerID = -1, slotID = -1;
    Handle<GameObject> drillContainer, playerCardContainer;
    std::optional<TrainingDrillsJSONobj> shortDrill, longDrill;
    std::int32_t trainingDrillPosition = 0;

    void InitModal(const EventBase* record) override;
    void StartDrill(std::int32_t drill);
    // The drill group of a position mask: 0 keeper, 1 defender, 2 midfielder, 3 forward.
    static std::int32_t GetTrainingDrillPositionBasedOnPlayerPosition(std::int32_t mask);

protected:
    void Awake() override;

private:
    void setDrillData();
};

class TrainingUpgradeModal : public BaseModalUI {
public:
    void CompleteTrainingUpgrade();

protected:
    void Awake() override;
};

}  // namespace GVX

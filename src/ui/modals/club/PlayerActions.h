#pragma once
// The small popup of actions on a line-up entry (swap, consumable) and the
// option records of the further player dialogs the modal stack knows: the
// consumables, the wildcard warning and confirmation, and the move to the
// match-day squad.
#include "app/players/Player.h"
#include "platform/scene/GameObject.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/GenericModalOpts.h"

#include <functional>

namespace GVX {

class TacticPlayerClicked;

class PlayerActionModal : public Component {
public:
    std::int32_t playerID = -1, position = 0, lineupIndex = 0;
    std::function<void()> closeAction;

    void InitActionsParams(const TacticPlayerClicked& e, std::function<void()> close);
    void SetupAllowedActionsAndUI();

protected:
    void Awake() override;
};

class ApplyConsumableModalOpts : public BaseModalEvent {
public:
    std::int32_t PlayerIDClicked = -1;
    explicit ApplyConsumableModalOpts(std::int32_t player = -1)
        : BaseModalEvent(UIConstants::Modal::ApplyConsumable), PlayerIDClicked(player) {}
};

class PlayerConsumableOpts : public BaseModalEvent {
public:
    std::int32_t PlayerID = -1, TabArea = 0;
    std::function<void(std::int32_t)> AppliedConsumable;
    PlayerConsumableOpts(std::int32_t player, std::int32_t tab, std::function<void(std::int32_t)> applied)
        : BaseModalEvent(UIConstants::Modal::PlayerConsumable), PlayerID(player), TabArea(tab) {
        if (applied) AppliedConsumable = std::move(applied);
    }
};

class WildCardWarningModalOpts : public GenericModalOpts {
public:
    std::function<void()> runTrainingConfrimed;
    bool MaxedOut = false;
    WildCardWarningModalOpts(std::function<void()> runTraining, bool maxed);
    void InitModalData() const override;
};

class ApplyWildCardsConfirmationModalOpts : public GenericModalOpts {
public:
    Player playerToApplyTo;
    explicit ApplyWildCardsConfirmationModalOpts(Player player) : playerToApplyTo(std::move(player)) {}
    void InitModalData() const override;
};

class MovePlayerToMatchdaySquadOpts : public GenericModalOpts {
public:
    Player playerToAdd;
    explicit MovePlayerToMatchdaySquadOpts(Player player);
    void InitModalData() const override;
};

}  // namespace GVX

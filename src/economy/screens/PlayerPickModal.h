#pragma once
// The player pick modal: one large card for each offered player of an
// end-of-season pick, each slot's button choosing that player; the choice
// is the backend's (it checks the player is offered and gives him), and the
// modal closes once the backend has answered.
#include "app/records/EndOfSeasonData.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

namespace GVX {

class PlayerPickModalOpts : public BaseModalEvent {
public:
    PlayerPicks playerPick;
    explicit PlayerPickModalOpts(PlayerPicks picks)
        : BaseModalEvent(UIConstants::Modal::PlayerPick), playerPick(std::move(picks)) {}
};

class PlayerPickModal : public BaseModalUI {
public:
    Handle<GameObject> cardPickParent;
    Handle<ui::Text> pickPlayerText;
    PlayerPicks playerPicks;

    void InitModal(const EventBase* record) override;
    void Pick(std::int32_t playerID);

protected:
    void Awake() override;
};

}  // namespace GVX

#pragma once
// The player exchange: one slot per card the exchange takes (six cards of
// one colour for the next colour up), filled by the pick dialog or by
// auto-pick, with the chosen cards' average rating and the reward card's
// colour. Submit sends the exchange; the backend alone decides whether the
// cards are owned, of the colour and whether the squad left is big enough,
// and answers with the new card. After an exchange the slots are empty and
// every card drawn in them is gone; a redraw replaces the slot cards whole,
// so cards never pile up.
#include "app/events/AppEvents.h"
#include "app/records/PlayerExchangeData.h"
#include "ui/shell/BaseScreenUI.h"

#include <any>
#include <map>
#include <vector>

namespace GVX {

class PlayerExchangeScreen : public BaseScreenUI {
public:
    PlayerExchangeRequirementsInfo requirementsInfo;
    std::map<std::int32_t, std::int32_t> playersInSlots;  // slot to owned card id, -1 empty
    std::int32_t currentAveragePlayerRating = 0;
    bool submitting = false;
    // The received card of the last exchange (-1: none yet).
    std::int32_t receivedPlayerID = -1;
    // The slot the pick dialog was last opened for.
    std::int32_t pickSlot = -1;

    void InitScreen();
    void InitPlayerSlotDictionary();
    void UpdateAverageRating();
    void RefreshPlayerCards();
    void AutopickForGeneralExchange();
    void OnSubmit();
    void OnExchangedCallback(const std::any& received);
    void OnReload();
    void OnPlayerCardTypeSet(const OnPlayerExchangeTypeSelected& e);
    void PickPlayer(const PlayerExchangePickPlayerEvent& e);
    void RemovePlayerFromSelection(const RemovePlayerFromPlayerExchangeEvent& e);
    void DisplayAutoPick(const OnPlayerExchangeAutoPick& e);
    GameObject* SlotObject(int slot) const;
    int FilledSlots() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::int32_t> chosen() const;
    bool listening_ = false, shownListening_ = false;
};

}  // namespace GVX

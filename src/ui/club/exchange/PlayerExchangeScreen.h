#pragma once
// The player exchange: one slot per card the exchange takes (six cards of
// one colour for the next colour up, or the cards a challenge asks for),
// filled by the pick dialog or by auto-pick (standard exchanges only), with
// the chosen cards' average rating and the reward card: the next colour's,
// or a challenge's footballer on a captain card beside one row per
// requirement of the challenge, ticked while the chosen cards meet it.
// Submit sends the exchange; the backend alone decides whether the cards
// are owned, meet the exchange and leave a big enough squad, and answers
// with the new card. After an exchange the slots are empty and
// every card drawn in them is gone; a redraw replaces the slot cards whole,
// so cards never pile up.
#include "app/backend/ServerCallBase.h"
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
    // Whether the squad can give up the cards asked for, by the backend's
    // rule (the squad left, counted once per footballer, at least 16) and,
    // for a standard exchange, more than five cards of the colour: the
    // submit button shows, the slots take taps and the rating line is
    // white only then.
    bool VerifyUserCanUpcycle();
    bool canUpcycle = false;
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
    // A refused or failed exchange of this screen's: it may be sent again.
    void OnExchangeFailed(const ServerCallError& e);
    GameObject* SlotObject(int slot) const;
    // Opens the pick dialog for a slot (playerID -1: the slot is empty).
    void OpenPickDialog(int slot, std::int32_t playerID);
    int FilledSlots() const;
    bool IsChallenge() const { return requirementsInfo.challengeType == PlayerExchangeChallengeType::Specific; }

    // The challenge's requirement rows ("Criteria0" on, copied as needed):
    // the minimum rating, each nationality count, each position count.
    void DrawAdditionalRequirementsPanel();
    void ClearPanel();
    // Ticks the rows whose requirement the filled slots meet.
    void CheckAdditionalCriteria();
    void ClearCriteriaTicks();
    // The challenge footballer's card on the reward card; gone for a standard exchange.
    void DrawPlayerCard();
    void DeletePlayerCards();
    // Row i of the requirement rows, made from "Criteria0" when missing.
    GameObject* CriteriaRow(int i);
    int criteriaIndex = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::int32_t> chosen() const;
    GameObject* NextCriteriaRow();
    void Tick(bool met);
    bool listening_ = false, shownListening_ = false;
    std::weak_ptr<ServerCallBase> pending_;
};

}  // namespace GVX

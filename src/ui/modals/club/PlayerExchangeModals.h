/*
 * Declares two dialogs of the player exchange, each paired with an event record that carries its
 * input. The record's constructor hands the base class the modal's identifier and stores the data,
 * and the dialog takes it in through InitModal as an EventBase. The criteria dialog keeps its
 * filter choices as public fields, with one setter for each kind of event, while the reward dialog
 * needs little more than a player id.
 */
#pragma once
// The player exchange's two further dialogs: the auto-pick criteria (card
// rarity, nationality, rating range, positions) that pick up to six of the
// user's lowest rated matching cards for the exchange, and the reveal of the
// card an accepted exchange gave.
#include "app/events/AppEvents.h"
#include "app/records/PlayerExchangeData.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

#include <vector>

namespace GVX {

class PlayerExchangeAutoPickCriteriaModalOpts : public BaseModalEvent {
public:
    std::vector<Player> SquadPlayers;
    ::GVX::AdvancedSearchCritera AdvancedSearchCritera;
    PlayerExchangeRequirementsInfo requirements;
    // The member AdvancedSearchCritera hides the type of the same name inside this class, so the
    // parameter has to spell the type with ::GVX::. All three arguments are taken by value and
    // moved in.
    PlayerExchangeAutoPickCriteriaModalOpts(std::vector<Player> squad, ::GVX::AdvancedSearchCritera criteria,
                                            PlayerExchangeRequirementsInfo info)
        : BaseModalEvent(UIConstants::Modal::PlayerExchangeAutoPickCriteria), SquadPlayers(std::move(squad)),
          AdvancedSearchCritera(std::move(criteria)), requirements(std::move(info)) {}
};

class PlayerExchangeAutoPickCriteriaModal : public BaseModalUI {
public:
    static constexpr std::size_t kMostPicked = 6;
    std::int32_t countryID = 0;
    std::vector<std::int32_t> positionIds;
    bool allPositionsSelected = false;
    // The range starts at 50 to 99 until a slider event or a reset changes it.
    float lowerPlayerRating = 50, upperPlayerRating = 99;
    std::vector<CardConstants::PlayerCardType> cardTypes;
    PlayerExchangeRequirementsInfo requirements;

    void InitModal(const EventBase* record) override;
    void SetSliderCritera(const RatingSliderCriteraSet& e);
    void SetPositionCritera(const SearchPositionCriteraSet& e);
    void SetCountryCritera(const SearchCountryCriteraSet& e);
    void OnCardFilterSelect(CardConstants::PlayerCardType type, bool refit);
    void OnCardFilterDeselected(CardConstants::PlayerCardType type, bool refit);
    void ResetCriteria();
    void AutoPick();
    // Const and fed by its argument: it returns a new list and leaves both the criteria and the
    // given players as they were.
    std::vector<Player> SearchByCriteria(const std::vector<Player>& players) const;
    bool AnyCriteraEntered() const;
    void CloseModalSafely() override;

protected:
    void OnEnable() override;
    // Unsubscribes on destruction, so the event bus keeps no handler that points at a dead dialog.
    void OnDestroy() override { listen(false); }

private:
    void listen(bool add);
    void refit();
    void showRating();
    void updateButtons();
    void bindRarity(CardConstants::PlayerCardType type, bool select);
    bool listening_ = false;
};

class PlayerExchangeRewardInfo {
public:
    // The -1 never survives construction, as the one constructor that takes an id overwrites it.
    std::int32_t RewardPlayerID = -1;
    explicit PlayerExchangeRewardInfo(std::int32_t id) : RewardPlayerID(id) {}
};

class RewardedPlayerModalEvent : public BaseModalEvent {
public:
    PlayerExchangeRewardInfo RewardInfo;
    explicit RewardedPlayerModalEvent(PlayerExchangeRewardInfo info)
        : BaseModalEvent(UIConstants::Modal::PlayerExchangeReward), RewardInfo(info) {}
};

class PlayerExchangeRewardModal : public BaseModalUI {
public:
    // Holds -1 until a reward id is set.
    std::int32_t rewardPlayerID = -1;
    // The reveal's clips in the order they were queued.
    std::vector<std::string> queuedClips;

    void InitModal(const EventBase* record) override;
    void OnCollect();

protected:
    void Awake() override;
};

}  // namespace GVX

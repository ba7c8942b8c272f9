#pragma once
// The pick of one owned player for a player-exchange slot or a training
// slot: the candidates by rating (fewer games first on a tie), narrowed by a
// specific challenge's nationalities and positions, 15 to a page; the pick
// goes out as an app event and the modal closes.
#include "app/records/PlayerExchangeData.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/club/PaginatedPlayersModalBase.h"

#include <optional>

namespace GVX {

class PlayerExchangePickPlayerEvent;

class PlayerExchangePickPlayerModalOpts : public BaseModalEvent {
public:
    std::int32_t SlotIndex = 0;
    std::int32_t PlayerID = -1;
    std::optional<PlayerExchangeRequirementsInfo> requirements;
    std::vector<std::int32_t> ExcludedPlayersIDs;
    PlayerExchangePickPlayerModalOpts(std::int32_t player, std::int32_t slot, std::vector<std::int32_t> excluded,
                                      std::optional<PlayerExchangeRequirementsInfo> info)
        : BaseModalEvent(UIConstants::Modal::PlayerExchangePickPlayer), SlotIndex(slot), PlayerID(player),
          requirements(std::move(info)), ExcludedPlayersIDs(std::move(excluded)) {}
};

class PlayerExchangePickPlayerModal : public PaginatedPlayersModalBase {
public:
    std::optional<PlayerExchangeRequirementsInfo> requirements;
    bool orderedByAscending = true;
    std::vector<Player> listToDisplay;

    void InitModal(const EventBase* record) override;
    void InitReferences() override;
    void InitPages() override;
    void OnCardPressed(const Player& player) override;
    void DisplayFilteredCards();
    void SortByNationalities();
    void SortByPositions();
    void SortByRequirements();
    void ChangeOrder();
    void RemoveSortFilters();
    void RemovePlayerFromSelection();
    void PickPlayer(const PlayerExchangePickPlayerEvent&);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void initButtonClicks();
    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace GVX

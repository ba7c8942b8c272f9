/*
 * Declares two modals and the records that open them. A record names its modal by id in the base
 * constructor and carries the starting values, which the modal's InitModal reads after a
 * dynamic_cast; a record of another type leaves those values unread.
 */
#pragma once
// The squad screen's search over the user's own cards: by positions,
// nationality, league and a rating range, or by name; and the position
// picker it opens. The results go to the squad screen as app events.
#include "app/events/AppEvents.h"
#include "app/players/Player.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

#include <vector>

namespace GVX {

class AdvancedSearchModalOpts : public BaseModalEvent {
public:
    const std::vector<Player>* SquadPlayers = nullptr; // the squad screen's own list
    ::GVX::AdvancedSearchCritera AdvancedSearchCritera;
    // Stores the address of players, not a copy. The vector must still exist when InitModal copies
    // from it, so a temporary must not be passed.
    AdvancedSearchModalOpts(const std::vector<Player>& players, ::GVX::AdvancedSearchCritera criteria)
        : BaseModalEvent(UIConstants::Modal::AdvancedSearch), SquadPlayers(&players), AdvancedSearchCritera(std::move(criteria)) {}
};

class SearchPlayerPosModalOpts : public BaseModalEvent {
public:
    // Position masks already chosen; empty means the picker opens without a preselection.
    std::vector<std::int32_t> PositionFilters;
    explicit SearchPlayerPosModalOpts(std::vector<std::int32_t> filters)
        : BaseModalEvent(UIConstants::Modal::PlayerPositionSearch), PositionFilters(std::move(filters)) {}
};

class AdvancedSearchModal : public BaseModalUI {
public:
    // These bounds double as the "no rating filter" state: AnyCriteraEntered compares against them
    // and ResetSearch restores them.
    static constexpr float kLowestRating = 50, kHighestRating = 99;
    std::vector<Player> squadPlayers;
    std::vector<std::int32_t> positionIds;
    bool allPositionsSelected = false;
    // 0 means that no country or league is chosen.
    std::int32_t countryID = 0, leagueID = 0;
    float lowerPlayerRating = kLowestRating, upperPlayerRating = kHighestRating;

    void InitModal(const EventBase* record) override;
    void SetSliderCritera(const RatingSliderCriteraSet& e);
    void SetPositionCritera(const SearchPositionCriteraSet& e);
    void SetCountryCritera(const SearchCountryCriteraSet& e);
    void SetLeagueCritera(const SearchLeagueCriteraSet& e);
    bool AnyCriteraEntered() const;
    std::vector<Player> SearchByCriteria(const std::vector<Player>& players) const;
    void PerformSearch(const std::vector<Player>& players);
    static std::vector<Player> SearchByName(const std::vector<Player>& players, const std::string& text);
    void PerformQuickSearch(const std::vector<Player>& players, const std::string& text);
    void ResetSearch();
    void CloseModalSafely() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void listen(bool add);
    void checkReset();
    std::string nameText() const;
    bool listening_ = false;
};

class PlayerPositionSearchModal : public BaseModalUI {
public:
    std::vector<int> playerPositions;
    // Both vectors run parallel to playerPositions: index i is the same position in all three. A
    // highlight entry may be null.
    std::vector<GameObject*> playerPositionButtons, buttonHighlights;
    // Masks in the order they were chosen, not in pitch order.
    std::vector<std::int32_t> positionsSelected;
    // Tells which action the select-all button has at the moment; it is changed together with that
    // button's caption and listener.
    bool allSelected = false;

    void InitModal(const EventBase* record) override;
    void OnPositonButtonSelected(std::size_t index);
    void OnSelectAll();
    void OnClearAll();
    void OnConfirm();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void toSelectAll();
    void toClearAll();
    void showRow(std::size_t index, bool on);
};

}  // namespace GVX

#pragma once
// The base of the modals in which the user picks one owned player from a
// paged list of small cards (15 to a page): the candidate lists, the pager,
// the cards of the page on show, and the search for the best available
// players for a position with its fallbacks when nobody fits.
#include "app/players/Player.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <vector>

class PageUI;
namespace ui {
class Dropdown;
}

namespace GVX {

class PaginatedPlayersModalBase : public BaseModalUI {
public:
    static constexpr int kPlayersPerPage = 15;
    // A page's cards stand in a grid of this many columns and rows.
    static constexpr int kPageColumns = 5;
    static constexpr int kPageRows = 3;

    std::int32_t Position = 0;
    std::int32_t PlayerID = -1;
    std::int32_t SlotIndex = 0;
    std::vector<std::int32_t> excludedPlayersIDs;
    Handle<GameObject> playerListContainer, playerCardContainer, emptySlotContainer, playersAvailableTransform;
    Handle<ui::Text> listTitle;
    Handle<ui::Dropdown> positionDropdown;
    std::vector<GameObject*> playerCardInstances;
    std::vector<Player> availablePlayers;
    std::vector<std::int32_t> bestPlayers;
    std::vector<Player> bestPlayersPlayerList;
    bool playerViewed = false;
    Handle<PageUI> pageUI;

    virtual void InitReferences();
    virtual void InitPages();
    virtual void OnNextPage();
    virtual void OnPreviousPage();
    virtual void SwitchView();
    virtual void InitBestAvailablePlayersForPosition(int positionID);
    virtual void UpdatePositionSelection(int index);
    virtual void OnCardPressed(const Player&) {}

    void DestroyCurrentDisplayedCards();
    void PopulateCurrentPagesCards();
    void ClearPlayerCardsAndData();
    void PopulateBestPlayersForPosition(int positionID);
    void GetBestPlayersForPositions(const std::vector<int>& bestPositions, std::size_t playerIndex);
    void ListAllRelativePositionalAlternativePlayersFallback(int positionID);
    void ListAllPlayersFromAllPositions();
    void ToggleShopPrompt(bool togglePlayersView);
    void GoToShop();

protected:
    void Start() override;

private:
    std::uint64_t pageGeneration_ = 0;
};

}  // namespace GVX

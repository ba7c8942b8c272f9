#pragma once
// The lists behind the squad screen: the squad list (every owned player,
// highest rating first) and the shown list cut into pages, with the four
// orders, the colour-tab filters that combine tab by tab, and releases. A
// list of its own, so that the screen's card pool only rebinds to it.
#include "app/players/Player.h"
#include "app/records/CardConstants.h"
#include "app/records/UIConstants.h"

#include <cstdint>
#include <vector>

namespace GVX {

namespace UIConstants {
enum class PresetOrder : std::int32_t {
    Rating = 0, Nationality = 1, Upgrades = 2, Position = 3, Custom = 4, Level = 5, Green = 6, Blue = 7,
    Purple = 8, Silver = 9, Gold = 10, CaptainCard = 11, None = 12,
};
enum class PageDir : std::int32_t { Next = 0, Prev = 1 };
}  // namespace UIConstants

class SquadList {
public:
    using Order = UIConstants::PresetOrder;

    std::vector<Player> allPlayers;
    std::vector<Player> filteredPlayers;
    Order currentOrder = Order::Rating;
    std::int32_t cardsPerPage = 24;
    std::int32_t currentPageIndex = 0;
    std::int32_t maxPages = 1;

    // A fresh squad list; the page size falls to the squad's size.
    void Build(std::vector<Player> byRating, std::int32_t pageSize);
    // Stable sort of the shown list.
    void Organise(Order order);
    // The list a page is cut from: the shown list, or the squad list when
    // nothing is shown and no tab or search narrows it.
    const std::vector<Player>& Source(bool anyTabOrSearch) const;
    // Pages over the shown list, at least one.
    std::int32_t PagesOf() const;

    // Whether the card type belongs to the colour tab (the captain-card tab
    // stands for every special card).
    static bool InTab(CardConstants::PlayerCardType tab, CardConstants::PlayerCardType type);
    std::vector<Player> ResultOf(CardConstants::PlayerCardType tab) const;
    // A result shown with the number of tabs now selected: it replaces the
    // shown list for fewer than two, else it is appended.
    void ShowResult(const std::vector<Player>& result, std::size_t selectedTabs);
    // A tab deselected: its players leave the shown list while another tab
    // stays selected, else the whole squad is shown.
    void RemoveTab(CardConstants::PlayerCardType tab, std::size_t selectedTabs);
    void ShowAll() { filteredPlayers = allPlayers; }
    void Release(std::int32_t playerID);
};

}  // namespace GVX

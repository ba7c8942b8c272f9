/*
 * Keeps the whole squad beside the part of it being shown, and works out pages, orders and tab
 * filters. Build fills both lists, the tab methods rewrite only the shown one, and Release takes a
 * player out of both. Tab changes neither sort nor update maxPages, so the caller does that
 * afterwards.
 */
#include "ui/club/squad/SquadList.h"

#include "app/players/PlayerData.h"

#include <algorithm>

namespace GVX {

using CardType = CardConstants::PlayerCardType;

void SquadList::Build(std::vector<Player> byRating, std::int32_t pageSize) {
    allPlayers = std::move(byRating);
    // A squad of 10 with a page size of 24 gives pages of 10.
    cardsPerPage = std::min<std::int32_t>(pageSize, static_cast<std::int32_t>(allPlayers.size()));
    filteredPlayers = allPlayers;
    currentPageIndex = 0;
    maxPages = PagesOf();
}

std::int32_t SquadList::PagesOf() const {
    // An empty squad makes the page size zero; this avoids dividing by it.
    if (cardsPerPage <= 0) return 1;
    const auto n = static_cast<std::int32_t>(filteredPlayers.size());
    // Rounds up: 50 players at 24 a page give 73 / 24, so 3 pages.
    return std::max<std::int32_t>((n + cardsPerPage - 1) / cardsPerPage, 1);
}

void SquadList::Organise(Order order) {
    auto rating = [](const Player& p) { return p.GetLevelRating(); };
    switch (order) {
        case Order::Rating:
            std::stable_sort(filteredPlayers.begin(), filteredPlayers.end(),
                             [&](const Player& a, const Player& b) { return rating(a) > rating(b); });
            break;
        case Order::Nationality:
            std::stable_sort(filteredPlayers.begin(), filteredPlayers.end(), [&](const Player& a, const Player& b) {
                const auto ca = a.PlayerData().CountryDataID, cb = b.PlayerData().CountryDataID;
                return ca != cb ? ca < cb : rating(a) < rating(b);
            });
            break;
        case Order::Position:
            std::stable_sort(filteredPlayers.begin(), filteredPlayers.end(), [&](const Player& a, const Player& b) {
                const auto pa = a.PlayerData().Position, pb = b.PlayerData().Position;
                return pa != pb ? pa < pb : rating(a) > rating(b);
            });
            break;
        default:
            break;  // upgrades: the list keeps its order
    }
    // The order is recorded even when the default case left the list unsorted.
    currentOrder = order;
}

const std::vector<Player>& SquadList::Source(bool anyTabOrSearch) const {
    // An empty result of a tab or search stays empty instead of turning into the whole squad.
    return filteredPlayers.empty() && !anyTabOrSearch ? allPlayers : filteredPlayers;
}

bool SquadList::InTab(CardType tab, CardType type) {
    if (tab == CardType::CaptainCard) return static_cast<int>(type) >= static_cast<int>(CardType::CaptainCard);
    return tab == type;
}

std::vector<Player> SquadList::ResultOf(CardType tab) const {
    std::vector<Player> out;
    for (const Player& p : allPlayers)
        if (InTab(tab, p.CardType)) out.push_back(p);
    return out;
}

void SquadList::ShowResult(const std::vector<Player>& result, std::size_t selectedTabs) {
    // The count includes the tab just selected, so the first tab replaces the list and the second
    // adds to it.
    if (selectedTabs < 2) filteredPlayers = result;
    else filteredPlayers.insert(filteredPlayers.end(), result.begin(), result.end());
}

void SquadList::RemoveTab(CardType tab, std::size_t selectedTabs) {
    if (selectedTabs == 0) {
        filteredPlayers = allPlayers;
        return;
    }
    std::erase_if(filteredPlayers, [&](const Player& p) { return InTab(tab, p.CardType); });
}

void SquadList::Release(std::int32_t playerID) {
    auto same = [&](const Player& p) { return p.PlayerID == playerID; };
    std::erase_if(filteredPlayers, same);
    // Left in the squad list, the player would return with the next tab or ShowAll.
    std::erase_if(allPlayers, same);
}

}  // namespace GVX

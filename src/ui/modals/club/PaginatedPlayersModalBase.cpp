/*
 * Fills a paged grid with the user's cards for one position and rebuilds it when the position or
 * the page changes. A position choice clears the old list, searches availablePlayers with widening
 * fallbacks, then asks for the cards of the current page. availablePlayers has to be filled before
 * that search, and InitReferences has to run first so that the containers, the dropdown and the
 * pager are found. Ids and players are kept in two parallel lists that grow and empty together.
 * Cards arrive through callbacks, so a generation counter decides whether a late one still belongs
 * on show.
 */
#include "ui/modals/club/PaginatedPlayersModalBase.h"

#include "app/assets/AddressablesController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "me/setup/FormationData.h"
#include "platform/Debug.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/CardInHolder.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/PageUI.h"

#include <algorithm>

namespace GVX {

namespace {
void setText(GameObject* go, const std::string& text) {
    if (go)
        if (auto* t = go->GetComponent<ui::Text>()) t->text = text;
}
// A player whose data cannot be looked up gets mask 0. No wanted position shares a bit with 0, so
// he stays out of every pass, the catch-all one included.
std::int32_t positionOf(const Player& p) {
    try {
        return p.PlayerData().Position;
    } catch (const std::out_of_range&) {
        return 0;
    }
}
}  // namespace

void PaginatedPlayersModalBase::Start() { InitReferences(); }

void PaginatedPlayersModalBase::InitReferences() {
    // A PlayerID of -1 stands for an empty slot, which turns the dialog from a swap into an
    // addition.
    playerViewed = PlayerID != -1;
    SetModalTitle(Translation::GetText(PlayerID == -1 ? "gvx-add-player" : "gvx-swap-player"));
    setText(Part("Content/PlayerInfoContainer/ActionButtons/ViewProfile/ButtonText"), Translation::GetText("gvx-view-profile"));
    playerListContainer = Part("Content/PlayersAvailable/PlayerList/Viewport/Container");
    playersAvailableTransform = Part("Content/PlayersAvailable/PlayerList");
    playerCardContainer = Part("Content/PlayerInfoContainer/PlayerCardHolder");
    emptySlotContainer = Part("Content/PlayerInfoContainer/EmptySlotHolder");
    listTitle = PartComponent<ui::Text>("Content/PlayersAvailable/PlayerList/Title");
    if (GameObject* dropdown = Part("Content/Dropdown")) {
        positionDropdown = dropdown->GetComponent<ui::Dropdown>();
        // The holder may lack the component; adding it here gives SwitchView a dropdown to show.
        if (!positionDropdown) positionDropdown = dropdown->AddComponent<ui::Dropdown>();
    }
    pageUI = PartComponent<PageUI>("Content/PlayersAvailable/PlayerList/PageUI");
    setText(Part("Content/PlayersAvailable/PlayerList/NoPlayers"), Translation::GetText("gvx-not-available"));
    InitPages();
}

// Without a pager nothing is bound, and PopulateCurrentPagesCards falls back to the first 15
// players.
void PaginatedPlayersModalBase::InitPages() {
    if (!pageUI) return;
    pageUI->onPreviousPage = [this] { OnPreviousPage(); };
    pageUI->onNextPage = [this] { OnNextPage(); };
    pageUI->SetMaxItemsPerPage(kPlayersPerPage);
    pageUI->UpdateDisplay(static_cast<int>(bestPlayers.size()));
}

// The modal keeps no page number of its own. The pager answers for the current page in
// GetDisplayedItems, which is why both page handlers have the same body.
void PaginatedPlayersModalBase::OnNextPage() {
    DestroyCurrentDisplayedCards();
    PopulateCurrentPagesCards();
}

void PaginatedPlayersModalBase::OnPreviousPage() {
    DestroyCurrentDisplayedCards();
    PopulateCurrentPagesCards();
}

// Reaches only cards already delivered. One still being made is not in the list yet and is caught
// by the generation check once the next page has been requested.
void PaginatedPlayersModalBase::DestroyCurrentDisplayedCards() {
    while (!playerCardInstances.empty()) {
        if (GameObject* card = playerCardInstances.back()) Object::Destroy(card);
        playerCardInstances.pop_back();
    }
}

void PaginatedPlayersModalBase::PopulateCurrentPagesCards() {
    // The pager cuts the page out of the full list. Without it the first 15 entries serve: 20
    // players give 15 cards, 4 players give 4.
    const std::vector<Player> page = pageUI ? pageUI->GetDisplayedItems(bestPlayersPlayerList)
                                            : std::vector<Player>(bestPlayersPlayerList.begin(),
                                                                  bestPlayersPlayerList.begin() +
                                                                      std::min<std::size_t>(kPlayersPerPage, bestPlayersPlayerList.size()));
    // Each rebuild takes a new number, and its callbacks remember it. If a page asked for its
    // cards as 7 and the user moves on, the counter reads 8, so a card arriving for 7 is destroyed
    // instead of landing on top of the new page.
    const std::uint64_t generation = ++pageGeneration_;
    // The callbacks can outlive the modal, so they hold a handle to test rather than a bare this.
    Handle<PaginatedPlayersModalBase> self(this);
    if (AddressablesController::Instance && playerListContainer) {
        int slot = 0;
        for (const Player& player : page) {
            // The cell is fixed when the card is requested, so cards that arrive out of order
            // still land in their own places.
            const int cell = slot++;
            AddressablesController::Instance->CreateUsersPlayerCard(
                player, CardConstants::CardSize::Small, playerListContainer->transform(),
                [self, player] {
                    if (self) self->OnCardPressed(player);
                },
                [self, generation, cell](GameObject* card) {
                    if (!card) {
                        Debug::LogError("A player card of the list could not be made");
                        return;
                    }
                    // A card of a page the user has left is not kept.
                    if (!self || self->pageGeneration_ != generation) {
                        Object::Destroy(card);
                        return;
                    }
                    CardInHolder::FitInCell(card, cell, kPageColumns, kPageRows);
                    // Entries follow the order of arrival, so an index in this list is not a cell
                    // number.
                    self->playerCardInstances.push_back(card);
                });
        }
    }
    // The no-players note stands where the cards would, so it shows only
    // while the list has none.
    if (GameObject* note = Part("Content/PlayersAvailable/PlayerList/NoPlayers")) note->SetActive(page.empty());
    // The pager needs the length of the whole list here, not of the page, to work out how many
    // pages there are.
    if (pageUI) pageUI->UpdateDisplay(static_cast<int>(bestPlayersPlayerList.size()));
}

// The index is a row of FormationData::PositionsList, and one outside it is ignored. The page
// number is reset before the rebuild, because a page kept from a longer list could lie beyond the
// end of the new one.
void PaginatedPlayersModalBase::UpdatePositionSelection(int index) {
    if (index < 0 || index >= static_cast<int>(FormationData::PositionsList().size())) return;
    if (pageUI) pageUI->ResetPageNumber();
    InitBestAvailablePlayersForPosition(FormationData::PositionsList()[static_cast<std::size_t>(index)]);
}

// Clearing has to come first: the search skips players already listed and moves to its fallbacks
// only while the list is empty, so leftovers would distort both.
void PaginatedPlayersModalBase::InitBestAvailablePlayersForPosition(int positionID) {
    ClearPlayerCardsAndData();
    PopulateBestPlayersForPosition(positionID);
    PopulateCurrentPagesCards();
    SwitchView();
}

void PaginatedPlayersModalBase::ClearPlayerCardsAndData() {
    bestPlayers.clear();
    bestPlayersPlayerList.clear();
    DestroyCurrentDisplayedCards();
}

// Searches in up to three passes, each run only if the ones before found nobody: the exact
// position, then related positions, then everyone. The prompt comes on as soon as the exact pass
// fails and stays on even when a fallback fills the list.
void PaginatedPlayersModalBase::PopulateBestPlayersForPosition(int positionID) {
    GameObject* prompt = Part("Content/PlayersAvailable/NoPlayershop");
    if (prompt) prompt->SetActive(false);
    // The first pass asks for the chosen position alone.
    for (std::size_t i = 0; i < availablePlayers.size(); ++i) GetBestPlayersForPositions({positionID}, i);
    if (bestPlayers.empty()) {
        if (prompt) {
            prompt->SetActive(true);
            setText(Part("Content/PlayersAvailable/NoPlayershop/Text"),
                    Translation::TemplateReplace(Translation::GetText("gvx-player-position-suggestions"),
                                                 {{"Position", Helpers::GetPlayerPosString(positionID)}}));
        }
        ListAllRelativePositionalAlternativePlayersFallback(positionID);
    }
    // The last pass is left out when the modal's Position is 1, so that list may stay empty. The
    // test reads the field, not the positionID passed in.
    if (bestPlayers.empty() && Position != 1) ListAllPlayersFromAllPositions();
}

// Positions are bit masks, and one shared bit is enough. With a player mask of 6 and wanted
// positions 8 and 4, 8 & 6 is 0 and is passed over, while 4 & 6 is 4 and lists him. The first
// match ends the search, and a PlayerID already listed is not added twice.
void PaginatedPlayersModalBase::GetBestPlayersForPositions(const std::vector<int>& bestPositions, std::size_t playerIndex) {
    if (playerIndex >= availablePlayers.size()) return;
    const Player& player = availablePlayers[playerIndex];
    const std::int32_t mask = positionOf(player);
    for (int wanted : bestPositions) {
        if ((wanted & mask) == 0) continue;
        const bool listed = std::any_of(bestPlayersPlayerList.begin(), bestPlayersPlayerList.end(),
                                        [&](const Player& p) { return p.PlayerID == player.PlayerID; });
        if (!listed) {
            bestPlayers.push_back(player.PlayerID);
            bestPlayersPlayerList.push_back(player);
        }
        return;
    }
}

// Picks one group of masks and runs the whole search again with it. The defender list is tried
// first, so a position found in both lists counts as a defender; forwards are what remains when no
// other test holds.
void PaginatedPlayersModalBase::ListAllRelativePositionalAlternativePlayersFallback(int positionID) {
    auto contains = [positionID](const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), positionID) != list.end();
    };
    std::vector<int> masks;
    if (contains(FormationData::FallbackDefender())) masks = FormationData::FallbackDefender();
    else if (contains(FormationData::FallbackMidfielder())) masks = FormationData::FallbackMidfielder();
    else if (Position == 1) masks = {1};
    else masks = FormationData::FallbackForward();
    for (std::size_t i = 0; i < availablePlayers.size(); ++i) GetBestPlayersForPositions(masks, i);
}

void PaginatedPlayersModalBase::ListAllPlayersFromAllPositions() {
    // -1 has every bit set, so it matches any player whose mask is not 0.
    for (std::size_t i = 0; i < availablePlayers.size(); ++i) GetBestPlayersForPositions({-1}, i);
}

void PaginatedPlayersModalBase::SwitchView() {
    if (positionDropdown) positionDropdown->gameObject()->SetActive(true);
    if (listTitle) listTitle->text = Translation::GetText("gvx-best-available-players");
}

void PaginatedPlayersModalBase::ToggleShopPrompt(bool togglePlayersView) {
    if (GameObject* prompt = Part("Content/PlayersAvailable/NoPlayershop")) prompt->SetActive(!togglePlayersView);
    setText(Part("Content/PlayersAvailable/NoPlayershop/Text"),
            Translation::GetText(togglePlayersView ? "gvx-player-exchange-lowest-rated" : "gvx-no-players-available"));
}

void PaginatedPlayersModalBase::GoToShop() {
    // The modals are closed before the screen changes, so none is left standing over the shop.
    if (ModalController::Instance) ModalController::Instance->CloseAllModal();
    if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::Pack, true);
}

}  // namespace GVX

/*
 * Builds the list of owned players that may fill a slot, shows it page by page and sends out the
 * chosen one. InitModal collects the candidates into availablePlayers, which stays the full list,
 * and listToDisplay starts as a copy that the filter and order buttons change. Each change ends in
 * DisplayFilteredCards, which hands listToDisplay to the paging base class and redraws. A pressed
 * card or the remove button emits an event on the app bus, and closing_ keeps the modal from being
 * closed twice.
 */
#include "ui/modals/club/PlayerExchangePickPlayerModal.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/PageUI.h"

#include <algorithm>

namespace GVX {

namespace {
// A player without a record makes PlayerData() throw std::out_of_range. The empty record returned
// instead lets sorting and filtering go on.
PlayerData recordOf(const Player& p) {
    try {
        return p.PlayerData();
    } catch (const std::out_of_range&) {
        return {};
    }
}
std::int32_t rating(const Player& p) { return recordOf(p).Rating; }
// Fewer games come first on a tie in both directions. Ratings 70 (5 games), 70 (2 games) and 65
// sort ascending as 65, 70 (2), 70 (5), and descending as 70 (2), 70 (5), 65. Players equal in
// both keep their earlier order.
void byRating(std::vector<Player>& list, bool ascending) {
    std::stable_sort(list.begin(), list.end(), [ascending](const Player& a, const Player& b) {
        if (rating(a) != rating(b)) return ascending ? rating(a) < rating(b) : rating(a) > rating(b);
        return a.GamesPlayed < b.GamesPlayed;
    });
}
void onClick(GameObject* go, std::function<void()> action) {
    if (auto* b = go ? go->GetComponent<ui::Button>() : nullptr) {
        // InitModal can bind the same button again. Without clearing first, one click would run
        // the action twice, and ChangeOrder would undo itself.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}
}  // namespace

void PlayerExchangePickPlayerModal::Start() {
    InitReferences();
    // listening_ is set only once a bus was there to subscribe to, so OnDestroy removes exactly
    // what was added.
    if (EventManager* bus = AppBus(); bus && !listening_) {
        bus->AddListener(this, &PlayerExchangePickPlayerModal::PickPlayer);
        listening_ = true;
    }
}

void PlayerExchangePickPlayerModal::OnDestroy() {
    DestroyCurrentDisplayedCards();
    if (EventManager* bus = AppBus(); bus && listening_) bus->RemoveListener(this, &PlayerExchangePickPlayerModal::PickPlayer);
    listening_ = false;
}

// Called from both Start and InitModal, so the references are set whichever of them runs first.
void PlayerExchangePickPlayerModal::InitReferences() {
    playerListContainer = Part("Content/PlayersAvailable/PlayerList/Viewport/Container");
    pageUI = PartComponent<PageUI>("Content/PlayersAvailable/PlayerList/PageUI");
}

void PlayerExchangePickPlayerModal::InitPages() {
    if (!pageUI) return;
    pageUI->onPreviousPage = [this] { OnPreviousPage(); };
    pageUI->onNextPage = [this] { OnNextPage(); };
    pageUI->SetMaxItemsPerPage(kPlayersPerPage);
    // The page count follows the filtered list, which is why every redraw comes through here
    // again.
    pageUI->UpdateDisplay(static_cast<int>(listToDisplay.size()));
}

void PlayerExchangePickPlayerModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const PlayerExchangePickPlayerModalOpts*>(record);
    // A record of another type ends the setup here, with only the base class's part done.
    if (!opts) return;
    PlayerID = opts->PlayerID;
    SlotIndex = opts->SlotIndex;
    excludedPlayersIDs = opts->ExcludedPlayersIDs;
    requirements = opts->requirements;
    InitReferences();
    SetUpModalNew();
    SetModalTitle(ToUpperText(Translation::GetText("gvx-pick-player")));
    std::vector<Player> candidates;
    const auto players = GVXController::GVXaccount.Players();
    const auto excluded = [this](std::int32_t id) {
        return std::find(excludedPlayersIDs.begin(), excludedPlayersIDs.end(), id) != excludedPlayersIDs.end();
    };
    GameObject* filters = Part("Content/AdditionalFilterButtons");
    if (requirements) {
        const bool specific = requirements->challengeType == PlayerExchangeChallengeType::Specific;
        if (filters) filters->SetActive(specific);
        // The buttons are bound only for a specific challenge, because initButtonClicks reads
        // requirements without checking it.
        if (specific) initButtonClicks();
        for (const auto& [id, p] : players) {
            if (excluded(id)) continue;
            // A specific challenge takes any card except a season pass one; the other kinds take
            // only the one required card type.
            if (specific ? p.CardType != CardConstants::PlayerCardType::SeasonPass : p.CardType == requirements->requiredPlayerCard)
                candidates.push_back(p);
        }
        // Bit 0 of Position marks a goalkeeper: 5 (binary 101) has it, 4 (binary 100) does not.
        // The count runs over all owned players, and when it is exactly one, that keeper is taken
        // out of the candidates so the club can't give him away.
        const auto keepers = std::count_if(players.begin(), players.end(), [](const auto& p) { return (recordOf(p.second).Position & 1) != 0; });
        if (keepers == 1)
            candidates.erase(std::remove_if(candidates.begin(), candidates.end(), [](const Player& p) { return (recordOf(p).Position & 1) != 0; }),
                             candidates.end());
    } else {
        // Without requirements the pick is for training: a player qualifies if he has no drill or
        // his drill's Duration is below 1.
        for (const auto& [id, p] : players)
            if (!p.TrainingDrill || p.TrainingDrill->Duration < 1) candidates.push_back(p);
    }
    byRating(candidates, true);
    // Kept unfiltered from here on, since RemoveSortFilters and SortByRequirements start again
    // from it.
    availablePlayers = candidates;
    listToDisplay = candidates;
    DisplayFilteredCards();
}

// Needs requirements to hold a value. A filter whose requirement set is empty gets a disabled
// button, as it would match no player at all.
void PlayerExchangePickPlayerModal::initButtonClicks() {
    const std::string f = "Content/AdditionalFilterButtons/";
    if (auto* b = PartComponent<ui::Button>(f + "NationalityBtn")) b->SetInteractable(!requirements->Nationality.empty());
    if (auto* b = PartComponent<ui::Button>(f + "PositionBtn")) b->SetInteractable(!requirements->Position.empty());
    onClick(Part(f + "NationalityBtn"), [this] { SortByNationalities(); });
    onClick(Part(f + "PositionBtn"), [this] { SortByPositions(); });
    onClick(Part(f + "CardOrderBtn"), [this] { ChangeOrder(); });
    onClick(Part(f + "RequirementsBtn"), [this] { SortByRequirements(); });
    onClick(Part(f + "RemoveFiltersBtn"), [this] { RemoveSortFilters(); });
    GameObject* remove = Part("Content/PlayersAvailable/x_Button_Cancel");
    // A negative PlayerID means there is no current player to remove, so the button is hidden.
    if (remove) remove->SetActive(PlayerID >= 0);
    if (PlayerID >= 0 && remove) {
        const auto players = GVXController::GVXaccount.Players();
        const auto p = players.find(PlayerID);
        if (Transform* t = remove->transform()->Find("ButtonText"))
            if (auto* text = t->gameObject()->GetComponent<ui::Text>())
                text->text = Translation::TemplateReplace(Translation::GetText("gvx-remove-player-from-selection"),
                                                          {{"Name", p != players.end() ? recordOf(p->second).Surname : std::string()}});
        onClick(remove, [this] { RemovePlayerFromSelection(); });
    }
}

// The page number is reset before the new list is shown: going from 40 cards to 12 leaves one page
// of 15, and page three would no longer exist. The old cards are destroyed before the new ones are
// created.
void PlayerExchangePickPlayerModal::DisplayFilteredCards() {
    if (pageUI) pageUI->ResetPageNumber();
    bestPlayersPlayerList = listToDisplay;
    DestroyCurrentDisplayedCards();
    InitPages();
    PopulateCurrentPagesCards();
}

// Filters rather than sorts, and keeps the current order. It narrows what is already displayed, so
// pressing this and the position button one after the other leaves only players matching both.
void PlayerExchangePickPlayerModal::SortByNationalities() {
    if (!requirements) return;
    std::vector<Player> kept;
    for (const Player& p : listToDisplay)
        if (requirements->Nationality.count(recordOf(p).CountryDataID)) kept.push_back(p);
    listToDisplay = kept;
    DisplayFilteredCards();
}

void PlayerExchangePickPlayerModal::SortByPositions() {
    if (!requirements) return;
    std::vector<Player> kept;
    for (const Player& p : listToDisplay)
        if (requirements->Position.count(recordOf(p).Position)) kept.push_back(p);
    listToDisplay = kept;
    DisplayFilteredCards();
}

// With both kinds of requirement it starts from availablePlayers, so earlier narrowing doesn't
// count. With only one kind it hands over to that filter, which works on the displayed list; with
// none it changes nothing.
void PlayerExchangePickPlayerModal::SortByRequirements() {
    if (!requirements) return;
    const bool nations = !requirements->Nationality.empty(), positions = !requirements->Position.empty();
    if (nations && positions) {
        std::vector<Player> kept;
        for (const Player& p : availablePlayers) {
            const PlayerData d = recordOf(p);
            if (requirements->Nationality.count(d.CountryDataID) && requirements->Position.count(d.Position)) kept.push_back(p);
        }
        listToDisplay = kept;
        DisplayFilteredCards();
    } else if (nations) {
        SortByNationalities();
    } else if (positions) {
        SortByPositions();
    }
}

void PlayerExchangePickPlayerModal::ChangeOrder() {
    orderedByAscending = !orderedByAscending;
    if (Transform* icon = modalTemplate ? modalTemplate->transform()->Find("Content/AdditionalFilterButtons/CardOrderBtn/Icon") : nullptr)
        icon->SetLocalRotation(Quaternion::Euler(0, 0, orderedByAscending ? 0.0f : -180.0f));
    // Reorders only the displayed list, so filters already applied stay in force.
    byRating(listToDisplay, orderedByAscending);
    DisplayFilteredCards();
}

void PlayerExchangePickPlayerModal::RemoveSortFilters() {
    listToDisplay = availablePlayers;
    byRating(listToDisplay, true);
    DisplayFilteredCards();
}

void PlayerExchangePickPlayerModal::OnCardPressed(const Player& player) {
    // Carries the new player, the one he replaces and the slot. This modal listens for the same
    // event in PickPlayer, which may already have set closing_ by the next line.
    EmitOnAppBus(PlayerExchangePickPlayerEvent(player.PlayerID, PlayerID, SlotIndex));
    if (!closing_) {
        closing_ = true;
        CloseModalSafely();
    }
}

void PlayerExchangePickPlayerModal::RemovePlayerFromSelection() {
    EmitOnAppBus(RemovePlayerFromPlayerExchangeEvent(PlayerID));
    if (!closing_) {
        closing_ = true;
        CloseModalSafely();
    }
}

// Ignores the event's content: any pick announced on the bus closes this modal, unless it is
// already closing.
void PlayerExchangePickPlayerModal::PickPlayer(const PlayerExchangePickPlayerEvent&) {
    if (closing_) return;
    closing_ = true;
    CloseModalSafely();
}

}  // namespace GVX

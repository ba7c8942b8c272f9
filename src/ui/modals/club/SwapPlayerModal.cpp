/*
 * Replaces or empties one entry of the account's line-up. InitModal takes the player, position
 * mask and entry index from the opening record, and InitReferences wires the buttons, picks the
 * first position filter and shows the current player's card. Pressing a candidate only announces
 * the proposed swap on the app bus; the line-up changes when SwapPlayerEvent comes back to
 * SwapPlayer. Both that path and the removal write to the account's tactics, reload the tactics
 * screen and close the modal. The bus subscription follows enable and disable, with listening_
 * keeping it single.
 */
#include "ui/modals/club/SwapPlayerModal.h"

#include "app/assets/AddressablesController.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "me/setup/FormationData.h"
#include "platform/ui/Button.h"
#include "app/core/Helpers.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/modals/club/CardInHolder.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/PageUI.h"

#include <algorithm>

namespace GVX {

namespace {
// Bit 0 of the position mask marks a goalkeeper, so a mask of 1 passes and 126 does not. A player
// whose data lookup throws out_of_range counts as an outfield player.
bool keeper(const Player& p) {
    try {
        return (p.PlayerData().Position & 1) != 0;
    } catch (const std::out_of_range&) {
        return false;
    }
}
// Falling back to 0 keeps the sort in OnEnable working for a player without rating data, who then
// lands behind those with a positive rating.
std::int32_t rating(const Player& p) {
    try {
        return p.GetLevelRating();
    } catch (const std::out_of_range&) {
        return 0;
    }
}
// Index into FormationData::PositionsList and so into the drop-down, not a position mask; the two
// must stay in step if that list is reordered.
constexpr int kGoalkeeperOption = 1;
}  // namespace

void SwapPlayerModal::OnEnable() {
    availablePlayers = GVXController::GVXaccount.GetNoneLineupPlayers();
    // Best rating first; the stable sort leaves equal ratings in the order the account returned
    // them, so 80, 75, 80 becomes first 80, second 80, 75.
    std::stable_sort(availablePlayers.begin(), availablePlayers.end(),
                     [](const Player& a, const Player& b) { return rating(a) > rating(b); });
    listen(true);
}

void SwapPlayerModal::OnDisable() { listen(false); }

// Calling this twice with the same value does nothing, which lets both CloseModalSafely and
// OnDisable unsubscribe. Without a bus the flag stays unchanged, so it records only a subscription
// that was really made or removed.
void SwapPlayerModal::listen(bool add) {
    EventManager* bus = AppBus();
    if (!bus || listening_ == add) return;
    listening_ = add;
    if (add) bus->AddListener(this, &SwapPlayerModal::SwapPlayer);
    else bus->RemoveListener(this, &SwapPlayerModal::SwapPlayer);
}

void SwapPlayerModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const SwapPlayerModalOpts*>(record);
    if (!opts) return;
    // InitReferences reads PlayerID and Position, so these must be set before it runs.
    PlayerID = opts->PlayerID;
    Position = opts->Position;
    SlotIndex = opts->LineupIndex;
    SetUpModalNew();
    // An entry whose mask lacks the goalkeeper bit gets no keepers among its candidates. The mask
    // 0xFFFF, shown as "all", has that bit set and therefore keeps them.
    if ((Position & 1) == 0)
        availablePlayers.erase(std::remove_if(availablePlayers.begin(), availablePlayers.end(), keeper), availablePlayers.end());
}

void SwapPlayerModal::InitReferences() {
    PaginatedPlayersModalBase::InitReferences();
    if (GameObject* remove = Part("Content/PlayerInfoContainer/ActionButtons/RemovePlayer")) {
        remove->SetActive(playerViewed);
        // Old listeners are cleared before each wiring, so running InitReferences again does not
        // make one tap act twice.
        if (auto* b = remove->GetComponent<ui::Button>()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { RemovePlayerFromLineup(); });
        }
        if (Transform* t = remove->transform()->Find("ButtonText"))
            if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->text = Translation::GetText("gvx-remove-player-lineup");
    }
    if (GameObject* profile = Part("Content/PlayerInfoContainer/ActionButtons/ViewProfile")) {
        profile->SetActive(playerViewed);
        if (auto* b = profile->GetComponent<ui::Button>()) {
            b->onClick.RemoveAllListeners();
            // The ID is captured by value and the player looked up on the tap, so a player who has
            // left the account by then opens no profile.
            const std::int32_t id = PlayerID;
            b->onClick.AddListener([id] {
                const auto players = GVXController::GVXaccount.Players();
                if (const auto p = players.find(id); p != players.end()) EmitOnAppBus(PlayerProfileModalOpts(p->second, false));
            });
        }
    }
    const auto& masks = FormationData::PositionsList();
    if (positionDropdown) {
        if (positionDropdown->options.empty()) {
            std::vector<std::string> names;
            // Names are added in the order of the masks, which makes the drop-down index equal to
            // the index in PositionsList.
            for (int mask : masks) names.push_back(mask == 0xFFFF ? Translation::GetText("all") : Helpers::GetPlayerPosString(mask));
            positionDropdown->AddOptions(names);
        }
        positionDropdown->onValueChanged.RemoveAllListeners();
        positionDropdown->onValueChanged.AddListener([this](int v) { UpdatePositionSelection(v); });
    }
    // A mask that is not in the list falls back to option 0.
    const auto at = std::find(masks.begin(), masks.end(), Position);
    const int initial = at == masks.end() ? 0 : static_cast<int>(at - masks.begin());
    // When the drop-down already shows the initial option the selection is applied directly;
    // otherwise SetValue is left to reach it through the listener attached above, so that listener
    // must be added first.
    if (!positionDropdown || positionDropdown->value() == initial) UpdatePositionSelection(initial);
    else positionDropdown->SetValue(initial);
    const auto players = GVXController::GVXaccount.Players();
    if (const auto p = players.find(PlayerID); p != players.end() && playerCardContainer && AddressablesController::Instance) {
        if (emptySlotContainer) emptySlotContainer->SetActive(false);
        AddressablesController::Instance->CreateUsersPlayerCard(p->second, CardConstants::CardSize::Large,
                                                               playerCardContainer->transform(), {},
                                                               [](GameObject* card) { CardInHolder::Fit(card); });
    } else if (emptySlotContainer) {
        emptySlotContainer->SetActive(true);
    }
}

void SwapPlayerModal::scrollToTop() {
    // The list's own scroll view stands in for its vertical scrollbar.
    if (auto* list = PartComponent<ui::ScrollRect>("Content/PlayersAvailable/PlayerList")) list->SetVerticalNormalizedPosition(1);
}

// Applies a position filter and works out which options may follow it. The base class does the
// filtering; this override refuses disabled options and remembers the last accepted one in
// shownOption_. On the first call enabledOptions is empty, so nothing is refused.
void SwapPlayerModal::UpdatePositionSelection(int optionIndex) {
    const int options = static_cast<int>(FormationData::PositionsList().size());
    if (optionIndex >= 0 && optionIndex < static_cast<int>(enabledOptions.size()) && !enabledOptions[optionIndex]) {
        // A limited option keeps the one shown.
        if (positionDropdown) positionDropdown->SetValueWithoutNotify(shownOption_);
        return;
    }
    scrollToTop();
    PaginatedPlayersModalBase::UpdatePositionSelection(optionIndex);
    if (optionIndex < 0) return;
    shownOption_ = optionIndex;
    const auto lineUp = GVXController::GVXaccount.GetTacticsLineup();
    bool onPitch = false;
    // The first 11 entries are the pitch and the rest the bench. A bench player leaves every
    // option enabled.
    for (std::size_t i = 0; i < lineUp.size() && i < 11; ++i) onPitch = onPitch || lineUp[i].PlayerID == PlayerID;
    enabledOptions.assign(static_cast<std::size_t>(options), true);
    // An emptied entry holds -1, so PlayerID -1 could match one on the pitch; it names no player
    // and must not limit the options. For a real player on the pitch, accepting option 3 disables
    // option 1 alone, while accepting option 1 disables all the others.
    if (onPitch && PlayerID != -1) {
        for (int i = 0; i < options; ++i)
            enabledOptions[static_cast<std::size_t>(i)] = optionIndex == kGoalkeeperOption ? i == kGoalkeeperOption : i != kGoalkeeperOption;
    }
}

void SwapPlayerModal::OnCardPressed(const Player& candidate) {
    EmitOnAppBus(SwapPlayerOpts(PlayerID, candidate.PlayerID, SlotIndex));
}

void SwapPlayerModal::OnNextPage() {
    PaginatedPlayersModalBase::OnNextPage();
    scrollToTop();
}

void SwapPlayerModal::OnPreviousPage() {
    PaginatedPlayersModalBase::OnPreviousPage();
    scrollToTop();
}

// Applies the confirmed swap. Each check that fails returns with the modal still open and the
// line-up untouched.
void SwapPlayerModal::SwapPlayer(const SwapPlayerEvent& e) {
    const auto players = GVXController::GVXaccount.Players();
    const auto chosen = players.find(e.SwappingPlayerID);
    if (chosen == players.end()) return; // a player the account does not own changes nothing
    // On the pitch a keeper may only replace a keeper and an outfield player an outfield player.
    // With entry 0 held by a keeper, an outfield choice is refused; an empty entry or a bench
    // index of 11 and up skips the check.
    if (const auto current = players.find(PlayerID); current != players.end() && SlotIndex < 11 &&
                                                    keeper(current->second) != keeper(chosen->second))
        return;
    auto tactics = GVXController::GVXaccount.Tactics();
    if (!tactics || !tactics->lineUp || SlotIndex < 0 || SlotIndex >= static_cast<std::int32_t>(tactics->lineUp->size())) return;
    (*tactics->lineUp)[static_cast<std::size_t>(SlotIndex)] = e.SwappingPlayerID;
    GVXController::GVXaccount.SetTactics(tactics);
    if (UIController::Instance) UIController::Instance->ReloadScreen(UIConstants::Screen::Tactics);
    CloseModalSafely();
}

// Writes -1, the mark of an empty entry. An index outside the line-up changes nothing, yet the
// screen still reloads and the modal closes.
void SwapPlayerModal::RemovePlayerFromLineup() {
    auto tactics = GVXController::GVXaccount.Tactics();
    if (tactics && tactics->lineUp && SlotIndex >= 0 && SlotIndex < static_cast<std::int32_t>(tactics->lineUp->size())) {
        (*tactics->lineUp)[static_cast<std::size_t>(SlotIndex)] = -1;
        GVXController::GVXaccount.SetTactics(tactics);
    }
    if (UIController::Instance) UIController::Instance->ReloadScreen(UIConstants::Screen::Tactics);
    CloseModalSafely();
}

// Cards and the bus subscription are released before the base class closes the modal, so a late
// SwapPlayerEvent cannot reach a modal that is going away.
void SwapPlayerModal::CloseModalSafely() {
    DestroyCurrentDisplayedCards();
    listen(false);
    PaginatedPlayersModalBase::CloseModalSafely();
}

}  // namespace GVX

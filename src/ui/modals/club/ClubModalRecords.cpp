/*
 * Fills the texts, cards and confirm actions of three confirmations built on the generic modal's
 * record. The constructors store the players or ids and set OnConfirm where confirming does
 * something; InitModalData later writes the texts and asks for the card images. Those images
 * arrive through a callback, so cardIn settles each card's place when it comes, not by the order
 * of the requests. A confirmed release goes to the server, while a confirmed swap only sends an
 * event on the app bus.
 */
#include "ui/modals/club/ClubModalRecords.h"

#include "app/assets/AddressablesController.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/SellPlayers.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/MonetaryHelpers.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "ui/modals/club/CardInHolder.h"
#include "ui/shell/AppBus.h"

namespace GVX {

namespace {
// The club-value points of the player; a dash, with an error line, while
// the server's value tables are not known.
std::string valueText(const Player& player) {
    try {
        return MonetaryHelpers::GetValueText(Helpers::ClaculateClubValueForPlayers(player), true, "");
    } catch (const std::exception& e) {
        Debug::LogError(std::string("The release value is unknown: ") + e.what());
        return "-";
    }
}
// An unknown record gives an empty name, so the dialog can still be filled.
std::string surname(const Player& player) {
    try {
        return player.PlayerData().GetSurname(true);
    } catch (const std::out_of_range&) {
        return std::string();
    }
}
// A card of the player in the confirmation's image holder: alone, or in the
// holder's left or right half beside another.
void cardIn(const Player& player, CardConstants::CardSize size, GameObject* holder, bool last, bool paired = false) {
    if (!holder || !AddressablesController::Instance) return;
    // The flags are captured by value because the callback may run after this function has
    // returned.
    AddressablesController::Instance->CreateUsersPlayerCard(player, size, holder->transform(), {},
                                                           [last, paired](GameObject* card) {
                                                               if (!card) return;
                                                               // A pair shares a grid of two columns and one row:
                                                               // the card marked last takes cell 1, the right half,
                                                               // and the other takes cell 0.
                                                               if (paired) CardInHolder::FitInCell(card, last ? 1 : 0, 2, 1);
                                                               else CardInHolder::Fit(card);
                                                               if (Transform* up = card->transform()->Find("UpgradePanel"))
                                                                   up->gameObject()->SetActive(false);
                                                               // Cards may arrive in either order; the sibling
                                                               // position keeps the marked one behind the other
                                                               // either way.
                                                               if (last) card->transform()->SetAsLastSibling();
                                                               else card->transform()->SetAsFirstSibling();
                                                           });
}
}  // namespace

// The copy is taken before OnConfirm is assigned, so it does not contain the new action. Only the
// player and the line-up flag are read from it later, so both must be set before the copy, as the
// initialiser list does.
ReleasePlayerOpts::ReleasePlayerOpts(Player player, bool inStartingXI)
    : playerToRelease(std::move(player)), playerStartingXI(inStartingXI) {
    // The generic modal keeps a copy of the action, not the record.
    OnConfirm = [copy = *this] { copy.OnConfirmCheck(); };
    cancelButtonEnabled = true;
    OnCancel = [] {};
}

void ReleasePlayerOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-release-player"));
    SetText(Content, Translation::TemplateReplace(Translation::GetText("gvx-release-player-confirm"),
                                                  {{"Name", surname(playerToRelease)}, {"Value", valueText(playerToRelease)}}));
    SetText(Proceed, "+" + valueText(playerToRelease));
    AssignImageToButton(14, 2);
    cardIn(playerToRelease, CardConstants::CardSize::Small, imageContainer.get(), true);
}

// Without the app or its server controller the confirm does nothing. The request objects are built
// inside the try, so a refusal thrown by a constructor is reported in the same way as one from the
// call.
void ReleasePlayerOpts::OnConfirmCheck() const {
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->ServerCallController) return;
    // A release the client refuses before sending (a card no longer owned)
    // says why and changes nothing.
    try {
        app->ServerCallController->RequestServerCall(std::make_shared<SellPlayers>(
            std::vector<std::int32_t>{playerToRelease.PlayerID}, std::make_shared<ReleasePlayersCall>(playerStartingXI)));
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        ServerCallServices::ShowToast(e.what());
    }
}

RemovePlayerFromTacticsOpts::RemovePlayerFromTacticsOpts(Player player) : playerToRemove(std::move(player)) {}

void RemovePlayerFromTacticsOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-remove-from-tactics"));
    SetText(Content, Translation::TemplateReplace(Translation::GetText("gvx-remove-from-tactics-confirm"),
                                                  {{"Name", surname(playerToRemove)}}));
    SetText(Proceed, Translation::GetText("confirm"));
}

SwapPlayerOpts::SwapPlayerOpts(std::int32_t playerId, std::int32_t swappingPlayerId, std::int32_t lineupIndex)
    : PlayerID(playerId), SwappingPlayerID(swappingPlayerId), lineUpIndex(lineupIndex) {
    isPurchase = false;
    // Copied to a local so that the action holds the id itself and not a pointer to this record.
    const std::int32_t chosen = swappingPlayerId;
    OnConfirm = [chosen] { EmitOnAppBus(SwapPlayerEvent(chosen)); };
}

void SwapPlayerOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-confirm-swap"));
    if (TextComponents[Content]) TextComponents[Content]->gameObject()->SetActive(false);
    SetText(Proceed, Translation::GetText("confirm"));
    // One local map serves both lookups, since an iterator may only be compared with the end of
    // the map it came from.
    const auto players = GVXController::GVXaccount.Players();
    GameObject* holder = imageContainer.get();
    if (const auto current = players.find(PlayerID); current != players.end()) {
        cardIn(current->second, CardConstants::CardSize::Large, holder, false, true);
    } else if (holder) {
        // With no current player to show, the two named children of the holder are hidden instead;
        // the chosen card still goes to the right half.
        for (const char* hidden : {"TacticsCard", "Image"})
            if (Transform* t = holder->transform()->Find(hidden)) t->gameObject()->SetActive(false);
    }
    if (const auto chosen = players.find(SwappingPlayerID); chosen != players.end())
        cardIn(chosen->second, CardConstants::CardSize::Large, holder, true, true);
}

}  // namespace GVX

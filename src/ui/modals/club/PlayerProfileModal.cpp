/*
 * Shows one owned player's card and statistics and carries his release through to the line-up.
 * InitModal fills the view and decides whether the release button appears. Pressing it only emits
 * a request; the release is handled when a ReleasePlayersCall event comes back to
 * ReleasePlayerCallBack. If he stood in the line-up, that handler emits PlayerRemovedFromTactics,
 * which RemovePlayerFromTactics in this same class receives to empty his place, replace him as
 * captain if needed and request a save. Both handlers depend on listen having subscribed them.
 */
#include "ui/modals/club/PlayerProfileModal.h"

#include "app/assets/AddressablesController.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/requests/SaveUserProfile.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/tactics/AutoPick.h"
#include "ui/club/tactics/TacticsEvents.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/CardInHolder.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIController.h"

#include <algorithm>

namespace GVX {

namespace {
constexpr const char* kStats = "Content/PlayerContent/PlayerStats/";

// A missing object or text component is skipped, so a layout without one of the parts still gets
// the others filled.
void setText(GameObject* go, const std::string& text) {
    if (go)
        if (auto* t = go->GetComponent<ui::Text>()) t->text = text;
}

// Tests bit 0 of Position, so 1 and 3 count as goalkeeper and 2 does not. A player without a
// record counts as an outfield player.
bool isGoalkeeper(const Player& p) {
    try {
        return (p.PlayerData().Position & 1) != 0;
    } catch (const std::out_of_range&) {
        return false;
    }
}
}  // namespace

void PlayerProfileModal::Awake() {
    // Both this and OnEnable ask to listen; the check in listen makes the second request do
    // nothing.
    SetUpModalNew();
    listen(true);
}

void PlayerProfileModal::OnEnable() {
    listen(true);
    const std::string s = kStats;
    setText(Part(s + "CleanSheets/ContentHeader/Text"), Translation::GetText("gvx-clean-sheet"));
    setText(Part(s + "Goals/ContentHeader/Text"), Translation::GetText("gvx-goals-scored"));
    setText(Part(s + "Assists/ContentHeader/Text"), Translation::GetText("assists"));
    setText(Part(s + "Apps/ContentHeader/Text"), Translation::GetText("gvx-apps"));
    setText(Part(s + "Avp/ContentHeader/Text"), Translation::GetText("Squad-AvgPerformance"));
    setText(Part(s + "Motm/ContentHeader/Text"), Translation::GetText("gvx-motm-accro"));
    setText(Part("Content/PlayerInfoContainer/ReleasePlayerBtn/ButtonText"), Translation::GetText("gvx-release-player"));
}

void PlayerProfileModal::OnDisable() { listen(false); }

void PlayerProfileModal::listen(bool add) {
    EventManager* bus = AppBus();
    // Returns early when the state already matches, so no handler is added twice. Without a bus
    // listening_ stays unchanged, and a later call can still subscribe.
    if (!bus || listening_ == add) return;
    listening_ = add;
    if (add) {
        bus->AddListener(this, &PlayerProfileModal::ReleasePlayerCallBack);
        bus->AddListener(this, &PlayerProfileModal::RemovePlayerFromTactics);
    } else {
        bus->RemoveListener(this, &PlayerProfileModal::ReleasePlayerCallBack);
        bus->RemoveListener(this, &PlayerProfileModal::RemovePlayerFromTactics);
    }
}

void PlayerProfileModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const PlayerProfileModalOpts*>(record);
    if (!opts) return;
    const auto players = GVXController::GVXaccount.Players();
    if (opts->ForceTutorialSetup) {
        // The tutorial ignores the player in the record and takes the first one owned. With no
        // players at all, player keeps its previous value.
        if (!players.empty()) player = players.begin()->second;
    } else {
        player = opts->Player;
    }
    if (!player) return;
    const auto lineUp = GVXController::GVXaccount.GetTacticsLineup();
    // Worked out once when the modal opens, then passed along with the release request.
    playerIsInFirstTeam = std::any_of(lineUp.begin(), lineUp.end(), [&](const Player& p) { return p.PlayerID == player->PlayerID; });
    try {
        const PlayerData& data = player->PlayerData();
        SetModalTitle(data.Forename + " " + data.Surname);
    } catch (const std::out_of_range&) {
    }
    if (GameObject* holder = Part("Content/PlayerInfoContainer/PlayerCard"); holder && AddressablesController::Instance) {
        // The callback captures this id and not the modal, so it doesn't rely on the modal still
        // existing when the card arrives.
        const std::int32_t id = player->PlayerID;
        AddressablesController::Instance->CreateUsersPlayerCard(*player, CardConstants::CardSize::Large, holder->transform(), {},
                                                               [id](GameObject* card) {
                                                                   if (!card) return;
                                                                   CardInHolder::Fit(card);
                                                                   auto& fresh = GVXController::GVXaccount.newPlayersIDsList;
                                                                   // Once his card has been created the player stops
                                                                   // counting as new. A null card returns earlier and
                                                                   // leaves him in the list.
                                                                   fresh.erase(std::remove(fresh.begin(), fresh.end(), id), fresh.end());
                                                               });
    }
    const std::string s = kStats;
    const bool keeper = isGoalkeeper(*player);
    setText(Part(s + "CleanSheets/CleanSheets"), std::to_string(player->CleanSheets));
    setText(Part(s + "Goals/Goals"), std::to_string(player->GoalsScored));
    // Goals and clean sheets exclude each other: a keeper shows clean sheets, anyone else goals.
    if (GameObject* goals = Part(s + "Goals")) goals->SetActive(!keeper);
    if (GameObject* sheets = Part(s + "CleanSheets")) sheets->SetActive(keeper);
    setText(Part(s + "Assists/Assists"), std::to_string(player->Assists));
    setText(Part(s + "Apps/Apps/Apps"), std::to_string(player->GamesPlayed));
    setText(Part(s + "Motm/Motm"), std::to_string(player->ManOfTheMatch));
    if (GameObject* release = Part("Content/PlayerInfoContainer/ReleasePlayerBtn")) {
        release->SetActive(CanReleasePlayer());
        if (auto* b = release->GetComponent<ui::Button>()) {
            // The modal can be initialised again for another player, and leftover listeners would
            // emit the request more than once per click.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { ShowConfirmModalForSell(); });
        }
    }
}

// Refuses in three cases: a season pass card, a squad of 16 or fewer, and the only goalkeeper.
// With 17 players an outfield player can go, while a keeper can go only if a second one is owned.
bool PlayerProfileModal::CanReleasePlayer() const {
    if (!player || player->CardType == CardConstants::PlayerCardType::SeasonPass) return false;
    const auto players = GVXController::GVXaccount.Players();
    if (players.size() < 17) return false; // a release leaves at least 16
    if (!isGoalkeeper(*player)) return true;
    const auto keepers = std::count_if(players.begin(), players.end(), [](const auto& p) { return isGoalkeeper(p.second); });
    return keepers != 1;
}

// Releases nothing itself; it asks for confirmation by event, telling the receiver whether he is
// in the first team.
void PlayerProfileModal::ShowConfirmModalForSell() {
    if (player) EmitOnAppBus(ReleasePlayerOpts(*player, playerIsInFirstTeam));
}

void PlayerProfileModal::ShowConfirmModalForRemovePlayer() {
    if (player) EmitOnAppBus(RemovePlayerFromTacticsOpts(*player));
}

void PlayerProfileModal::ReleasePlayerCallBack(const ReleasePlayersCall& e) {
    if (!player) return;
    EmitOnAppBus(OnPlayerReleased(*player));
    EmitOnAppBus(CurrencyValueChanged());
    // Has to go out before the modals close, because after OnDisable this modal no longer hears it
    // and his line-up entry would stay. The 0 doesn't matter here, as RemovePlayerFromTactics
    // ignores the event's content and uses player.
    if (e.PlayerInTactics) EmitOnAppBus(PlayerRemovedFromTactics(0));
    if (ModalController::Instance) ModalController::Instance->CloseAllModal();
}

void PlayerProfileModal::RemovePlayerFromTactics(const PlayerRemovedFromTactics&) {
    if (!player) return;
    auto tactics = GVXController::GVXaccount.Tactics();
    if (!tactics || !tactics->lineUp) return;
    auto& lineUp = *tactics->lineUp;
    const auto at = std::find(lineUp.begin(), lineUp.end(), player->PlayerID);
    // A player who isn't in the line-up ends it here, with no reload and no save.
    if (at == lineUp.end()) return;
    *at = -1;
    // His entry was set to -1 rather than erased, so the other positions keep their index: 7, 12,
    // 9 without player 12 becomes 7, -1, 9. Storing this first means the captain is picked with
    // the emptied line-up already in the account.
    GVXController::GVXaccount.SetTactics(tactics);
    if (tactics->inst && tactics->inst->captainid == player->PlayerID) AutoPick::PickBestCaptainRole();
    if (UIController::Instance) UIController::Instance->ReloadScreen(UIController::CurrentScreen);
    // The save is requested last, after both line-up and captain have changed. Without a server
    // call controller the change stays in the local account.
    if (GVXController* app = GVXController::Instance.get(); app && app->ServerCallController)
        app->ServerCallController->RequestServerCall(std::make_shared<SaveUserProfile>());
}

}  // namespace GVX

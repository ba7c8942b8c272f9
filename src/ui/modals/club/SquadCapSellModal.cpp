/*
 * Sells cards of one type in fixed batches from a modal, and fills a warning dialog that can lead
 * to it. Awake fills the panel and builds the rows; a sell button then picks card ids in
 * ReleaseCurrentSelectedPlayers, which ValidatePlayerSelling checks before queuing a SellPlayers
 * call. That call carries a RefreshCardsCount event, and when such an event arrives on the app bus
 * the counts and buttons are computed again. Rows have no type of their own: a row's position
 * among its siblings is the numeric value of its card type, so the scene order and the enum must
 * agree.
 */
#include "ui/modals/club/SquadCapSellModal.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/SellPlayers.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIController.h"

#include <algorithm>
#include <set>

namespace GVX {

namespace {
using CardType = CardConstants::PlayerCardType;

void setText(GameObject* go, const std::string& text) {
    if (go)
        if (auto* t = go->GetComponent<ui::Text>()) t->text = text;
}
std::string numbered(const char* key, const std::string& number) {
    return Translation::TemplateReplace(Translation::GetText(key), {{"Number", number}});
}
// Searches depth first by name and returns the first match, so a nested object under an earlier
// sibling wins over a direct child further on. The root itself is not tested.
GameObject* descendant(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        GameObject* child = root->transform()->GetChild(i)->gameObject();
        if (child->name == name) return child;
        if (GameObject* deeper = descendant(child, name)) return deeper;
    }
    return nullptr;
}
const char* typeName(CardType type) {
    switch (type) {
        case CardType::Silver: return "Silver";
        case CardType::Green: return "Green";
        case CardType::Blue: return "Blue";
        case CardType::Purple: return "Purple";
        case CardType::Gold: return "Gold";
        default: return "Special";
    }
}
}  // namespace

SquadCapWarningOpts::SquadCapWarningOpts(GVXAccount::AccountPlayerCapState state) : warningState(state) {
    cancelButtonEnabled = true;
    confirmSecondButtonEnabled = true;
    OnConfirm = [] {
        if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::PlayerExchangeOptions, true);
    };
    OnSecondaryAction = [] { ShowSquadCapModal(); };
    OnCancel = [] {};
}

void SquadCapWarningOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-squadcap-title"));
    SetText(Content, Translation::GetText(GVXAccount::GetAccountWarningText(warningState)));
    SetText(Proceed, Translation::GetText("gvx-go-to-squadcap"));
    SetText(SecondConfirm, Translation::GetText("gvx-go-to-playerexchange"));
}

// The generic modal is closed before the sell modal is requested. Being static, this needs no live
// record, so the button action that calls it captures nothing.
void SquadCapWarningOpts::ShowSquadCapModal() {
    if (!ModalController::Instance) return;
    ModalController::Instance->CloseModal(UIConstants::Modal::Generic);
    ModalController::Instance->ShowModal(UIConstants::Modal::SquadCapSell);
}

void SquadCapSellModal::Awake() {
    FirebaseEventLogger::LogEvent("visitSquadCapModal", true);
    SetUpModalNew();
    // The bus can be null, so listening_ records whether the listener was really added, and
    // OnDestroy removes it on that condition.
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &SquadCapSellModal::RefreshUIAfterSell);
        listening_ = true;
    }
    const auto& account = GVXController::GVXaccount;
    setText(Part("TopPanel/CurrentClubValue/ClubValueAmount"), std::to_string(account.Club_Value()));
    setText(Part("Tabs/CustomSellTab/ButtonText"), Translation::GetText("gvx-custom-sell"));
    SetModalTitle(Translation::GetText("gvx-squad-cap"));
    setText(Part("TopPanel/CurrentClubValue/ClubValueTitle"), Translation::GetText("gvx-club-value"));
    setText(Part("TopPanel/CurrentPlayers/Title"), numbered("gvx-total-players-title", std::to_string(account.Players().size())));
    setText(Part("Content/CustomSell/Text"), Translation::GetText("gvx-sell-players-description"));
    PopulateCustomSellRows();
}

void SquadCapSellModal::OnDestroy() {
    if (EventManager* bus = AppBus(); bus && listening_) bus->RemoveListener(this, &SquadCapSellModal::RefreshUIAfterSell);
    listening_ = false;
}

// Counts over a copy of the account's players, taken anew on each call, so the result reflects the
// account at that moment and not a cached number.
std::size_t SquadCapSellModal::ownedOfType(CardType type) {
    const auto players = GVXController::GVXaccount.Players();
    return static_cast<std::size_t>(
        std::count_if(players.begin(), players.end(), [type](const auto& p) { return p.second.CardType == type; }));
}

// Takes the template's parent and treats its children, the template included, as the rows. The
// list is rebuilt in child order, which lets RefreshUIAfterSell use a card type as an index into
// it.
void SquadCapSellModal::PopulateCustomSellRows() {
    GameObject* templ = Part("Content/CustomSell/Viewport/OptionsPanel/CardBox");
    if (!templ) return;
    Transform* parent = templ->transform()->parent();
    customSellObjectsList.clear();
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* row = parent->GetChild(i)->gameObject();
        row->SetActive(true);
        // The child index becomes the type here; moving a row in the scene would make it count and
        // sell another type.
        const auto type = static_cast<CardType>(i);
        const std::size_t n = ownedOfType(type);
        setText(descendant(row, "Title"), numbered("gvx-total-number", std::to_string(n)));
        setText(descendant(row, "RewardTitle"), Translation::GetText(std::string("gvx-") + typeName(type) + "-players"));
        for (int batch : kBatches) SetupSellButtons(row, n, batch, type);
        customSellObjectsList.push_back(row);
    }
}

void SquadCapSellModal::SetupSellButtons(GameObject* row, std::size_t ownedOfThisType, int batch, CardType type) {
    GameObject* go = descendant(row, "Sell" + std::to_string(batch));
    auto* button = go ? go->GetComponent<ui::Button>() : nullptr;
    if (!button) return;
    const std::size_t owned = GVXController::GVXaccount.Players().size();
    // Two limits apply: the type must hold a full batch, and the club must own more than the batch
    // plus 16. With 30 cards owned, a batch of 10 passes (30 > 26) while a batch of 25 does not
    // (30 <= 41).
    if (ownedOfThisType < static_cast<std::size_t>(batch) || owned <= static_cast<std::size_t>(batch) + kSmallestSquad) {
        button->SetInteractable(false);
    } else {
        // This method runs again after a sale, so the old listener has to go first; otherwise one
        // click would start several releases.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, batch, type] { ReleaseCurrentSelectedPlayers(batch, type); });
    }
    setText(descendant(go, "ButtonText"), numbered("gvx-sell-players", std::to_string(batch)));
}

// Collects up to batch ids of the type, in the order GetPlayersByRatingDescending gives, and
// passes over cards in the tactics line-up. The selection is made at click time, so it follows
// line-up changes made since the button was set up.
void SquadCapSellModal::ReleaseCurrentSelectedPlayers(int batch, CardType type) {
    const auto& account = GVXController::GVXaccount;
    std::vector<Player> candidates;
    for (const Player& p : account.GetPlayersByRatingDescending())
        if (p.CardType == type) candidates.push_back(p);
    std::set<std::int32_t> lineUp;
    for (const Player& p : account.GetTacticsLineup()) lineUp.insert(p.PlayerID);
    std::vector<std::int32_t> ids;
    // Counts down over consecutive line-up cards and is set back to 20 by a card that can be sold.
    // The twentieth line-up card in a row ends the search, even if later candidates are free.
    int lineUpRun = 20;
    for (const Player& p : candidates) {
        if (static_cast<int>(ids.size()) >= batch) break;
        if (lineUp.count(p.PlayerID)) {
            if (--lineUpRun <= 0) break;
            continue;
        }
        ids.push_back(p.PlayerID);
        lineUpRun = 20;
    }
    // Line-up cards can leave fewer ids than the batch asks for. The toast gives the number found,
    // and the shorter list still goes on to validation: a batch of 10 with 7 free cards continues
    // with 7.
    if (static_cast<int>(ids.size()) < batch)
        ServerCallServices::ShowToast(numbered("gvx-release-less-players", std::to_string(ids.size())));
    ValidatePlayerSelling(ids, type);
}

// Checks squad size first, then goalkeepers, and stops at the first failure with its own toast.
// With 40 cards owned, 24 ids pass and leave 16, while 25 fail because 40 < 41.
void SquadCapSellModal::ValidatePlayerSelling(const std::vector<std::int32_t>& ids, CardType type) {
    const std::size_t owned = GVXController::GVXaccount.Players().size();
    if (owned < ids.size() + kSmallestSquad) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-squadcap-full-team-error"));
        return;
    }
    if (!ValidateGK(ids)) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-squadcap-gk-error"));
        return;
    }
    // An empty list reaches this point if the two checks pass, and ends here without a server
    // call.
    if (ids.empty()) return;
    if (GVXController* app = GVXController::Instance.get(); app && app->ServerCallController)
        app->ServerCallController->RequestServerCall(std::make_shared<SellPlayers>(ids, std::make_shared<RefreshCardsCount>(type)));
}

// Subtracts the keepers found among the ids from those owned and requires at least one to remain.
// With 2 keepers, selling one passes and selling both fails; a club with no keeper fails whatever
// the ids are.
bool SquadCapSellModal::ValidateGK(const std::vector<std::int32_t>& ids) {
    const auto keepers = GVXController::GVXaccount.GetPlayersByPosition(1);
    std::int64_t left = static_cast<std::int64_t>(keepers.size());
    for (std::int32_t id : ids)
        if (std::any_of(keepers.begin(), keepers.end(), [id](const Player& k) { return k.PlayerID == id; })) --left;
    return left > 0;
}

void SquadCapSellModal::RefreshUIAfterSell(const RefreshCardsCount& e) {
    const auto& account = GVXController::GVXaccount;
    setText(Part("TopPanel/CurrentClubValue/ClubValueAmount"), std::to_string(account.Club_Value()));
    setText(Part("TopPanel/CurrentPlayers/Title"),
            numbered("gvx-total-players-title", std::to_string(account.Players().size()) + "/" + std::to_string(kSquadCap)));
    // The cast to an unsigned type turns a negative value into a huge one, so the single bounds
    // check below covers both ends.
    const auto index = static_cast<std::size_t>(e.cardType);
    if (index < customSellObjectsList.size())
        setText(descendant(customSellObjectsList[index], "Title"), numbered("gvx-total-number", std::to_string(ownedOfType(e.cardType))));
    // All rows are gone through, not just the sold type's, because the smaller squad total can
    // also rule out batches of other types.
    UpdateSellButtonsBasedOnPlayers();
}

void SquadCapSellModal::UpdateSellButtonsBasedOnPlayers() {
    for (std::size_t i = 0; i < customSellObjectsList.size(); ++i) {
        const auto type = static_cast<CardType>(i);
        const std::size_t n = ownedOfType(type);
        for (int batch : kBatches) SetupSellButtons(customSellObjectsList[i], n, batch, type);
    }
}

}  // namespace GVX

/*
 * Runs the purchase of draft players from choice to server reply. SelectDraftPlayerModal sorts the
 * offered players by rating, gives the slots a DraftPlayerSelect each and answers their add and
 * remove buttons by moving points between the remaining and the spent total; its confirm only
 * sends events with the picks and the totals. ConfirmDraftSelectionModal shows a list of picks
 * with their summed cost and sends the purchase, and what follows the purchase runs from the
 * reply's callback. Both price a card through GetDraftCost, which reads the server metadata. A
 * third modal only shows explanatory texts.
 */
#include "ui/modals/club/DraftModals.h"

#include "app/account/GVXMetaData.h"
#include "app/assets/AddressablesController.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/requests/SeasonalDraftPurchase.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/MonetaryHelpers.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/launch/MatchDayFlow.h"
#include "app/launch/Tutorial.h"
#include "app/records/DraftPointsCost.h"
#include "platform/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/tactics/AutoPick.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/CardInHolder.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/PlayerCardView.h"

#include <algorithm>

namespace GVX {

namespace {
constexpr const char* kCards = "Content/DraftOptions/CardContainer/";

// Gives null for a null root or a missing path, and setText ignores null, so a layout without some
// part loses that text and nothing else.
GameObject* child(GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void setText(GameObject* go, const std::string& text) {
    if (go)
        if (auto* t = go->GetComponent<ui::Text>()) t->text = text;
}
// Players are matched by id alone; differences elsewhere in the record do not count.
bool same(const PlayerData& a, const PlayerData& b) { return a.PlayerID == b.PlayerID; }
// The highest draft level of the player's card type; 1, with an error line,
// while the server's card-type table is not known.
std::int32_t maxLevel(const PlayerData& p) {
    try {
        return p.GetMaxLevel();
    } catch (const std::out_of_range& e) {
        Debug::LogError(e.what());
        return 1;
    }
}
std::string points(std::int64_t value) { return MonetaryHelpers::GetValueText(static_cast<double>(value), true, ""); }
}  // namespace

// --- A candidate -----------------------------------------------------------------

void DraftPlayerSelect::InitPlayer(const PlayerData& data, std::int32_t level, bool large) {
    playerData = data;
    CardLevel = level;
    GameObject* holder = child(gameObject(), "CardContainer");
    if (holder && AddressablesController::Instance) {
        // The rating is copied for the callback, which may run after data is gone.
        const std::int32_t rating = data.Rating;
        AddressablesController::Instance->CreatePlayerCard(
            data, large ? CardConstants::CardSize::Large : CardConstants::CardSize::Small, holder->transform(), {},
            [rating, large](GameObject* card) {
                if (!card) return;
                CardInHolder::Fit(card);
                if (auto* view = card->GetComponentInChildren<PlayerCardView>(true)) view->UpdateRating(rating);
                // Only the large card, the one in the first slot, reports that it has loaded;
                // onStarLoaded turns that into the tutorial's highlight event.
                if (large) EmitOnAppBus(DraftSelectionPlayerFullyLoaded());
            });
    }
    SetInitialDraftCost(SelectDraftPlayerModal::GetDraftCost(data));
    setText(child(gameObject(), "RemovePlayerButton/ButtonText"), ToUpperText(Translation::GetText("gvx-removemember")));
}

void DraftPlayerSelect::SetAddPlayerButtonListener(std::function<void(DraftPlayerSelect&)> handler) {
    if (GameObject* go = child(gameObject(), "AddPlayerButton"))
        if (auto* b = go->GetComponent<ui::Button>()) {
            // Cleared first, so setting the listener again replaces the old one and a press is not
            // handled twice.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this, handler] { handler(*this); });
        }
}

void DraftPlayerSelect::SetRemovePlayerButtonListener(std::function<void(DraftPlayerSelect&)> handler) {
    if (GameObject* go = child(gameObject(), "RemovePlayerButton"))
        if (auto* b = go->GetComponent<ui::Button>()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this, handler] { handler(*this); });
        }
}

void DraftPlayerSelect::EnableInitialAddButton(bool on) {
    if (GameObject* go = child(gameObject(), "AddPlayerButton")) go->SetActive(on);
}

void DraftPlayerSelect::SetInitialDraftCost(std::int64_t cost) {
    setText(child(gameObject(), "AddPlayerButton/ButtonText"), std::to_string(cost));
}

// --- The selection ------------------------------------------------------------------

std::int64_t SelectDraftPlayerModal::GetDraftCost(const PlayerData& player) {
    // The table is looked up and parsed at each call, not cached. Without it the cost is 0, so
    // adding a player takes no points.
    const auto table = GVXMetaData::Sections.find("BaseCardClubValuePoints");
    if (table == GVXMetaData::Sections.end()) {
        Debug::LogError("The draft costs are not known: the server metadata has no BaseCardClubValuePoints");
        return 0;
    }
    const DraftPointsCost cost = DraftPointsCost::FromJson(table->second);
    switch (static_cast<CardConstants::PlayerCardType>(player.CardType)) {
        case CardConstants::PlayerCardType::Silver: return cost.Silver;
        case CardConstants::PlayerCardType::Green: return cost.Green;
        case CardConstants::PlayerCardType::Blue: return cost.Blue;
        case CardConstants::PlayerCardType::Purple: return cost.Purple;
        case CardConstants::PlayerCardType::Gold: return cost.Gold;
        // A card type not named above takes the LimitedEdition price.
        default: return cost.LimitedEdition;
    }
}

// Points into the selection list, so a caller can change the level in place; null means the player
// has no entry. Use it before anything is added to the list, as an append may move the entries.
std::int32_t* SelectDraftPlayerModal::SelectedLevel(const PlayerData& player) {
    for (auto& [p, level] : currentSelectedDraftPlayers)
        if (same(p, player)) return &level;
    return nullptr;
}

void SelectDraftPlayerModal::Awake() {
    SetUpModalNew();
    if (auto* confirm = PartComponent<ui::Button>("ConfirmButton")) {
        confirm->onClick.RemoveAllListeners();
        confirm->onClick.AddListener([this] { OnConfirm(); });
    }
}

void SelectDraftPlayerModal::OnEnable() {
    setText(Part(std::string(kCards) + "PointsRemaining/PointsRemainingTitle"), Translation::GetText("gvx-points-remaining"));
    setText(Part(std::string(kCards) + "StarPlayer/StarPlayerTitle"), Translation::GetText("gvx-elite-player"));
    setText(Part("ConfirmButton/ButtonText"), Translation::GetText("confirm"));
}

// The bus holds this object as a listener, so it has to be taken off before the object goes. The
// flag limits the removal to the case where it was added.
void SelectDraftPlayerModal::OnDestroy() {
    if (EventManager* bus = AppBus(); bus && listening_) bus->RemoveListener(this, &SelectDraftPlayerModal::onStarLoaded);
    listening_ = false;
}

// The tutorial's highlight follows the star's card once it is loaded.
void SelectDraftPlayerModal::onStarLoaded(const DraftSelectionPlayerFullyLoaded&) { EmitOnAppBus(TutorialHighlightEvent()); }

void SelectDraftPlayerModal::writePoints() {
    setText(Part(std::string(kCards) + "PointsRemaining/PointsTotal"), points(draftPointsRemaining));
    setText(Part(std::string(kCards) + "PointsSpent/PointsTotal"), points(draftPointsSpent));
}

void SelectDraftPlayerModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const SelectDraftPlayerModalOpts*>(record);
    // An empty list must stop here: the title further down reads the first player.
    if (!opts || opts->DraftPlayers.empty()) return;
    playersToDisplay = opts->DraftPlayers;
    // Highest rating first, so index 0 is the star; the stable sort keeps players of equal rating
    // in the order of the record.
    std::stable_sort(playersToDisplay.begin(), playersToDisplay.end(),
                     [](const auto& a, const auto& b) { return a.first.Rating > b.first.Rating; });
    draftPointsRemaining = opts->DraftPointsValue;
    draftPointsSpent = opts->DraftPointsSpent;
    pitchIndex = opts->PitchIndex;
    // Slots are filled in this order: the star, then the children of the top row, then those of
    // the bottom row. With more players than slots the lowest rated are not shown; with fewer, the
    // spare slots only lose their add button.
    std::vector<GameObject*> containers;
    if (GameObject* star = Part(std::string(kCards) + "StarPlayer")) containers.push_back(star);
    for (const char* row : {"OtherPlayerContainer/TopRow", "OtherPlayerContainer/BottomRow"})
        if (GameObject* parent = Part(std::string(kCards) + row))
            for (int i = 0; i < parent->transform()->childCount(); ++i) containers.push_back(parent->transform()->GetChild(i)->gameObject());
    for (std::size_t i = 0; i < containers.size(); ++i) {
        if (i >= playersToDisplay.size()) {
            if (GameObject* add = child(containers[i], "AddPlayerButton")) add->SetActive(false);
            continue;
        }
        auto* c = containers[i]->GetComponent<DraftPlayerSelect>();
        if (!c) c = containers[i]->AddComponent<DraftPlayerSelect>();
        const auto& [data, level] = playersToDisplay[i];
        c->InitPlayer(data, level, i == 0);
        c->SetAddPlayerButtonListener([this](DraftPlayerSelect& s) { OnInitialDraftAdd(s); });
        c->SetRemovePlayerButtonListener([this](DraftPlayerSelect& s) { OnRemoveDraftPlayer(s); });
        draftPlayerSelects.push_back(c);
        // A start above 0 means the player counts as picked on opening and his add button is
        // hidden; no points are taken for it here, as the totals come from the record. With a
        // maximum of 5, a star at level 5 starts at 4, another player at level 5 starts at 5 and
        // one at level 3 starts at 2; one at level 1 starts at 0 and is left unpicked.
        std::int32_t start = 0;
        if (i == 0) {
            if (data.CardType != static_cast<std::int32_t>(CardConstants::PlayerCardType::Gold))
                setText(child(containers[0], "StarPlayerTitle"), Translation::GetText("gvx-best-player"));
            if (level > 1) start = level - 1;
        } else if (level == maxLevel(data)) {
            start = level;
        } else if (level >= 2) {
            start = level - 1;
        }
        if (start > 0) {
            currentSelectedDraftPlayers.emplace_back(data, start);
            c->EnableInitialAddButton(false);
        }
    }
    SetModalTitle(Translation::TemplateReplace(Translation::GetText("gvx-select-draft-player-fc"),
                                               {{"Position", Helpers::GetPlayerPosString(playersToDisplay.front().first.Position)}}));
    writePoints();
    // The flag stops a second InitModal from adding the listener again.
    if (EventManager* bus = AppBus(); bus && !listening_) {
        bus->AddListener(this, &SelectDraftPlayerModal::onStarLoaded);
        listening_ = true;
    }
}

// Adds the player or raises his level by one, provided the cost fits the remaining points; a cost
// equal to the remainder still passes. The maximum level is checked before any points move, so a
// refused press changes nothing.
void SelectDraftPlayerModal::OnInitialDraftAdd(DraftPlayerSelect& c) {
    const std::int64_t cost = GetDraftCost(c.playerData);
    if (cost > draftPointsRemaining) return;
    if (std::int32_t* level = SelectedLevel(c.playerData)) {
        if (*level >= maxLevel(c.playerData)) return;
        ++*level;
    } else {
        currentSelectedDraftPlayers.emplace_back(c.playerData, std::max(1, c.CardLevel));
    }
    draftPointsRemaining -= cost;
    draftPointsSpent += cost;
    writePoints();
    c.EnableInitialAddButton(false);
}

// Gives back the cost of one level per press. A level below 1 has nothing to give back and is
// refused, which keeps repeated presses from raising the remaining total.
void SelectDraftPlayerModal::OnRemoveDraftPlayer(DraftPlayerSelect& c) {
    std::int32_t* level = SelectedLevel(c.playerData);
    if (!level || *level < 1) return;
    const std::int64_t cost = GetDraftCost(c.playerData);
    draftPointsRemaining += cost;
    draftPointsSpent -= cost;
    writePoints();
    // Tested before the decrement: from level 2 the first press leaves 1 with the add button still
    // hidden, and the second shows the button and leaves 0. The entry stays in the list, so a
    // later add raises it to 1 again.
    if (*level == 1) {
        c.EnableInitialAddButton(true);
        c.SetInitialDraftCost(cost);
    }
    --*level;
}

void SelectDraftPlayerModal::OnConfirm() {
    EmitOnAppBus(DisplayDraftPlayers(currentSelectedDraftPlayers, pitchIndex));
    EmitOnAppBus(UpdateDraftPoints(draftPointsRemaining, draftPointsSpent));
    CloseModalSafely();
}

// --- The confirmation -----------------------------------------------------------------

void ConfirmDraftSelectionModal::Awake() {
    SetUpModalNew();
    if (auto* confirm = PartComponent<ui::Button>("Buttons/ConfirmButton")) {
        confirm->onClick.RemoveAllListeners();
        confirm->onClick.AddListener([this] { OnConfirm(); });
    }
    if (auto* cancel = PartComponent<ui::Button>("Buttons/Cancel")) {
        cancel->onClick.RemoveAllListeners();
        cancel->onClick.AddListener([this] { CloseModalSafely(); });
    }
}

void ConfirmDraftSelectionModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const ConfirmDraftSelectionModalOpts*>(record);
    if (!opts) return;
    selectedDraftPlayers = opts->PlayersToConfirm;
    isFirstTimeDraft = opts->isFirstTimeDraft;
    costToDisplay = 0;
    GameObject* row = Part("OtherPlayerContainer/ScrollView/Viewport/TopRow");
    // The chosen cards side by side in the row, at least four cells wide.
    const int cells = std::max<int>(4, static_cast<int>(selectedDraftPlayers.size()));
    int cell = 0;
    for (const auto& [data, level] : selectedDraftPlayers) {
        if (row && AddressablesController::Instance) {
            const std::int32_t rating = data.Rating;
            // The cell is fixed when the card is requested, so the row keeps the order of the
            // picks even if the cards load in another order.
            const int at = cell++;
            AddressablesController::Instance->CreatePlayerCard(data, CardConstants::CardSize::Small, row->transform(), {},
                                                              [rating, at, cells](GameObject* card) {
                                                                  if (!card) return;
                                                                  CardInHolder::FitInCell(card, at, cells, 1);
                                                                  if (auto* view = card->GetComponentInChildren<PlayerCardView>(true))
                                                                      view->UpdateRating(rating);
                                                              });
        }
        costToDisplay += SelectDraftPlayerModal::GetDraftCost(data); // once per player, whatever his level
    }
    const std::size_t n = selectedDraftPlayers.size();
    setText(Part("Text"), Translation::TemplateReplace(
                              Translation::GetText(n == 1 ? "gvx-selected-draft-cost-single" : "gvx-selected-draft-cost-multiple"),
                              {{"cost", std::to_string(costToDisplay)}, {"number", std::to_string(n)}}));
    const std::int64_t value = GVXController::GVXaccount.Club_Value();
    if (GameObject* warning = Part("WarningText")) {
        // Shown while the club value covers the cost, with what would be left: a value of 500 and
        // a cost of 350 give 150. An equal cost shows 0; a higher one hides the text.
        warning->SetActive(costToDisplay <= value);
        if (costToDisplay <= value)
            setText(warning, Translation::TemplateReplace(Translation::GetText("gvx-draft-warning"),
                                                          {{"amount", std::to_string(value - costToDisplay)}}));
    }
}

// Sends one level per player id; should an id occur twice, the later level replaces the earlier.
// Nothing is closed here, so after a refused request the modal is still open.
void ConfirmDraftSelectionModal::OnConfirm() {
    std::map<std::int32_t, std::int32_t> levels;
    for (const auto& [data, level] : selectedDraftPlayers) levels[data.PlayerID] = level;
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->ServerCallController) return;
    // The callback keeps a handle, not a bare this, and tests it first, because the modal may be
    // closed before the server answers.
    Handle<ConfirmDraftSelectionModal> self(this);
    try {
        app->ServerCallController->RequestServerCall(std::make_shared<SeasonalDraftPurchase>(levels, [self](const std::any&) {
            if (self) self->OnDraftPointsPurchase();
        }));
    } catch (const std::exception& e) {
        Debug::LogError(e.what()); // an empty draft is refused before it is sent
    }
}

void ConfirmDraftSelectionModal::StartMatch(const OnCompletedFlowStep&) {
    MatchDayFlow::StartMatchFlowForType(GVXConstants::MatchType::Division);
}

void ConfirmDraftSelectionModal::OnDraftPointsPurchase() {
    EventManager* bus = AppBus();
    // Added before the event below is sent, so that this same step can start the match. StartMatch
    // is registered without an object, so it does not need the modal to stay alive.
    if (isFirstTimeDraft && bus) bus->AddListener(EventDelegate<OnCompletedFlowStep>(&ConfirmDraftSelectionModal::StartMatch));
    EmitOnAppBus(OnCompletedFlowStep(FlowStepCompletedDebug{}));
    AutoPick::AutoPickTeam();
    CloseModalSafely();
}

// --- Draft-point information ----------------------------------------------------------

void DraftPointInfoModal::InitModal(const EventBase* record) {
    // The texts are plain translations; the record is only passed to the base class.
    BaseModalUI::InitModal(record);
    setText(Part("TopPanel/Title"), Translation::GetText("gvx-club-value"));
    setText(Part("Content/CardContainer/Description"), Translation::GetText("gvx-club-value-description"));
    setText(Part("Content/CardContainer/Description2"), Translation::GetText("gvx-club-value-description2"));
}

}  // namespace GVX

/*
 * Fills the slots of an exchange with owned cards, shows what the choice amounts to, and sends it
 * to the backend. playersInSlots is the single record of the choice: the pick, remove, auto-pick
 * and cancel handlers change it, then recompute the average, redraw the slot cards and check the
 * challenge rows, in that order, since the check reads the average. requirementsInfo, set by an
 * event from outside, decides the slot count and whether challenge parts are drawn. Submitting
 * holds one call at a time, and its answer or its failure releases the screen for the next.
 */
#include "ui/club/exchange/PlayerExchangeScreen.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/ExchangePlayers.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/EventManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/modals/club/PlayerExchangeModals.h"
#include "ui/modals/club/PlayerExchangePickPlayerModal.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"

#include <algorithm>
#include <cmath>

namespace GVX {

namespace {
// Paths start at the screen's own game object. Code here that looks up the Grid, Rows or Reward
// object skips its work when nothing is found, so a renamed node shows up as a part left undrawn.
constexpr const char* Grid = "Container/ExchangeContainer/SelectCardsContainer/ScrollView/Viewport/OptionsPanel";
constexpr const char* Buttons = "Container/ExchangeContainer/BottomButtons";
constexpr const char* Requirements = "Container/ExchangeContainer/SpecificRequirementsContainer";
constexpr const char* Rows = "Container/ExchangeContainer/SpecificRequirementsContainer/ScrollView/Viewport/OptionsPanel";
constexpr const char* Reward = "Container/ExchangeContainer/PlayerCardReward/PlayerCard";
constexpr const char* RatingLine = "Container/ExchangeContainer/SelectCardsContainer/HeaderTextBlue";
// The smallest squad an exchange may leave, counted once per footballer:
// the backend's rule, which decides every exchange.
constexpr std::int32_t SmallestSquadLeft = 16;
// The position groups a challenge's position mask is read as, in the order
// they are tried (goalkeeper, left back, centre back, right back, defensive
// midfield, centre midfield, left wing, attacking midfield, right wing,
// centre forward); the backend reads a mask the same way.
constexpr std::int32_t PositionGroups[] = {1, 18, 4, 72, 32, 256, 9344, 2048, 37376, 16384};
// Gives the whole group, not just the bit that matched: mask 2 gives 18, so a footballer whose
// position has only bit 16 counts too. A mask that spans groups takes the first one in the list:
// 12 (4 and 8) gives 4, and 72 is never reached. No match gives 0, which no footballer's position
// can meet.
std::int32_t positionGroup(std::int32_t mask) {
    for (const std::int32_t g : PositionGroups)
        if (g & mask) return g;
    return 0;
}

// Null for a colour that is not listed, gold among them; InitScreen then falls back to a fixed
// title.
const char* titleKey(CardConstants::PlayerCardType t) {
    switch (t) {
        case CardConstants::PlayerCardType::Silver: return "gvx-wildcard-name-silver";
        case CardConstants::PlayerCardType::Green: return "gvx-wildcard-name-green";
        case CardConstants::PlayerCardType::Blue: return "gvx-wildcard-name-blue";
        case CardConstants::PlayerCardType::Purple: return "gvx-wildcard-name-purple";
        default: return nullptr;
    }
}
}  // namespace

// Wires the buttons and the two events that must arrive even while the screen is hidden: the
// exchange chosen, and the failure of a call still on its way. These stay subscribed until
// OnDestroy, unlike the picking events, which OnEnable and OnDisable handle.
void PlayerExchangeScreen::Awake() {
    SetupScreen();
    ScreenParts::SetActive(gameObject(), "Container/ExchangeContainer/SpecificRequirementsContainer", false);
    if (ui::Button* b = ScreenParts::Button(gameObject(), std::string(Buttons) + "/AutoPickButton"))
        b->onClick.AddListener([this] { AutopickForGeneralExchange(); });
    if (ui::Button* b = ScreenParts::Button(gameObject(), std::string(Buttons) + "/SubmitButton"))
        b->onClick.AddListener([this] { OnSubmit(); });
    if (ui::Button* b = ScreenParts::Button(gameObject(), std::string(Buttons) + "/x_Button_Cancel"))
        b->onClick.AddListener([this] { OnReload(); });
    if (ui::Button* b = ScreenParts::Button(gameObject(), "Container/ExchangeContainer/BackButton"))
        b->onClick.AddListener([] {
            if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::PlayerExchangeOptions, true);
        });
    EventManager& bus = ScreenParts::Bus();
    bus.AddListener(this, &PlayerExchangeScreen::OnPlayerCardTypeSet);
    bus.AddListener(this, &PlayerExchangeScreen::OnExchangeFailed);
    listening_ = true;
    InitScreen();
}

// OnDisable is called as well, for a screen destroyed while shown; if it has already run, its own
// flag makes the second call do nothing.
void PlayerExchangeScreen::OnDestroy() {
    if (listening_) {
        ScreenParts::Bus().RemoveListener(this, &PlayerExchangeScreen::OnPlayerCardTypeSet);
        ScreenParts::Bus().RemoveListener(this, &PlayerExchangeScreen::OnExchangeFailed);
    }
    listening_ = false;
    OnDisable();
}

void PlayerExchangeScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    VerifyUserCanUpcycle();
    // Rebuilds the slot dictionary, so each showing starts with empty slots.
    InitScreen();
    // Without this guard a second OnEnable with no OnDisable between would subscribe the picking
    // handlers twice.
    if (shownListening_) return;
    EventManager& bus = ScreenParts::Bus();
    bus.AddListener(this, &PlayerExchangeScreen::PickPlayer);
    bus.AddListener(this, &PlayerExchangeScreen::RemovePlayerFromSelection);
    bus.AddListener(this, &PlayerExchangeScreen::DisplayAutoPick);
    shownListening_ = true;
}

void PlayerExchangeScreen::OnDisable() {
    if (!shownListening_) return;
    // Emptied before the redraw, so RefreshPlayerCards removes the slot cards and draws none in
    // their place. The slot keys stay.
    for (auto& [slot, id] : playersInSlots) id = -1;
    RefreshPlayerCards();
    EventManager& bus = ScreenParts::Bus();
    bus.RemoveListener(this, &PlayerExchangeScreen::PickPlayer);
    bus.RemoveListener(this, &PlayerExchangeScreen::RemovePlayerFromSelection);
    bus.RemoveListener(this, &PlayerExchangeScreen::DisplayAutoPick);
    shownListening_ = false;
}

void PlayerExchangeScreen::OpenPickDialog(int slot, std::int32_t playerID) {
    pickSlot = slot;
    // The dialog lists the cards this exchange may take, without those in
    // the slots, and says which slot its pick fills.
    std::vector<std::int32_t> excluded;
    // One entry per slot, so an empty slot adds a -1: six slots with two filled give two card ids
    // and four times -1. The card in the slot being changed is in the list too.
    for (const auto& [i, id] : playersInSlots) excluded.push_back(id);
    ScreenParts::Bus().Emit(PlayerExchangePickPlayerModalOpts(playerID, slot, excluded, requirementsInfo));
}

// The slot number is the child index under the grid, so the order of the children in the layout is
// the order of the slots. Callers must expect null.
GameObject* PlayerExchangeScreen::SlotObject(int slot) const {
    GameObject* grid = ScreenParts::Object(gameObject(), Grid);
    Transform* t = grid ? grid->transform()->GetChild(slot) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Makes the keys 0 to NumberOfPlayersRequired - 1, all empty; six cards give slots 0 to 5.
// PickPlayer accepts only slots that have a key here, so this must run whenever the requirements
// change.
void PlayerExchangeScreen::InitPlayerSlotDictionary() {
    playersInSlots.clear();
    for (int i = 0; i < requirementsInfo.NumberOfPlayersRequired; ++i) playersInSlots[i] = -1;
}

// Redraws the whole screen from requirementsInfo and drops any cards chosen. It runs on Awake, on
// each showing and on each new exchange, so every step has to bear being repeated.
void PlayerExchangeScreen::InitScreen() {
    const char* key = titleKey(requirementsInfo.requiredPlayerCard);
    ScreenParts::SetText(gameObject(), "Container/ExchangeContainer/TitleBar/HeaderTextBlue",
                         IsChallenge() && requirementsInfo.ChallengeData
                             ? ToUpperText(Translation::GetText(requirementsInfo.ChallengeData->Title))
                             : (key ? Translation::GetText(key) : "Challenge"));
    ScreenParts::SetActive(gameObject(), Requirements, false);
    GameObject* grid = ScreenParts::Object(gameObject(), Grid);
    // The grid's children are reused for every exchange: those beyond the number required are
    // hidden, not removed, and come back when a larger exchange is chosen.
    if (grid)
        for (int i = 0; i < grid->transform()->childCount(); ++i) {
            GameObject* slot = grid->transform()->GetChild(i)->gameObject();
            const bool used = i < requirementsInfo.NumberOfPlayersRequired;
            slot->SetActive(used);
            if (auto* b = slot->GetComponent<ui::Button>()) {
                // InitScreen runs many times on the same buttons; without clearing them first, one
                // tap would open the pick dialog once for every earlier run.
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener([this, i] { OpenPickDialog(i, -1); });
            }
        }
    // Has to come before the average and the redraw below, which both read the slots.
    InitPlayerSlotDictionary();
    ScreenParts::SetActive(gameObject(), std::string(Buttons) + "/x_Button_Cancel", false);
    // Auto-pick serves the standard exchanges only.
    ScreenParts::SetActive(gameObject(), std::string(Buttons) + "/AutoPickButton", !IsChallenge());
    UpdateAverageRating();
    RefreshPlayerCards();
    if (IsChallenge()) {
        DrawPlayerCard();
        // Lays out the rows and their texts before CheckAdditionalCriteria goes through them again
        // by index to set the ticks.
        DrawAdditionalRequirementsPanel();
        CheckAdditionalCriteria();
    } else {
        DeletePlayerCards();
    }
}

// Only children carrying a PlayerCardView go; the rest of the reward's layout stays.
void PlayerExchangeScreen::DeletePlayerCards() {
    GameObject* reward = ScreenParts::Object(gameObject(), Reward);
    if (!reward) return;
    // Loops over a copy of the child list, because detaching a card changes the list itself.
    for (Transform* child : std::vector<Transform*>(reward->transform()->children()))
        if (child->gameObject()->GetComponent<PlayerCardView>()) {
            // Detached first, so the reward no longer counts the card among its children whenever
            // the destruction takes effect.
            child->SetParent(nullptr, false);
            Object::Destroy(child->gameObject());
        }
}

// The old card goes before anything is checked, so a challenge without data, or a footballer
// missing from the static data, leaves the reward without a card rather than with the previous
// challenge's.
void PlayerExchangeScreen::DrawPlayerCard() {
    DeletePlayerCards();
    GameObject* reward = ScreenParts::Object(gameObject(), Reward);
    if (!reward || !requirementsInfo.ChallengeData) return;
    const auto record = StaticData::PlayerDataDict.find(requirementsInfo.ChallengeData->PlayerID);
    if (record == StaticData::PlayerDataDict.end()) return;
    PlayerCardView* card = BuildPlayerCard(CardConstants::CardSize::Large, reward->transform());
    if (!card) return;
    if (auto* rt = card->GetComponent<ui::RectTransform>()) rt->Stretch();
    // A copy, because the card type is overwritten for display; the record in the static data
    // keeps its own type.
    PlayerData shown = record->second;
    shown.CardType = static_cast<std::int32_t>(requirementsInfo.rewardCardType);
    card->InitPlayerCard(shown);
}

// Rows are hidden, not destroyed, so that CriteriaRow can find them by name next time. Resetting
// the index makes the next row drawn Criteria0 again.
void PlayerExchangeScreen::ClearPanel() {
    if (GameObject* rows = ScreenParts::Object(gameObject(), Rows))
        for (Transform* row : rows->transform()->children()) row->gameObject()->SetActive(false);
    criteriaIndex = 0;
}

// Null when the rows panel or the template Criteria0 is missing. A copy takes over whatever the
// template shows at that moment, so the caller has to set its text and tick.
GameObject* PlayerExchangeScreen::CriteriaRow(int i) {
    GameObject* rows = ScreenParts::Object(gameObject(), Rows);
    if (!rows) return nullptr;
    const std::string name = "Criteria" + std::to_string(i);
    if (Transform* t = rows->transform()->Find(name)) return t->gameObject();
    Transform* first = rows->transform()->Find("Criteria0");
    if (!first) return nullptr;
    GameObject* copy = Object::Instantiate(first->gameObject(), rows->transform());
    copy->name = name;
    // Rows stand one under another, as far apart as the first is tall.
    auto* from = first->gameObject()->GetComponent<ui::RectTransform>();
    // Offsets count from the first row, not from the one before: with the first at y -10 and 40
    // tall, row 2 stands at -10 - 40 * 2 = -90.
    if (auto* rt = copy->GetComponent<ui::RectTransform>(); rt && from)
        rt->SetAnchoredPosition({from->anchoredPosition().x,
                                 from->anchoredPosition().y - from->sizeDelta().y * static_cast<float>(i)});
    return copy;
}

// The index moves on even when no row was found, so the requirements after it keep the same
// numbers here and in Tick.
GameObject* PlayerExchangeScreen::NextCriteriaRow() {
    GameObject* row = CriteriaRow(criteriaIndex);
    if (row) row->SetActive(true);
    ++criteriaIndex;
    return row;
}

// Rows carry no link to their requirement, only their place: rating, then nationalities, then
// positions. CheckAdditionalCriteria must go in the same order under the same conditions. A
// minimum rating, two nationalities and one position take rows 0, 1 to 2 and 3; without a minimum
// rating the nationalities start at row 0.
void PlayerExchangeScreen::DrawAdditionalRequirementsPanel() {
    ClearPanel();
    ScreenParts::SetActive(gameObject(), Requirements, true);
    ScreenParts::SetText(gameObject(), std::string(Requirements) + "/Title",
                         ToUpperText(Translation::GetText("gvx-requirements")));
    // Accepts a null row, which NextCriteriaRow may return.
    const auto write = [](GameObject* row, const std::string& text) {
        if (auto* t = row ? row->GetComponent<ui::Text>() : nullptr) t->text = text;
    };
    if (requirementsInfo.MinRating > 0)
        write(NextCriteriaRow(), ToUpperText(Translation::TemplateReplace(Translation::GetText("gvx-minimum-average-rating"),
                                                                           {{"Number", std::to_string(requirementsInfo.MinRating)}})));
    for (const auto& [country, count] : requirementsInfo.Nationality)
        write(NextCriteriaRow(), Translation::TemplateReplace(Translation::GetText("gvx-nationality-criteria"),
                                                              {{"Number", std::to_string(count)},
                                                               {"Nationality", StaticData::GetNationality(country)}}));
    for (const auto& [mask, count] : requirementsInfo.Position)
        write(NextCriteriaRow(), Translation::TemplateReplace(Translation::GetText("gvx-position-criteria"),
                                                              {{"Number", std::to_string(count)},
                                                               {"Position", Helpers::GetPlayerPosString(mask)}}));
}

void PlayerExchangeScreen::ClearCriteriaTicks() {
    if (GameObject* rows = ScreenParts::Object(gameObject(), Rows))
        for (Transform* row : rows->transform()->children()) ScreenParts::SetActive(row->gameObject(), "Checkbox/Tick", false);
}

// Sets the tick of the current row and moves on. It must be called once per requirement, met or
// not, or the later ticks land on the wrong rows.
void PlayerExchangeScreen::Tick(bool met) {
    GameObject* row = CriteriaRow(criteriaIndex);
    ++criteriaIndex;
    if (row) ScreenParts::SetActive(row, "Checkbox/Tick", met);
}

// Needs currentAveragePlayerRating to be up to date, so UpdateAverageRating has to run before it.
// One card may count towards several rows, such as its nationality and its position.
void PlayerExchangeScreen::CheckAdditionalCriteria() {
    criteriaIndex = 0;
    // Before the challenge test, so a standard exchange leaves no tick behind from an earlier
    // challenge.
    ClearCriteriaTicks();
    if (!IsChallenge()) return;
    GVXAccount& account = ScreenParts::Account();
    std::vector<PlayerData> records;
    // A chosen card for which the account gives no record counts towards no nationality or
    // position.
    for (std::int32_t id : chosen())
        if (const std::optional<PlayerData> r = account.GetPlayerData(id)) records.push_back(*r);
    if (requirementsInfo.MinRating > 0) Tick(currentAveragePlayerRating >= requirementsInfo.MinRating);
    for (const auto& [country, count] : requirementsInfo.Nationality) {
        // A plain local for the lambda to capture: C++17 does not allow capturing a structured
        // binding.
        const std::int32_t wanted = country;
        Tick(std::count_if(records.begin(), records.end(), [&](const PlayerData& r) { return r.CountryDataID == wanted; }) >= count);
    }
    for (const auto& [mask, count] : requirementsInfo.Position) {
        const std::int32_t group = positionGroup(mask);
        Tick(std::count_if(records.begin(), records.end(), [&](const PlayerData& r) { return (r.Position & group) != 0; }) >= count);
    }
}

// The ids come in slot order, as the map is sorted by slot, and empty slots are left out.
std::vector<std::int32_t> PlayerExchangeScreen::chosen() const {
    std::vector<std::int32_t> ids;
    for (const auto& [slot, id] : playersInSlots)
        if (id != -1) ids.push_back(id);
    return ids;
}

int PlayerExchangeScreen::FilledSlots() const { return static_cast<int>(chosen().size()); }

// Averages the filled slots only, so an empty slot does not pull the rating down; with none filled
// the result is 0 and nothing is divided.
void PlayerExchangeScreen::UpdateAverageRating() {
    GVXAccount& account = ScreenParts::Account();
    double sum = 0;
    int filled = 0;
    for (std::int32_t id : chosen())
        if (const std::optional<Player> p = account.GetPlayer(id)) {
            sum += p->GetLevelRating();
            ++filled;
        }
    // In the default rounding mode nearbyint sends a half to the even number: ratings 70 and 71
    // average 70.5 and give 70, while 71 and 72 give 72. The rounded value is the one compared
    // with a challenge's minimum.
    const double average = filled ? std::nearbyint(sum / filled) : 0;
    currentAveragePlayerRating = static_cast<std::int32_t>(std::clamp(average, 0.0, 100.0));
    ScreenParts::SetText(gameObject(), "Container/ExchangeContainer/SelectCardsContainer/HeaderTextBlue",
                         Translation::GetText("gvx-average-ratings-selected-players") +
                             std::to_string(currentAveragePlayerRating));
    if (ui::Image* reward = ScreenParts::Image(gameObject(), "Container/ExchangeContainer/PlayerCardReward/PlayerCard"))
        reward->color = CardLooks::FrameOf(requirementsInfo.rewardCardType);
}

// Draws the slots afresh from playersInSlots: the old cards are removed first, then one card is
// built for each filled slot. Call it after every change to the map, which does not redraw by
// itself.
void PlayerExchangeScreen::RefreshPlayerCards() {
    GVXAccount& account = ScreenParts::Account();
    for (int i = 0; i < requirementsInfo.NumberOfPlayersRequired; ++i) {
        GameObject* slot = SlotObject(i);
        if (!slot) continue;
        // Every card a redraw left in the slot goes, whatever it is called.
        for (Transform* child : std::vector<Transform*>(slot->transform()->children()))
            if (child->gameObject()->GetComponent<PlayerCardView>()) {
                child->SetParent(nullptr, false);
                Object::Destroy(child->gameObject());
            }
        // Asks contains first, because indexing a std::map with a missing key would insert it,
        // with a card id of 0.
        const std::int32_t id = playersInSlots.contains(i) ? playersInSlots[i] : -1;
        ScreenParts::SetActive(slot, "PlayerName", id == -1);
        if (id == -1) continue;
        const std::optional<Player> p = account.GetPlayer(id);
        if (!p) continue;
        PlayerCardView* card = BuildPlayerCard(CardConstants::CardSize::Small, slot->transform());
        if (!card) continue;
        if (auto* rt = card->GetComponent<ui::RectTransform>()) rt->Stretch();
        card->InitUsersPlayerCard(*p);
        // A tap on the card opens the dialog with the card's own id, where the empty slot's button
        // passes -1. Slot and id are captured by value, as they change with each turn of the loop.
        card->OverrideOnclick([this, i, id] { OpenPickDialog(i, id); });
    }
    // Cancel shows only while there is something to clear.
    ScreenParts::SetActive(gameObject(), std::string(Buttons) + "/x_Button_Cancel", FilledSlots() > 0);
}

// Only makes the choice; the slots change when DisplayAutoPick receives the event emitted at the
// end.
void PlayerExchangeScreen::AutopickForGeneralExchange() {
    if (IsChallenge()) return;
    // The lowest rated cards of the colour asked for, a footballer once.
    std::vector<Player> cards;
    for (const auto& [id, p] : ScreenParts::Account().Players())
        if (p.CardType == requirementsInfo.requiredPlayerCard) cards.push_back(p);
    // Lowest first, and cards of equal rating keep the account's order, so the same squad gives
    // the same pick.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Player& a, const Player& b) { return a.GetLevelRating() < b.GetLevelRating(); });
    std::vector<Player> pick;
    // Ratings 50 and 52 for one footballer and 55 for another give the 50 and the 55. With too few
    // different footballers the pick is shorter than the exchange needs, and the slots left over
    // stay empty.
    for (const Player& p : cards) {
        if (static_cast<int>(pick.size()) >= requirementsInfo.NumberOfPlayersRequired) break;
        if (std::none_of(pick.begin(), pick.end(), [&](const Player& q) { return q.PlayerDataID == p.PlayerDataID; }))
            pick.push_back(p);
    }
    ScreenParts::Bus().Emit(OnPlayerExchangeAutoPick(pick));
}

void PlayerExchangeScreen::DisplayAutoPick(const OnPlayerExchangeAutoPick& e) {
    // Clears every slot first, so a pick shorter than the slot count leaves no earlier choice
    // among the new cards.
    InitPlayerSlotDictionary();
    for (std::size_t i = 0; i < e.PlayerSelection.size() && static_cast<int>(i) < requirementsInfo.NumberOfPlayersRequired; ++i)
        playersInSlots[static_cast<std::int32_t>(i)] = e.PlayerSelection[i].PlayerID;
    UpdateAverageRating();
    RefreshPlayerCards();
    CheckAdditionalCriteria();
}

void PlayerExchangeScreen::PickPlayer(const PlayerExchangePickPlayerEvent& e) {
    // Takes the card out of any slot it already holds, so no card can be sent twice: with card 17
    // in slot 0, picking it for slot 1 empties slot 0.
    for (auto& [slot, id] : playersInSlots)
        if (id == e.PickedPlayerID) id = -1;
    // An index outside the current exchange is ignored rather than added as an extra slot.
    if (playersInSlots.contains(e.SlotIndex)) playersInSlots[e.SlotIndex] = e.PickedPlayerID;
    UpdateAverageRating();
    RefreshPlayerCards();
    CheckAdditionalCriteria();
}

// An id that is in no slot changes nothing; the screen is just redrawn.
void PlayerExchangeScreen::RemovePlayerFromSelection(const RemovePlayerFromPlayerExchangeEvent& e) {
    for (auto& [slot, id] : playersInSlots)
        if (id == e.PlayerID) id = -1;
    UpdateAverageRating();
    RefreshPlayerCards();
    CheckAdditionalCriteria();
}

// Sends the chosen cards once every slot is filled; until then a toast names the number needed and
// nothing is sent.
void PlayerExchangeScreen::OnSubmit() {
    // A second tap while the first call is still out must not send the same cards again. The flag
    // falls in OnExchangedCallback or OnExchangeFailed.
    if (submitting) return;
    const std::vector<std::int32_t> ids = chosen();
    if (static_cast<int>(ids.size()) < requirementsInfo.NumberOfPlayersRequired) {
        if (UIController::Instance)
            UIController::Instance->ShowToast(Translation::TemplateReplace(
                Translation::GetText("gvx-squad-building-selection-minimum"),
                {{"Number", std::to_string(requirementsInfo.NumberOfPlayersRequired)}}));
        return;
    }
    // The squad rule is the backend's: it refuses an exchange that would
    // leave too small a squad, and the screen shows its answer.
    submitting = true;
    // The answer may come after the screen is gone, so the callback holds a handle and tests it
    // instead of relying on this.
    Handle<PlayerExchangeScreen> self(this);
    const std::string challenge = requirementsInfo.ChallengeData ? requirementsInfo.ChallengeData->PK : std::string();
    auto call = std::make_shared<ExchangePlayers>(
        ids, [self](const std::any& received) {
            if (self) self->OnExchangedCallback(received);
        },
        challenge);
    // Set before the request goes out, so a failure reported during Request itself is already
    // recognised. It is a weak pointer: the screen does not keep the call alive.
    pending_ = call;
    ClubScreenHooks::Current().Request(call);
}

void PlayerExchangeScreen::OnExchangeFailed(const ServerCallError& e) {
    // The event may concern any call, so it is matched against this screen's own. The null test
    // comes first because an expired pending_ also locks to null, and the two nulls would compare
    // equal.
    if (!e.ServerCall || e.ServerCall != pending_.lock()) return;
    // The slots keep the cards chosen; the failure modal says why.
    submitting = false;
    pending_.reset();
}

// The submit lock is released before anything else, then the slots are emptied and redrawn before
// PlayersUpdated goes out, so listeners never find the traded cards still chosen here.
void PlayerExchangeScreen::OnExchangedCallback(const std::any& received) {
    submitting = false;
    pending_.reset();
    if (const auto* card = std::any_cast<Player>(&received)) receivedPlayerID = card->PlayerID;
    // The traded cards are gone: no slot keeps one.
    InitPlayerSlotDictionary();
    UpdateAverageRating();
    RefreshPlayerCards();
    CheckAdditionalCriteria();
    ScreenParts::Bus().Emit(PlayersUpdated{});
    // The reward dialog reveals the card received.
    if (receivedPlayerID != -1) ScreenParts::Bus().Emit(RewardedPlayerModalEvent(PlayerExchangeRewardInfo(receivedPlayerID)));
}

// Cancel empties the slots but stays on the screen with the same exchange; nothing is sent.
void PlayerExchangeScreen::OnReload() {
    for (auto& [slot, id] : playersInSlots) id = -1;
    UpdateAverageRating();
    RefreshPlayerCards();
    CheckAdditionalCriteria();
}

void PlayerExchangeScreen::OnPlayerCardTypeSet(const OnPlayerExchangeTypeSelected& e) {
    // Copied, so the screen does not depend on the event's data afterwards. An event without
    // requirements keeps the exchange already set.
    if (e.requirements) requirementsInfo = *e.requirements;
    VerifyUserCanUpcycle();
    // Comes after VerifyUserCanUpcycle, which may show the auto-pick button for a challenge too;
    // InitScreen then hides it.
    InitScreen();
}

// Recomputed from the account on each call, and controls only what the screen offers. OnSubmit
// does not test canUpcycle; it relies on the hidden button and the backend.
bool PlayerExchangeScreen::VerifyUserCanUpcycle() {
    GVXAccount& account = ScreenParts::Account();
    const std::int32_t counted = account.GetPlayerCountExcludingDuplicates();
    int ofColour = 0;
    // The comparison adds 1 or 0. Several cards of one footballer each count here, unlike in the
    // squad count above.
    for (const auto& [id, p] : account.Players()) ofColour += p.CardType == requirementsInfo.requiredPlayerCard;
    // The + 1 is the card received. For six cards, 21 different footballers leave 21 - 6 + 1 = 16
    // and pass, while 20 leave 15 and do not. It assumes the worst case, that each card given up
    // is a footballer's only one.
    canUpcycle = counted - requirementsInfo.NumberOfPlayersRequired + 1 >= SmallestSquadLeft && (IsChallenge() || ofColour > 5);
    ScreenParts::SetActive(gameObject(), std::string(Buttons) + "/SubmitButton", canUpcycle);
    ScreenParts::SetActive(gameObject(), std::string(Buttons) + "/AutoPickButton", canUpcycle);
    if (ui::Text* line = ScreenParts::Text(gameObject(), RatingLine)) {
        line->text = canUpcycle ? Translation::GetText("gvx-average-ratings-selected-players") + std::to_string(currentAveragePlayerRating)
                                : Translation::GetText("gvx-player-exchange-not-enough-players");
        line->color = canUpcycle ? Color{1, 1, 1, 1} : Color{0.9f, 0.16f, 0.16f, 1};
    }
    ScreenParts::SetActive(gameObject(), Requirements, canUpcycle);
    if (GameObject* grid = ScreenParts::Object(gameObject(), Grid))
        for (Transform* slot : grid->transform()->children())
            if (auto* b = slot->gameObject()->GetComponent<ui::Button>()) b->SetInteractable(canUpcycle);
    return canUpcycle;
}

}  // namespace GVX

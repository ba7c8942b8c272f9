#include "ui/club/exchange/PlayerExchangeScreen.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/ExchangePlayers.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"

#include <algorithm>
#include <cmath>

namespace GVX {

namespace {
constexpr const char* Grid = "Container/ExchangeContainer/SelectCardsContainer/ScrollView/Viewport/OptionsPanel";
constexpr const char* Buttons = "Container/ExchangeContainer/BottomButtons";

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
    listening_ = true;
    InitScreen();
}

void PlayerExchangeScreen::OnDestroy() {
    if (listening_) ScreenParts::Bus().RemoveListener(this, &PlayerExchangeScreen::OnPlayerCardTypeSet);
    listening_ = false;
    OnDisable();
}

void PlayerExchangeScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    InitScreen();
    if (shownListening_) return;
    EventManager& bus = ScreenParts::Bus();
    bus.AddListener(this, &PlayerExchangeScreen::PickPlayer);
    bus.AddListener(this, &PlayerExchangeScreen::RemovePlayerFromSelection);
    bus.AddListener(this, &PlayerExchangeScreen::DisplayAutoPick);
    shownListening_ = true;
}

void PlayerExchangeScreen::OnDisable() {
    if (!shownListening_) return;
    for (auto& [slot, id] : playersInSlots) id = -1;
    RefreshPlayerCards();
    EventManager& bus = ScreenParts::Bus();
    bus.RemoveListener(this, &PlayerExchangeScreen::PickPlayer);
    bus.RemoveListener(this, &PlayerExchangeScreen::RemovePlayerFromSelection);
    bus.RemoveListener(this, &PlayerExchangeScreen::DisplayAutoPick);
    shownListening_ = false;
}

GameObject* PlayerExchangeScreen::SlotObject(int slot) const {
    GameObject* grid = ScreenParts::Object(gameObject(), Grid);
    Transform* t = grid ? grid->transform()->GetChild(slot) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void PlayerExchangeScreen::InitPlayerSlotDictionary() {
    playersInSlots.clear();
    for (int i = 0; i < requirementsInfo.NumberOfPlayersRequired; ++i) playersInSlots[i] = -1;
}

void PlayerExchangeScreen::InitScreen() {
    const char* key = titleKey(requirementsInfo.requiredPlayerCard);
    ScreenParts::SetText(gameObject(), "Container/ExchangeContainer/TitleBar/HeaderTextBlue",
                         key ? Translation::GetText(key) : "Challenge");
    GameObject* grid = ScreenParts::Object(gameObject(), Grid);
    if (grid)
        for (int i = 0; i < grid->transform()->childCount(); ++i) {
            GameObject* slot = grid->transform()->GetChild(i)->gameObject();
            const bool used = i < requirementsInfo.NumberOfPlayersRequired;
            slot->SetActive(used);
            if (auto* b = slot->GetComponent<ui::Button>()) {
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener([this, i] {
                    pickSlot = i;
                    if (ModalController::Instance)
                        ModalController::Instance->ShowModal(UIConstants::Modal::PlayerExchangePickPlayer);
                });
            }
        }
    InitPlayerSlotDictionary();
    ScreenParts::SetActive(gameObject(), std::string(Buttons) + "/x_Button_Cancel", false);
    UpdateAverageRating();
    RefreshPlayerCards();
}

std::vector<std::int32_t> PlayerExchangeScreen::chosen() const {
    std::vector<std::int32_t> ids;
    for (const auto& [slot, id] : playersInSlots)
        if (id != -1) ids.push_back(id);
    return ids;
}

int PlayerExchangeScreen::FilledSlots() const { return static_cast<int>(chosen().size()); }

void PlayerExchangeScreen::UpdateAverageRating() {
    GVXAccount& account = ScreenParts::Account();
    double sum = 0;
    int filled = 0;
    for (std::int32_t id : chosen())
        if (const std::optional<Player> p = account.GetPlayer(id)) {
            sum += p->GetLevelRating();
            ++filled;
        }
    const double average = filled ? std::nearbyint(sum / filled) : 0;
    currentAveragePlayerRating = static_cast<std::int32_t>(std::clamp(average, 0.0, 100.0));
    ScreenParts::SetText(gameObject(), "Container/ExchangeContainer/SelectCardsContainer/HeaderTextBlue",
                         Translation::GetText("gvx-average-ratings-selected-players") +
                             std::to_string(currentAveragePlayerRating));
    if (ui::Image* reward = ScreenParts::Image(gameObject(), "Container/ExchangeContainer/PlayerCardReward/PlayerCard"))
        reward->color = CardLooks::FrameOf(requirementsInfo.rewardCardType);
}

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
        const std::int32_t id = playersInSlots.contains(i) ? playersInSlots[i] : -1;
        ScreenParts::SetActive(slot, "PlayerName", id == -1);
        if (id == -1) continue;
        const std::optional<Player> p = account.GetPlayer(id);
        if (!p) continue;
        PlayerCardView* card = BuildPlayerCard(CardConstants::CardSize::Small, slot->transform());
        if (!card) continue;
        if (auto* rt = card->GetComponent<ui::RectTransform>()) rt->Stretch();
        card->InitUsersPlayerCard(*p);
        card->OverrideOnclick([this, i] {
            pickSlot = i;
            if (ModalController::Instance)
                ModalController::Instance->ShowModal(UIConstants::Modal::PlayerExchangePickPlayer);
        });
    }
    ScreenParts::SetActive(gameObject(), std::string(Buttons) + "/x_Button_Cancel", FilledSlots() > 0);
}

void PlayerExchangeScreen::AutopickForGeneralExchange() {
    // The lowest rated cards of the colour asked for, a footballer once.
    std::vector<Player> cards;
    for (const auto& [id, p] : ScreenParts::Account().Players())
        if (p.CardType == requirementsInfo.requiredPlayerCard) cards.push_back(p);
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Player& a, const Player& b) { return a.GetLevelRating() < b.GetLevelRating(); });
    std::vector<Player> pick;
    for (const Player& p : cards) {
        if (static_cast<int>(pick.size()) >= requirementsInfo.NumberOfPlayersRequired) break;
        if (std::none_of(pick.begin(), pick.end(), [&](const Player& q) { return q.PlayerDataID == p.PlayerDataID; }))
            pick.push_back(p);
    }
    ScreenParts::Bus().Emit(OnPlayerExchangeAutoPick(pick));
}

void PlayerExchangeScreen::DisplayAutoPick(const OnPlayerExchangeAutoPick& e) {
    InitPlayerSlotDictionary();
    for (std::size_t i = 0; i < e.PlayerSelection.size() && static_cast<int>(i) < requirementsInfo.NumberOfPlayersRequired; ++i)
        playersInSlots[static_cast<std::int32_t>(i)] = e.PlayerSelection[i].PlayerID;
    UpdateAverageRating();
    RefreshPlayerCards();
}

void PlayerExchangeScreen::PickPlayer(const PlayerExchangePickPlayerEvent& e) {
    for (auto& [slot, id] : playersInSlots)
        if (id == e.PickedPlayerID) id = -1;
    if (playersInSlots.contains(e.SlotIndex)) playersInSlots[e.SlotIndex] = e.PickedPlayerID;
    UpdateAverageRating();
    RefreshPlayerCards();
}

void PlayerExchangeScreen::RemovePlayerFromSelection(const RemovePlayerFromPlayerExchangeEvent& e) {
    for (auto& [slot, id] : playersInSlots)
        if (id == e.PlayerID) id = -1;
    UpdateAverageRating();
    RefreshPlayerCards();
}

void PlayerExchangeScreen::OnSubmit() {
    if (submitting) return;
    const std::vector<std::int32_t> ids = chosen();
    if (static_cast<int>(ids.size()) < requirementsInfo.NumberOfPlayersRequired) {
        if (UIController::Instance) UIController::Instance->ShowToast(Translation::GetText("gvx-player-exchange-not-enough-players"));
        return;
    }
    // The squad rule is the backend's: it refuses an exchange that would
    // leave too small a squad, and the screen shows its answer.
    submitting = true;
    Handle<PlayerExchangeScreen> self(this);
    const std::string challenge = requirementsInfo.ChallengeData ? requirementsInfo.ChallengeData->PK : std::string();
    ClubScreenHooks::Current().Request(std::make_shared<ExchangePlayers>(
        ids, [self](const std::any& received) {
            if (self) self->OnExchangedCallback(received);
        },
        challenge));
}

void PlayerExchangeScreen::OnExchangedCallback(const std::any& received) {
    submitting = false;
    if (const auto* card = std::any_cast<Player>(&received)) receivedPlayerID = card->PlayerID;
    // The traded cards are gone: no slot keeps one.
    InitPlayerSlotDictionary();
    UpdateAverageRating();
    RefreshPlayerCards();
    ScreenParts::Bus().Emit(PlayersUpdated{});
}

void PlayerExchangeScreen::OnReload() {
    for (auto& [slot, id] : playersInSlots) id = -1;
    UpdateAverageRating();
    RefreshPlayerCards();
}

void PlayerExchangeScreen::OnPlayerCardTypeSet(const OnPlayerExchangeTypeSelected& e) {
    if (e.requirements) requirementsInfo = *e.requirements;
    InitScreen();
}

}  // namespace GVX

/*
 * Offers two ways into the player exchange screen: fixed colour-for-colour tiles and timed
 * challenges from the static data. Each time the screen is enabled it counts the user's cards by
 * colour, then writes texts, challenge tiles and button states from those counts and the account.
 * Open challenges enter a timer map, which Update walks each time to rewrite the countdowns.
 * Choosing a tile or a challenge changes the screen and sends the chosen requirements over the
 * event bus.
 */
#include "ui/club/exchange/PlayerExchangeOptionsScreen.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/records/PlayerExchangeData.h"
#include "platform/ui/Button.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"

#include <algorithm>

namespace GVX {

namespace {
constexpr const char* General = "ScreenContainer/ChallengeContainer/GeneralExchange";
constexpr const char* Challenges = "ScreenContainer/ChallengeContainer/ChallengeExchange";
constexpr const char* TileParent = "ScreenContainer/ChallengeContainer/ChallengeExchange/ScrollViewHorizontal/Viewport/OptionsPanel";
// The smallest squad an exchange may leave, counted once per footballer:
// the backend's rule, which decides every exchange.
constexpr std::int32_t SmallestSquadLeft = 16;

// Gives an empty list while no challenge data is loaded, so callers can loop over it without a
// null check.
const std::vector<PlayerExchangeData>& challengeList() {
    static const std::vector<PlayerExchangeData> none;
    return StaticData::PlayerExchangeChallengeData ? *StaticData::PlayerExchangeChallengeData : none;
}
std::int64_t serverNow() { return CustomerDataController::Instance().ServerTimeMilliseconds(); }
// Every type other than the three named here gets the purple key, not just purple.
const char* colourKey(CardConstants::PlayerCardType t) {
    switch (t) {
        case CardConstants::PlayerCardType::Silver: return "gvx-card-silver";
        case CardConstants::PlayerCardType::Green: return "gvx-card-green";
        case CardConstants::PlayerCardType::Blue: return "gvx-card-blue";
        default: return "gvx-card-purple";
    }
}
// In the same order as Tiles, since InitTranslations uses one index for both; moving an entry in
// one means moving it in the other.
const char* titleKeys[] = {"gvx-wildcard-name-silver", "gvx-wildcard-name-green", "gvx-wildcard-name-blue",
                           "gvx-wildcard-name-purple"};
}  // namespace

void PlayerExchangeOptionsScreen::Awake() {
    SetupScreen();
    InitTypeCounts();
    for (int i = 0; i < 4; ++i)
        if (ui::Button* b = ScreenParts::Button(gameObject(), std::string(General) + "/" + Tiles[static_cast<std::size_t>(i)].part))
            b->onClick.AddListener([this, i] { Choose(i); });
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ScreenContainer/Tabs/GeneralExchangeButton")) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { ShowGeneralExchange(); });
    }
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ScreenContainer/Tabs/ChallengeExchangeButton")) {
        // An empty challenge list leaves the tab disabled and its listeners untouched.
        const bool any = !challengeList().empty();
        b->SetInteractable(any);
        if (any) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { ShowChallengeExchange(); });
        }
    }
    UpdateMaximumPlayerUIs();
}

// The counts come first because the tile texts and button states are built from them. The timers
// are cleared before the panel is drawn, as drawing registers the challenges that are open now; an
// entry kept from before could overwrite the text of a tile that has since been completed.
void PlayerExchangeOptionsScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    InitTypeCounts();
    challengeTimers.clear();
    InitTranslations();
    DrawChallengePanel();
    UpdateMaximumPlayerUIs();
}

void PlayerExchangeOptionsScreen::Update() {
    // Each countdown follows the server clock and stops, leaving its last
    // text, once the clock has passed the challenge's end.
    const std::int64_t now = serverNow();
    // Erasing yields the next entry, so the iterator moves on only after a write. WriteTimer does
    // not touch the map, which keeps the loop valid. With an end of 10000 the text is still
    // written at 10000, as zero time left, and the entry goes at 10001.
    for (auto it = challengeTimers.begin(); it != challengeTimers.end();) {
        if (now > it->second) {
            it = challengeTimers.erase(it);
            continue;
        }
        WriteTimer(it->first, it->second);
        ++it;
    }
    BaseScreenUI::Update();
}

void PlayerExchangeOptionsScreen::ShowGeneralExchange() {
    ScreenParts::SetActive(gameObject(), General, true);
    ScreenParts::SetActive(gameObject(), Challenges, false);
}

void PlayerExchangeOptionsScreen::ShowChallengeExchange() {
    FirebaseEventLogger::LogEvent("visitPlayerExchangeChallenge", true);
    ScreenParts::SetActive(gameObject(), General, false);
    ScreenParts::SetActive(gameObject(), Challenges, true);
}

// Finds the tile by its name or makes it by copying tile 0, so a given index is copied once and
// found again afterwards. The tile is also switched on, which is what shows it after
// DrawChallengePanel has hidden them all. Null when the parent is missing, or when neither the
// tile nor tile 0 exists.
GameObject* PlayerExchangeOptionsScreen::GetChallengeTile(int index) {
    GameObject* parent = ScreenParts::Object(gameObject(), TileParent);
    if (!parent) return nullptr;
    const std::string name = "ChallengeExchange" + std::to_string(index);
    GameObject* tile = nullptr;
    if (Transform* t = parent->transform()->Find(name)) {
        tile = t->gameObject();
    } else if (Transform* first = parent->transform()->Find("ChallengeExchange0")) {
        tile = Object::Instantiate(first->gameObject(), parent->transform());
        tile->name = name;
        // Tiles stand side by side, a tenth of a tile apart.
        auto* from = first->gameObject()->GetComponent<ui::RectTransform>();
        // Placed from tile 0, not from the tile before it: with tile 0 at x 20 and 300 wide, tile
        // 2 lands at 20 + 300 * 1.1 * 2 = 680.
        if (auto* rt = tile->GetComponent<ui::RectTransform>(); rt && from)
            rt->SetAnchoredPosition({from->anchoredPosition().x + from->sizeDelta().x * 1.1f * static_cast<float>(index),
                                     from->anchoredPosition().y});
    }
    if (tile) tile->SetActive(true);
    return tile;
}

void PlayerExchangeOptionsScreen::DrawChallengePanel() {
    const auto& list = challengeList();
    // A tile left from a longer list of an earlier load is hidden.
    if (GameObject* parent = ScreenParts::Object(gameObject(), TileParent))
        for (Transform* t : parent->transform()->children()) t->gameObject()->SetActive(false);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) DrawChallenge(i);
}

// The static record is preferred, and the user's own player serves only when the table has no such
// id. If neither knows the id, the holder is left without a card.
void PlayerExchangeOptionsScreen::CreatePlayerCard(GameObject* tile, std::int32_t playerID) {
    GameObject* holder = ScreenParts::Object(tile, "ImageContainer");
    if (!holder) return;
    // Every card an earlier drawing left goes, whatever it is called.
    for (Transform* child : std::vector<Transform*>(holder->transform()->children()))
        if (child->gameObject()->GetComponent<PlayerCardView>()) {
            // The loop runs over a copy of the children because detaching changes the list.
            // Detaching also takes the old card out of the holder before the new one is built.
            child->SetParent(nullptr, false);
            Object::Destroy(child->gameObject());
        }
    PlayerCardView* card = nullptr;
    if (const auto record = StaticData::PlayerDataDict.find(playerID); record != StaticData::PlayerDataDict.end()) {
        card = BuildPlayerCard(CardConstants::CardSize::Large, holder->transform());
        if (card) card->InitPlayerCard(record->second);
    } else if (const std::optional<Player> owned = ScreenParts::Account().GetPlayer(playerID)) {
        card = BuildPlayerCard(CardConstants::CardSize::Large, holder->transform());
        if (card) card->InitUsersPlayerCard(*owned);
    }
    if (card)
        if (auto* rt = card->GetComponent<ui::RectTransform>()) rt->Stretch();
}

// Time left is held at zero, so an end already passed does not give a negative span.
void PlayerExchangeOptionsScreen::WriteTimer(int index, std::int64_t endMs) {
    GameObject* tile = GetChallengeTile(index);
    ScreenParts::SetText(tile, "TimerText",
                         Helpers::FormatTimeWithIdentifiers(TimeSpan::FromMilliseconds(std::max<std::int64_t>(0, endMs - serverNow()))));
}

// Ends in one of three states: completed, not yet begun, or open. Completion is tested first, so a
// finished challenge shows as completed whatever its dates. Only the open state registers a timer
// and gives the button a listener. Each state sets the parts it shares with the others explicitly,
// because a tile is reused and may still show an earlier state.
void PlayerExchangeOptionsScreen::DrawChallenge(int index) {
    // A copy, which the button's callback captures in turn, so a click does not depend on the
    // static list still holding this entry. The index must be within the list, as at() throws
    // otherwise.
    const PlayerExchangeData c = challengeList().at(static_cast<std::size_t>(index));
    GameObject* tile = GetChallengeTile(index);
    if (!tile) return;
    ScreenParts::SetText(tile, "ContentHeader/Text", ToUpperText(Translation::GetText(c.Title)));
    CreatePlayerCard(tile, c.PlayerID);
    ui::Button* button = ScreenParts::Button(tile, "x_Button_Primary");
    // Tiles are redrawn on every enable; without this a click would open the challenge once for
    // each drawing.
    if (button) button->onClick.RemoveAllListeners();
    const std::vector<std::string> done = ScreenParts::Account().CompletedExchangeChallenges();
    if (std::find(done.begin(), done.end(), c.PK) != done.end()) {
        ScreenParts::SetActive(tile, "CompletedText", true);
        ScreenParts::SetText(tile, "CompletedText", ToUpperText(Translation::GetText("gvx-challenge-completed")));
        ScreenParts::SetActive(tile, "x_Button_Primary", false);
        ScreenParts::SetActive(tile, "TimerText", false);
        ScreenParts::SetActive(tile, "CompletedPanel", true);
        return;
    }
    ScreenParts::SetActive(tile, "CompletedText", false);
    ScreenParts::SetActive(tile, "CompletedPanel", false);
    ScreenParts::SetActive(tile, "x_Button_Primary", true);
    const std::int64_t now = serverNow();
    if (now < c.StartDate) {
        ScreenParts::SetActive(tile, "TimerText", true);
        // Written once and not entered in challengeTimers, so this time does not count down while
        // the screen stays open. It is worked out again at the next drawing.
        ScreenParts::SetText(tile, "TimerText",
                             ToUpperText("Coming Soon") + "\n" +
                                 Helpers::FormatTimeWithIdentifiers(TimeSpan::FromMilliseconds(c.StartDate - now)));
        ScreenParts::SetText(tile, "x_Button_Primary/ButtonText", ToUpperText(Translation::GetText("view")));
        if (button) button->SetInteractable(false);
        return;
    }
    // Too few cards by the backend's squad rule: the squad left after the
    // exchange (counted once per footballer) would be below its smallest.
    const std::int32_t count = ScreenParts::Account().GetPlayerCountExcludingDuplicates();
    // The + 1 is the card the exchange gives back. With 5 required, 20 footballers leave 20 - 5 +
    // 1 = 16, which is allowed, while 19 leave 15, which is too few.
    const bool tooFew = count - c.Criteria.PlayersRequired + 1 < SmallestSquadLeft;
    ScreenParts::SetText(tile, "x_Button_Primary/ButtonText",
                         ToUpperText(Translation::GetText(tooFew ? "gvx-not-enough-players" : "view")));
    if (button) {
        button->SetInteractable(!tooFew);
        button->onClick.AddListener([this, c] { OpenPlayerExchangeChallenge(c); });
    }
    ScreenParts::SetActive(tile, "TimerText", true);
    // Registers the countdown for Update and writes it at once, so the tile does not show an old
    // text until the next update.
    challengeTimers[index] = c.EndDate;
    WriteTimer(index, c.EndDate);
}

// The challenge is copied into shared data owned by the callback, so it stays alive until
// ChangeScreen runs it. The event is sent from that callback and not directly, which ties it to
// the screen change. Without a UIController nothing happens and no visit is logged.
void PlayerExchangeOptionsScreen::OpenPlayerExchangeChallenge(const PlayerExchangeData& challenge) {
    if (!UIController::Instance) return;
    auto data = std::make_shared<const PlayerExchangeData>(challenge);
    UIController::Instance->ChangeScreen(UIConstants::Screen::PlayerExchange, false, [data] {
        ScreenParts::Bus().Emit(OnPlayerExchangeTypeSelected(std::make_shared<PlayerExchangeRequirementsInfo>(
            PlayerExchangeChallengeType::Specific, CardConstants::PlayerCardType::CaptainCard,
            CardConstants::PlayerCardType::Silver, data)));
    });
    FirebaseEventLogger::LogEvent("visitPlayerExchangeChallengeTab", true);
}

// Rebuilds both arrays from zero, so it can be called again at will. Cards with a type outside 0
// to 4 are left out of the counts.
void PlayerExchangeOptionsScreen::InitTypeCounts() {
    counts.fill(0);
    for (const auto& [id, p] : ScreenParts::Account().Players()) {
        const int t = static_cast<int>(p.CardType);
        if (t >= 0 && t < 5) ++counts[static_cast<std::size_t>(t)];
    }
    // A colour is complete when the user owns as many of its cards as the
    // game has players of it (the server metadata's totals); silver is never.
    maxed.fill(false);
    const auto& criteria = GVXMetaData::PlayerData.CardTypeCriteria;
    // Starts at 1, which keeps silver's entry false. A colour with no entry in the metadata also
    // stays false, so missing metadata does not block its tile.
    for (std::int32_t t = 1; t < 5; ++t)
        if (const auto it = criteria.find(t); it != criteria.end())
            maxed[static_cast<std::size_t>(t)] = counts[static_cast<std::size_t>(t)] == it->second.TotalPlayerCount;
}

void PlayerExchangeOptionsScreen::UpdateMaximumPlayerUIs() {
    const auto owned = static_cast<std::int32_t>(ScreenParts::Account().Players().size());
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        const Tile& t = Tiles[i];
        const std::int32_t c = counts[static_cast<std::size_t>(t.required)];
        const bool m = maxed[static_cast<std::size_t>(t.reward)];
        GameObject* tile = ScreenParts::Object(gameObject(), std::string(General) + "/" + t.part);
        // Two colours matter here: the reward's must not be complete, and at least 6 cards of the
        // required one must be owned. The last test needs more than 15 cards left after giving 5,
        // so 21 owned pass (16 left) and 20 do not (15 left).
        if (auto* b = tile ? tile->GetComponent<ui::Button>() : nullptr) b->SetInteractable(!m && c >= 6 && owned - 5 > 15);
        // The picture follows the two colour conditions alone and leaves out the total number of
        // cards. It dims to 0.2 when the reward colour is complete or 5 or fewer required cards
        // are owned.
        if (ui::Image* image = ScreenParts::Image(tile, "Holder/Image")) image->color.a = !m && c > 5 ? 1.0f : 0.2f;
    }
}

// The owned numbers are written into the text as they stand, so InitTypeCounts must have run
// before this.
void PlayerExchangeOptionsScreen::InitTranslations() {
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        const Tile& t = Tiles[i];
        GameObject* tile = ScreenParts::Object(gameObject(), std::string(General) + "/" + t.part);
        ScreenParts::SetKey(tile, "ContentHeader/Text", titleKeys[i]);
        ScreenParts::SetText(tile, "CardAmount/Text",
                             Translation::TemplateReplace(Translation::GetText("gvx-wildcard-owned"),
                                                          {{"Card Type", Translation::GetText(colourKey(t.required))},
                                                           {"Number", std::to_string(counts[static_cast<std::size_t>(t.required)])}}));
    }
    ScreenParts::SetKey(gameObject(), "ScreenContainer/Tabs/GeneralExchangeButton/ButtonText", "gvx-general-exchange");
    ScreenParts::SetKey(gameObject(), "ScreenContainer/Tabs/ChallengeExchangeButton/ButtonText", "gvx-challenge-exchange");
}

// The tile index must lie within Tiles, as it is not checked. The entry is copied into the
// callback, which sets only the two colours and leaves the other requirements at their defaults,
// with no challenge attached.
void PlayerExchangeOptionsScreen::Choose(int tile) {
    const Tile t = Tiles[static_cast<std::size_t>(tile)];
    if (!UIController::Instance) return;
    UIController::Instance->ChangeScreen(UIConstants::Screen::PlayerExchange, false, [t] {
        auto req = std::make_shared<PlayerExchangeRequirementsInfo>();
        req->requiredPlayerCard = t.required;
        req->rewardCardType = t.reward;
        ScreenParts::Bus().Emit(OnPlayerExchangeTypeSelected(req));
    });
}

}  // namespace GVX

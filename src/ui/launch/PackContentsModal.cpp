/*
 * Shows what a reward pack gave and, on closing, tells the rest of the app. InitModal turns the
 * opening's JSON into sorted player rows and currency amounts, fills the layout, and hands the
 * parts to PackSummaryTimeline to reveal. The account is expected to hold the pack already, so
 * earlier balances and squad sizes are worked out backwards from the present ones. Continue then
 * announces the new players, closes the modal, finishes the launch step for a first-time pack, and
 * raises the squad-cap warning if one is due.
 */
#include "ui/launch/PackContentsModal.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "app/launch/AudioController.h"
#include "app/launch/LaunchFlow.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/launch/PackContentsAnimation.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/TopBar.h"
#include "ui/modals/club/SquadCapSellModal.h"
#include "ui/shell/TextCase.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace GVX {

namespace {

using nlohmann::json;

// Falls back to ReturningUser when there is no app, no launch flow, or a flow of another class.
// For Continue that means the branch that is not the new-season draft.
GameStatePending pendingState() {
    GVXController* app = GVXController::Instance.get();
    if (app && app->MainSceneLaunchFlow)
        if (const auto* flow = dynamic_cast<const LaunchFlow*>(app->MainSceneLaunchFlow.get()))
            return flow->playerGameStateData.gameState;
    return GameStatePending::ReturningUser;
}

// Answers null for anything that is not an object, so lookups can be chained through a reply with
// missing or oddly typed levels.
const json* member(const json& object, const char* key) {
    return object.is_object() ? Json::FindMember(object, key) : nullptr;
}

// A missing object, a missing key and a value that is not a number all count as 0; a fraction is
// cut off, 12.7 giving 12.
std::int64_t amountOf(const json* object, const char* key) {
    const json* v = object ? member(*object, key) : nullptr;
    return v && v->is_number() ? v->get<std::int64_t>() : 0;
}

// The record must be a JSON object, since value() throws on other types; the callers test for that
// first. The given ID is used only when the record has none of its own.
PackContentsModal::Row rowOf(const json& record, std::int32_t id) {
    PackContentsModal::Row row;
    row.id = record.value("PlayerID", id);
    const std::string forename = record.value("Forename", std::string());
    const std::string surname = record.value("Surname", std::string());
    row.name = forename.empty() ? surname : forename + " " + surname;
    row.rating = record.value("Rating", 0);
    return row;
}

// The row of a player the static data holds (his ID alone when it does not).
PackContentsModal::Row staticRowOf(std::int32_t id) {
    PackContentsModal::Row row;
    row.id = id;
    if (auto it = StaticData::PlayerDataDict.find(id); it != StaticData::PlayerDataDict.end()) {
        row.name = it->second.Forename.empty() ? it->second.Surname : it->second.Forename + " " + it->second.Surname;
        row.rating = it->second.Rating;
    }
    return row;
}

// The record of a player in the result's "newPlayerData" (by ID or a list).
const json* newRecordOf(const json* records, std::int32_t id) {
    // The pointer returned points into the reply itself, so it is good only while that JSON lives
    // unchanged. In a list the first record with the ID wins.
    if (!records) return nullptr;
    if (records->is_object()) {
        auto it = records->find(std::to_string(id));
        return it != records->end() && it->is_object() ? &*it : nullptr;
    }
    if (records->is_array())
        for (const json& r : *records)
            if (r.is_object() && r.value("PlayerID", -1) == id) return &r;
    return nullptr;
}

// The whole key must be a number: "123" gives 123, while "12a" is rejected and the card's own
// PlayerID is taken, or -1 if it has none.
std::int32_t idOf(const std::string& key, const json& card) {
    char* end = nullptr;
    const long id = std::strtol(key.c_str(), &end, 10);
    if (end != key.c_str() && *end == '\0') return static_cast<std::int32_t>(id);
    return card.is_object() ? card.value("PlayerID", -1) : -1;
}

// Every player the result gave ("updatedData"."GVX_Players"), or none.
const json* playersGiven(const json& pack) {
    const json* updated = member(pack, "updatedData");
    const json* given = updated ? member(*updated, "GVX_Players") : nullptr;
    // An empty object counts as none, which lets RowsOf fall back to "newPlayerData".
    return given && given->is_object() && !given->empty() ? given : nullptr;
}

std::string withValue(std::string text, std::int32_t value) {
    // Only the first placeholder is replaced; 7 is the length of "{Value}". A text without it
    // comes back unchanged.
    if (auto at = text.find("{Value}"); at != std::string::npos) text.replace(at, 7, std::to_string(value));
    return text;
}

void playSound(AudioController::SoundEffect effect) {
    if (AudioController::Instance) AudioController::Instance->PlaySFX(effect);
}

void setText(GameObject* root, const std::string& path, const std::string& value) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    if (auto* text = t ? t->gameObject()->GetComponent<ui::Text>() : nullptr) text->text = value;
}

// Two columns of nine give room for 18 rows, each column 9 * 50 = 450 units high.
constexpr int Columns = 2;
constexpr int RowsPerColumn = 9;
constexpr float RowHeight = 50;
constexpr float ColumnWidth = 560;
constexpr float CurrencyCardStep = 330;

}  // namespace

// The given players are the first choice, because they include those already owned; the new
// records alone are used only when none are given. The IDs in playerIds are added in either case.
std::vector<PackContentsModal::Row> PackContentsModal::RowsOf(const RewardPackContentsModalOpts& record) {
    std::vector<Row> rows;
    const json* records = member(record.pack, "newPlayerData");
    if (const json* given = playersGiven(record.pack)) {
        // Every player given, new or already owned: his record from the
        // result, else the static data's.
        for (const auto& [key, card] : given->items()) {
            const std::int32_t id = idOf(key, card);
            // No usable ID in the key or the card, so there is nothing to look up.
            if (id < 0) continue;
            if (const json* r = newRecordOf(records, id))
                rows.push_back(rowOf(*r, id));
            else
                rows.push_back(staticRowOf(id));
        }
    } else if (records) {
        if (records->is_object()) {
            for (const auto& [key, value] : records->items())
                if (value.is_object()) rows.push_back(rowOf(value, std::atoi(key.c_str())));
        } else if (records->is_array()) {
            for (const auto& value : *records)
                if (value.is_object()) rows.push_back(rowOf(value, 0));
        }
    }
    for (std::int32_t id : record.playerIds) rows.push_back(staticRowOf(id));
    // Best rating first, and the lower ID first among equals. Others rely on this order: InitModal
    // highlights row 0, and the analytics take the front row's rating as the pack's.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.rating != b.rating ? a.rating > b.rating : a.id < b.id;
    });
    return rows;
}

// A duplicate is a given player without a record in "newPlayerData": three given with records for
// two make one. If either part is missing the answer is 0.
std::int32_t PackContentsModal::DuplicatesOf(const json& pack) {
    const json* given = playersGiven(pack);
    const json* records = member(pack, "newPlayerData");
    if (!given || !records) return 0;
    std::int32_t duplicates = 0;
    for (const auto& [key, card] : given->items())
        if (!newRecordOf(records, idOf(key, card))) ++duplicates;
    return duplicates;
}

// The first threshold not strictly above or below both counts decides. 298 to 303 reaches 300 and
// gives true; 300 to 305 gives false, as the squad already stood on it; 320 to 330 touches none
// and gives false.
bool PackContentsModal::PassedSquadCapThreshold(std::int32_t before, std::int32_t after) {
    static constexpr std::array<std::int32_t, 5> thresholds{300, 400, 450, 500, 550};
    for (const std::int32_t t : thresholds) {
        if ((before < t && after < t) || (before > t && after > t)) continue;
        return before < t && after >= t;
    }
    // Past 500 a pack that touches no threshold still warns: 510 to 515 gives true.
    return after > 500;
}

void PackContentsModal::Awake() {
    HasCloseBtn = false;
    // Only collecting closes it.
    CanClick = false;
    SetUpModalNew();
    if (ui::Button* b = PartComponent<ui::Button>("Buttons/ContinueBtn")) b->onClick.AddListener([this] { Continue(); });
}

// The order matters. The rows must be ready before the log reads the best rating and the warning
// counts them, the amounts before the cards and counters, and passedThreshold_ before the
// timeline's parts. A record of another type is ignored.
void PackContentsModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const RewardPackContentsModalOpts*>(record);
    if (!opts) return;
    packType_ = opts->packType;
    firstTime_ = packType_ == "Initial";
    rows_ = RowsOf(*opts);
    std::int32_t duplicates = 0;
    // A first-time pack reads no currencies, counts no duplicates and logs no opening here; its
    // events are sent from Continue.
    if (!firstTime_) {
        const json* added = member(opts->pack, "addedItems");
        cashGiven_ = amountOf(added, "FreeCurrency");
        creditsGiven_ = amountOf(added, "PremiumCurrency");
        draftPointsGiven_ = amountOf(added, "draftPoints");
        duplicates = DuplicatesOf(opts->pack);
        logOpening(opts->animationSkipped);
    }
    SetModalTitle(ToUpperText(Translation::GetText(firstTime_ ? "setting-packing-opening" : "gvx-pack")));
    showCurrencyBar();
    std::vector<GameObject*> cards;
    GameObject* list = Part("Content/Players");
    if (list) {
        // Two columns of names with their ratings; what does not fit is left out.
        const int shown = std::min<int>(static_cast<int>(rows_.size()), Columns * RowsPerColumn);
        for (int i = 0; i < shown; ++i) {
            const Row& row = rows_[static_cast<std::size_t>(i)];
            const int column = i / RowsPerColumn, line = i % RowsPerColumn;
            GameObject* go = GameObject::Create("Player" + std::to_string(i), list->transform());
            auto* rt = go->AddComponent<ui::RectTransform>();
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetPivot({0, 1});
            rt->SetAnchoredPosition({static_cast<float>(column) * (ColumnWidth + 40), -static_cast<float>(line) * RowHeight});
            rt->SetSizeDelta({ColumnWidth, RowHeight});
            auto* text = go->AddComponent<ui::Text>();
            text->text = std::to_string(row.rating) + "   " + row.name;
            text->fontSize = 34;
            text->alignment = ui::TextAnchor::MiddleLeft;
            text->color = i == 0 ? Color{0.95f, 0.78f, 0.2f, 1} : Color{1, 1, 1, 1};
            text->bold = i == 0;
            text->raycastTarget = false;
            cards.push_back(go);
        }
    }
    for (GameObject* card : showCurrencyCards(duplicates)) cards.push_back(card);
    showSquadCapWarning(duplicates);
    rollCounters();
    // The summary comes in: its rows and cards, the warning and the collect
    // button appear once the panel has settled.
    auto* timeline = gameObject()->GetComponent<PackSummaryTimeline>();
    // An existing timeline is reused, so filling the modal again restarts the summary instead of
    // running two side by side.
    if (!timeline) timeline = gameObject()->AddComponent<PackSummaryTimeline>();
    PackSummaryTimeline::Parts parts;
    if (Transform* panel = transform()->Find("Modal_Template")) parts.panel = panel->gameObject();
    parts.cards = std::move(cards);
    // The timeline activates whatever warning it is given after half a second, so it must get null
    // when no threshold was passed.
    parts.warning = passedThreshold_ ? Part("Content/WarningText") : nullptr;
    parts.collect = Part("Buttons/ContinueBtn");
    timeline->Begin(parts);
    playSound(AudioController::SoundEffect::PACK_SUMMARY);
}

void PackContentsModal::rollCounters() {
    // Each currency the pack added counts up on its bar to the balance the
    // backend's reply left, from the balance before it.
    const GVXAccount& account = GVXController::GVXaccount;
    struct Counter {
        const char* path;
        std::int64_t balance, added;
        AudioController::SoundEffect sound;
    };
    const Counter counters[] = {
        {"CurrencyBar/Cash", account.GVXCash(), cashGiven_, AudioController::SoundEffect::PACK_RECEIEVE_CASH},
        {"CurrencyBar/Credits", account.PremiumCurrency(), creditsGiven_, AudioController::SoundEffect::PACK_RECEIEVE_COINS}};
    for (const Counter& c : counters) {
        Transform* t = transform()->Find(c.path);
        if (!t) continue;
        auto* counter = t->gameObject()->GetComponent<CurrencyCounterEffect>();
        if (!counter) counter = t->gameObject()->AddComponent<CurrencyCounterEffect>();
        counter->formatted = true;
        // The account already includes the pack, so this is where the count ends. With 5000 now
        // and 1200 added, the balance before was 3800.
        counter->originalBalance = c.balance;
        const std::int64_t counted = std::min<std::int64_t>(c.balance, std::numeric_limits<std::int32_t>::max());
        // The added amount is held between 0 and the balance, so the balance before can't come out
        // negative. The balance is first capped to what 32 bits hold, which makes the cast fit,
        // and the inner max keeps the upper bound from falling below 0, which std::clamp requires.
        counter->currencyFromPack = static_cast<std::int32_t>(std::clamp<std::int64_t>(c.added, 0, std::max<std::int64_t>(counted, 0)));
        // Nothing was added, so the bar keeps the amount showCurrencyBar wrote, with no pulse or
        // sound.
        if (counter->currencyFromPack <= 0) continue;
        counter->BeginTheCountEffect();
        PackContentsAnimation::Play(t->gameObject(), PackContentsAnimation::GiveCash);
        playSound(c.sound);
    }
}

void PackContentsModal::showCurrencyBar() {
    // The balances the backend's reply left on the account.
    const GVXAccount& account = GVXController::GVXaccount;
    setText(gameObject(), "CurrencyBar/Cash/Left/Amount", Helpers::FormatNumberString(account.GVXCash()));
    setText(gameObject(), "CurrencyBar/Credits/Left/Amount", Helpers::FormatNumberString(account.PremiumCurrency()));
}

std::vector<GameObject*> PackContentsModal::showCurrencyCards(std::int32_t duplicates) {
    struct Card {
        const char* name;
        std::int64_t amount;
        bool shown;
    };
    // Cash and credits show when their amount is above 0, but the draft points card depends on
    // there being duplicates, not on its own amount.
    const Card cards[] = {{"CashCard", cashGiven_, cashGiven_ > 0},
                          {"CreditsCard", creditsGiven_, creditsGiven_ > 0},
                          {"DraftPointsCard", draftPointsGiven_, duplicates > 0}};
    std::vector<GameObject*> shown;
    for (const Card& c : cards) {
        GameObject* card = Part(std::string("Content/Currencies/") + c.name);
        if (!card) continue;
        card->SetActive(c.shown);
        if (!c.shown) continue;
        // The place follows from the number of cards already shown, so hidden ones leave no gap:
        // cash and draft points without credits stand at 0 and 330.
        if (auto* rt = card->GetComponent<ui::RectTransform>())
            rt->SetAnchoredPosition({static_cast<float>(shown.size()) * CurrencyCardStep, 0});
        setText(card, "Amount", "+ " + Helpers::FormatNumberString(c.amount));
        shown.push_back(card);
    }
    return shown;
}

void PackContentsModal::showSquadCapWarning(std::int32_t duplicates) {
    const GVXAccount& account = GVXController::GVXaccount;
    // Kept for Continue, which raises its own warning for any pack with players once the squad is
    // no longer under its cap, whether or not a threshold was passed here.
    capState_ = account.GetAccountPlayerCountState().second;
    const auto given = static_cast<std::int32_t>(rows_.size());
    passedThreshold_ = false;
    if (capState_ != GVXAccount::AccountPlayerCapState::Undercap && given > 0) {
        // The present count includes the pack, so the earlier one is found by taking off only the
        // players that were new. With 302 now, 5 given and 1 duplicate, it was 302 + 1 - 5 = 298,
        // and 300 has been passed.
        const std::int32_t after = account.GetNumberOfPlayersOnAccount();
        passedThreshold_ = PassedSquadCapThreshold(after + duplicates - given, after);
    }
    GameObject* warning = Part("Content/WarningText");
    if (!warning) return;
    warning->SetActive(passedThreshold_);
    if (auto* text = warning->GetComponent<ui::Text>(); text && passedThreshold_)
        text->text = withValue(Translation::GetText(GVXAccount::GetAccountWarningText(capState_)),
                               account.GetNumberOfPlayersOnAccount());
}

void PackContentsModal::logOpening(bool skipped) const {
    if (packType_ == "Free") {
        // The stored key tells the first free pack from later ones. The first logs a labelled text
        // such as "Cash_500", later ones the bare amount; credits are reported only when there is
        // no cash.
        if (Preferences::HasKey("FREE_FIRST_PACK")) {
            FirebaseEventLogger::LogEvent("freePack", "reward", cashGiven_ > 0 ? cashGiven_ : creditsGiven_, false);
        } else {
            FirebaseEventLogger::LogEvent("freePackFirst", "reward",
                                          cashGiven_ > 0 ? "Cash_" + std::to_string(cashGiven_)
                                                         : "Credit_" + std::to_string(creditsGiven_),
                                          false);
            // Written after the event, so that the next free pack takes the other branch.
            Preferences::SetString("FREE_FIRST_PACK", "set");
        }
        return;
    }
    // A pack type that is blank or made up of spaces and tabs is not logged.
    if (packType_.find_first_not_of(" \t") == std::string::npos) return;
    const int rating = rows_.empty() ? 0 : rows_.front().rating;
    FirebaseEventLogger::LogPackEvent("packOpen", packType_, rating);
    const std::vector<std::string> parts = StaticData::ConvertPackIDToStringArray(packType_);
    // The event name joins the third and first pieces of the pack ID, so an ID with fewer than
    // three pieces gets only the general event.
    if (parts.size() >= 3) FirebaseEventLogger::LogPackEvent("pack" + parts[2] + parts[0], packType_, rating);
    if (skipped) FirebaseEventLogger::LogPackEvent("packOpen_animationSkipped", packType_, rating);
}

void PackContentsModal::Continue() {
    // A second tap must not announce the players or complete the launch step twice.
    if (done_) return;
    done_ = true;
    // The squad's screens show the pack's players.
    ScreenParts::Bus().Emit(PlayersUpdated{});
    // The pack type, rows and cap state are still read after this call, so closing must not free
    // the modal on the spot.
    CloseModal();
    if (packType_ == "Initial") {
        // The end of a first-time opening.
        if (pendingState() == GameStatePending::NewSeasonDraft) {
            FirebaseEventLogger::LogEvent("endOfSeasonFlowCompleted", false);
            std::vector<FirebaseEventLogger::Parameter> params{{"packType", packType_},
                                                               {"packRating", rows_.empty() ? 0 : rows_.front().rating}};
            FirebaseEventLogger::LogEvent("openedEndOfSeasonPack", params);
        } else {
            FirebaseEventLogger::LogEvent("newUser", false);
            ServerCallServices::CancelNotification(402);
        }
        // Sent for both kinds of first-time opening; later packs do not complete a launch step.
        ScreenParts::Bus().Emit(OnCompletedFlowStep(std::any{}));
    }
    // A pack with players into a squad past its first cap: the warning.
    if (capState_ != GVXAccount::AccountPlayerCapState::Undercap && !rows_.empty())
        ScreenParts::Bus().Emit(SquadCapWarningOpts(capState_));
}

}  // namespace GVX

/*
 * Keeps the pending reminders as one JSON list in Preferences, with one entry for each
 * notification id. Scheduling and cancelling both read the whole list, change it and write it
 * back, so no copy is held in memory between calls. Pausing the app fills the list with reminders
 * suited to the account's state, and resuming cancels a fixed set of them. Update shows entries as
 * they fall due and removes them. An entry's intent is a small JSON text that ProcessIntent turns
 * into a screen or modal, if that one is on the allowed list.
 */
#include "app/launch/NotificationController.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/launch/DeepLink.h"
#include "app/launch/LaunchFlowServices.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace GVX {

namespace {

using nlohmann::json;
using Screen = UIConstants::Screen;

// Fire times are stored as wall-clock milliseconds, so they still mean the same after a restart.
// Scheduling and the due checks both go through this function, which keeps them on one clock even
// when Now replaces it.
std::int64_t nowMs() {
    if (NotificationController::Now) return NotificationController::Now();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::vector<NotificationController::Scheduled> load() {
    std::vector<NotificationController::Scheduled> all;
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an array, and so an empty list.
    const json j = json::parse(Preferences::GetString(NotificationController::STORE_KEY, "[]"), nullptr, false);
    if (!j.is_array()) return all;
    for (const auto& e : j) {
        // An entry without an integer id is skipped, and it disappears from Preferences at the
        // next store, since store writes only what was loaded.
        if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer()) continue;
        NotificationController::Scheduled s;
        s.id = e["id"].get<std::int32_t>();
        s.title = e.value("title", "");
        s.text = e.value("text", "");
        // A missing time becomes 0, which lies before any present time, so such an entry counts as
        // due at once.
        s.fireAtMs = e.value("fireAtMs", std::int64_t{0});
        if (e.contains("intent") && e["intent"].is_string()) s.intent = e["intent"].get<std::string>();
        all.push_back(std::move(s));
    }
    return all;
}

}  // namespace

bool NotificationController::ScreenAllowed(std::int32_t screen) {
    // The screens the game's reminders open.
    static const std::vector<Screen> allowed = {Screen::Landing, Screen::Stadium, Screen::PlayerExchange,
                                                Screen::UpgradeTraining, Screen::Facilities};
    // ProcessIntent asks this before it uses a number from an intent as a screen; a number not
    // listed gives false.
    return std::find(allowed.begin(), allowed.end(), static_cast<Screen>(screen)) != allowed.end();
}

bool NotificationController::ModalAllowed(std::int32_t modal) {
    static const std::vector<UIConstants::Modal> allowed = {UIConstants::Modal::SeasonPass,
                                                            UIConstants::Modal::DailyLogin};
    return std::find(allowed.begin(), allowed.end(), static_cast<UIConstants::Modal>(modal)) != allowed.end();
}

void NotificationController::Awake() {
    // A second controller destroys its own object and returns before isInstance_ is set. That flag
    // keeps its OnDestroy from clearing the first one's Instance, and its Start from handling the
    // intent a second time.
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
    DontDestroyOnLoad(gameObject());
}

void NotificationController::OnDestroy() {
    if (isInstance_) Instance = nullptr;
}

void NotificationController::Start() {
    if (isInstance_) CheckForPushNotificationIntent();
}

void NotificationController::InstallHooks() {
    // The hooks capture nothing and look Instance up on every call. They can therefore be
    // installed before a controller exists, and a call made while there is none is dropped.
    AppControllerServices::ScheduleNotification = [](int seconds, const std::string& title, const std::string& text,
                                                     int type) {
        if (Instance) Instance->ScheduleNotification(seconds, title, text, type);
    };
    ServerCallServices::CancelNotification = [](int type) {
        if (Instance) Instance->CancelScheduledNotificationsByType(type);
    };
    AppControllerServices::NotificationsGameLoaded = [] {
        if (Instance) Instance->OnGameLoaded();
    };
    ServerCallServices::ScheduleNotification = [](int seconds, const std::string& title, const std::string& text,
                                                  int type, std::optional<Screen> screen) {
        if (!Instance) return;
        std::optional<NotificationIntent> intent;
        // The screen becomes an intent with no modal; without a screen, the notification carries
        // no intent.
        if (screen) intent = NotificationIntent{static_cast<std::int32_t>(*screen), {}};
        Instance->ScheduleNotification(seconds, title, text, type, intent);
    };
    ServerCallServices::ScheduleFreePack = [] {
        if (Instance) Instance->ScheduleFreePack();
    };
}

std::vector<NotificationController::Scheduled> NotificationController::Pending() const { return load(); }

std::string NotificationController::GetNotificationStatusStringAndroid(const std::string& name, int id) const {
    // An id that is not in the store stays unknown. Since Update erases entries once they are
    // shown, a reminder already shown reports unknown as well, and delivered is seen only between
    // the due time and the next Update.
    const char* status = STATUS_UNKNOWN;
    for (const Scheduled& s : load())
        if (s.id == id) status = s.fireAtMs <= nowMs() ? STATUS_DELIVERED : STATUS_SCHEDULED;
    return name + " : " + status;
}

std::string NotificationController::DebugAllNotifications() const {
    static const std::pair<const char*, int> ids[] = {
        {"TYPE_FREE_PACK", TYPE_FREE_PACK},
        {"TYPE_MATCH_PACK", TYPE_MATCH_PACK},
        {"TYPE_MATCH_PACK_LOGOFF", TYPE_MATCH_PACK_LOGOFF},
        {"TYPE_TRAINING_UPGRADED", TYPE_TRAINING_UPGRADED},
        {"TYPE_STADIUM_UPGRADED", TYPE_STADIUM_UPGRADED},
        {"TYPE_TRAINING_AVAILABLE", TYPE_TRAINING_AVAILABLE},
        {"TYPE_SHOP_UPDATED", TYPE_SHOP_UPDATED},
        {"TYPE_COSMETIC_UNLOCKED", TYPE_COSMETIC_UNLOCKED},
        {"TYPE_RETENTION_2DAYS", TYPE_RETENTION_2DAYS},
        {"TYPE_RETENTION_5DAYS", TYPE_RETENTION_5DAYS},
        {"TYPE_RETENTION_7DAYS", TYPE_RETENTION_7DAYS},
        {"TYPE_RETENTION_10DAYS", TYPE_RETENTION_10DAYS},
        {"TYPE_RETENTION_12DAYS", TYPE_RETENTION_12DAYS},
        {"TYPE_RETENTION_15DAYS", TYPE_RETENTION_15DAYS},
        {"TYPE_RETENTION_20DAYS", TYPE_RETENTION_20DAYS},
        {"TYPE_RETENTION_25DAYS", TYPE_RETENTION_25DAYS},
        {"TYPE_RETENTION_30DAYS", TYPE_RETENTION_30DAYS},
        {"TYPE_GAMESTATE_CAPTAIN", TYPE_GAMESTATE_CAPTAIN},
        {"TYPE_GAMESTATE_STARTPACK", TYPE_GAMESTATE_STARTPACK},
        {"TYPE_GAMESTATE_TUTMATCH", TYPE_GAMESTATE_TUTMATCH},
        {"TYPE_PACKSLOTS_EMPTY", TYPE_PACKSLOTS_EMPTY},
        {"TYPE_PROMOTION_NEAR", TYPE_PROMOTION_NEAR},
        {"TYPE_CHAMPIONSHIP_NEAR", TYPE_CHAMPIONSHIP_NEAR},
        {"TYPE_PACKSLOTS_FULL", TYPE_PACKSLOTS_FULL},
        {"TYPE_SEASONPASS_NXTLVL", TYPE_SEASONPASS_NXTLVL},
        {"TYPE_SEASONPASS_REWARD_UNCLAIMED", TYPE_SEASONPASS_REWARD_UNCLAIMED},
        {"TYPE_TRADEPLAYERS", TYPE_TRADEPLAYERS},
        {"TYPE_UPGRADE_STADIUM", TYPE_UPGRADE_STADIUM},
        {"TYPE_PLAYER_UPGRADE_AVAIL", TYPE_PLAYER_UPGRADE_AVAIL},
    };
    std::string report = "NOTIFICATION STATUS PRINT OUT\n";
    // Every id reads the store anew through the status function, so this is a costly call meant
    // for debugging.
    for (const auto& [name, id] : ids) report += GetNotificationStatusStringAndroid(name, id) + "\n";
    Debug::Log(report);
    return report;
}

void NotificationController::store(const std::vector<Scheduled>& all) const {
    // The stored list is replaced as a whole, so callers pass every entry that is to survive. The
    // intent key is written only when there is one, and load accepts its absence.
    json j = json::array();
    for (const auto& s : all) {
        json e = {{"id", s.id}, {"title", s.title}, {"text", s.text}, {"fireAtMs", s.fireAtMs}};
        if (s.intent) e["intent"] = *s.intent;
        j.push_back(std::move(e));
    }
    Preferences::SetString(STORE_KEY, j.dump());
}

void NotificationController::ScheduleNotification(int seconds, const std::string& subject, const std::string& message,
                                                  int type, const std::optional<NotificationIntent>& intent) {
    auto all = load();
    // The type serves as the id, and any entry with that id goes first. Scheduling the same type
    // twice therefore leaves one reminder, the later one.
    all.erase(std::remove_if(all.begin(), all.end(), [type](const Scheduled& s) { return s.id == type; }), all.end());
    Scheduled s;
    s.id = type;
    s.title = subject;
    s.text = message;
    // Widened before the multiplication: 30 days are 2,592,000 s, and times 1000 that exceeds what
    // a 32-bit int can hold.
    s.fireAtMs = nowMs() + static_cast<std::int64_t>(seconds) * 1000;
    if (intent) {
        json j = json::object();
        // Both keys are always written, with null for the part that is not set. ProcessIntent
        // accepts only integers, so it reads null as nothing to open.
        j["screenID"] = intent->screenID ? json(*intent->screenID) : json(nullptr);
        j["modalID"] = intent->modalID ? json(*intent->modalID) : json(nullptr);
        s.intent = j.dump();
    }
    all.push_back(std::move(s));
    store(all);
}

void NotificationController::CancelScheduledNotificationsByType(int type) {
    auto all = load();
    all.erase(std::remove_if(all.begin(), all.end(), [type](const Scheduled& s) { return s.id == type; }), all.end());
    store(all);
}

void NotificationController::CancelSelectScheduledNotifications() {
    // Ids that are not in the store simply match nothing. The ids are listed by number, so a new
    // reminder type is cancelled on resume only once its id is added here.
    for (int id : {3, 501, 504, 502, 503, 601, 605, 602, 604, 603}) CancelScheduledNotificationsByType(id);
    for (int id = 301; id <= 309; ++id) CancelScheduledNotificationsByType(id);
}

void NotificationController::ScheduleFreePack() {
    CancelScheduledNotificationsByType(TYPE_FREE_PACK);
    // The account's free-pack time is negative while the pack is locked.
    const auto seconds = static_cast<int>(std::abs(GVXController::GVXaccount.GetFreePackTime().TotalSeconds()));
    ScheduleNotification(seconds, Translation::GetText("gvx-pn-title-freepack"),
                         Translation::GetText("you-have-a-free-pack"), TYPE_FREE_PACK);
}

void NotificationController::ScheduleTrainingAvailingNotification() {
    CancelScheduledNotificationsByType(TYPE_TRAINING_AVAILABLE);
    // With no time left the fire time is the present moment, and the next Update shows the
    // reminder.
    const TimeSpan left = GVXController::GVXaccount.RemainingTrainingUpgradeTimeSpan();
    ScheduleNotification(static_cast<int>(left.TotalSeconds()), Translation::GetText("gvx-pn-title-training"),
                         Translation::GetText("gvx-pn-training-available"), TYPE_TRAINING_AVAILABLE,
                         NotificationIntent{static_cast<std::int32_t>(Screen::UpgradeTraining), {}});
}

void NotificationController::ScheduleRetentionNotifications() {
    // The position in this array is added to the first retention id, so the nine ids must be
    // consecutive and in the same order as the days. For i = 2 the reminder fires after 7 days,
    // 604,800 s, under the first id plus 2.
    const int days[] = {2, 5, 7, 10, 12, 15, 20, 25, 30};
    for (int i = 0; i < 9; ++i)
        ScheduleNotification(days[i] * 24 * 3600, Translation::GetText("gvx-pn-title-retention"),
                             Translation::GetText("gvx-pn-retention"), TYPE_RETENTION_2DAYS + i);
}

void NotificationController::ScheduleTradePlayersNotification() {
    // A squad of fewer than 30 players gets no trade reminder.
    if (GVXController::GVXaccount.Players().size() < 30) return;
    ScheduleNotification(90 * 3600, Translation::GetText("gvx-pn-title-trade"), Translation::GetText("gvx-pn-trade"),
                         TYPE_TRADEPLAYERS, NotificationIntent{static_cast<std::int32_t>(Screen::PlayerExchange), {}});
}

void NotificationController::ScheduleSeasonPassNextLevelNotification() {
    const UsersBattlePass pass = GVXController::GVXaccount.battlePassData();
    const int next = pass.Level + 1;
    // Looks a level up by its number as the index. It gives null when the table is not loaded or
    // the number lies outside it, so every result needs a test before use.
    const auto level = [](int n) -> const BattlePassLevel* {
        const auto& table = StaticData::BattlePassData;
        return table && n >= 0 && n < static_cast<int>(table->size()) ? &(*table)[static_cast<std::size_t>(n)] : nullptr;
    };
    if (next > SeasonPassTopLevel || !level(next)) return;
    // The XP inside the level reached, against what the next one asks for.
    double experience = pass.XP;
    // The pass counts XP over all levels, so the total needed to reach the present level is taken
    // off. At level 0 there is nothing to take off, and the table is not asked.
    if (pass.Level > 0) {
        if (!level(pass.Level)) return;
        experience -= level(pass.Level)->XPAccumlated;
    }
    const double requirement = level(next)->XPRequired;
    // Reminds only when at most a tenth of the next level is missing. If it needs 400 and the
    // present level began at 600, a total of 970 leaves 30 missing and schedules; a total of 950
    // leaves 50 and does not.
    if (requirement - experience > requirement / 10) return;
    ScheduleNotification(48 * 3600, Translation::GetText("gvx-pn-title-seasonpass"),
                         Translation::GetText("gvx-pn-spnextlvl"), TYPE_SEASONPASS_NXTLVL);
}

void NotificationController::ScheduleSeasonPassRewardUnclaimedNotification() {
    if (GVXController::GVXaccount.battlePassData().Level + 1 > SeasonPassTopLevel) return;
    ScheduleNotification(48 * 3600, Translation::GetText("gvx-pn-title-seasonpass"),
                         Translation::GetText("gvx-pn-spnextlvl"), TYPE_SEASONPASS_REWARD_UNCLAIMED);
}

void NotificationController::ScheduleMatchPackLogOffNotification() {
    CancelScheduledNotificationsByType(TYPE_MATCH_PACK_LOGOFF);
    // Read once, so that every pack is judged against the same moment.
    const DateTime serverTime = CustomerDataController::Instance().ServerTime;
    int packs = 0;
    bool unlocking = false;
    for (const auto& [slot, pack] : GVXController::GVXaccount.TimedPacks()) {
        // An empty slot does not count towards the number of packs.
        if (!pack) continue;
        ++packs;
        unlocking = unlocking || pack->GetTimedPackState(serverTime) == TimedPackState::Opening;
    }
    const std::string title = Translation::GetText("gvx-pn-title-matchpack");
    // Four packs with none opening get both the full-slots reminder after a day and the log-off
    // reminder after a minute. One to three idle packs get only the latter, no packs get only the
    // empty-slots one, and a single opening pack rules out all three.
    if (packs >= 4 && !unlocking)
        ScheduleNotification(24 * 3600, title, Translation::GetText("gvx-pn-fullslot"), TYPE_PACKSLOTS_FULL);
    if (packs == 0)
        ScheduleNotification(24 * 3600, title, Translation::GetText("gvx-pn-emptyslot"), TYPE_PACKSLOTS_EMPTY);
    else if (!unlocking)
        ScheduleNotification(60, title, Translation::GetText("gvx-pn-matchpack-logoff"), TYPE_MATCH_PACK_LOGOFF);
}

void NotificationController::SchedulePointsPushNotifications() {
    const UsersDivision division = GVXController::GVXaccount.Division();
    const auto& all = GVXMetaData::DivisionData.Divisions;
    const auto data = std::find_if(all.begin(), all.end(),
                                   [&division](const DivisionDataObject& d) { return d.DivisionID == division.DivisionID; });
    // Nothing is scheduled for a division missing from the metadata or with fewer than two games
    // left.
    if (data == all.end() || division.GetGamesRemaining() < 2) return;
    // A few points short: four to six.
    const auto near = [&division](std::int64_t criterion) {
        // With a criterion of 60, a total of 55 is 5 short and counts as near, while 57 is 3 short
        // and does not. A criterion already passed gives a negative number and does not count
        // either.
        const std::int64_t shortBy = criterion - division.TotalPoints;
        return shortBy >= 4 && shortBy <= 6;
    };
    const auto text = [](const char* key) {
        std::string t = Translation::GetText(key);
        const std::string mark = "{Number}";
        if (auto at = t.find(mark); at != std::string::npos) t.replace(at, mark.size(), "2");
        return t;
    };
    const std::string title = Translation::GetText("gvx-pn-title-division");
    // The two tests are independent and use separate ids, so both reminders can be pending
    // together.
    if (near(data->PromoCriteria))
        ScheduleNotification(48 * 3600, title, text("gvx-pn-gamesremain-promote"), TYPE_PROMOTION_NEAR);
    if (near(data->ChampionCriteria))
        ScheduleNotification(48 * 3600, title, text("gvx-pn-gamesremain-champ"), TYPE_CHAMPIONSHIP_NEAR);
}

void NotificationController::ScheduleStadiumUpgradePromptNotification() {
    const auto& account = GVXController::GVXaccount;
    // Only accounts with a stadium of level 1 or lower and at least 1000 in cash are prompted.
    if (account.Stadium().Level > 1 || account.GVXCash() < 1000) return;
    ScheduleNotification(96 * 3600, Translation::GetText("gvx-pn-title-facility"),
                         Translation::GetText("gvx-pn-stadium"), TYPE_UPGRADE_STADIUM,
                         NotificationIntent{static_cast<std::int32_t>(Screen::Stadium), {}});
}

void NotificationController::OnApplicationPause(bool paused) {
    if (paused) {
        // The reminders are worked out from the account's data, so none are made when the app is
        // paused before the game has loaded.
        if (!GVXController::GameLoaded) return;
        ScheduleTradePlayersNotification();
        ScheduleSeasonPassNextLevelNotification();
        ScheduleSeasonPassRewardUnclaimedNotification();
        ScheduleMatchPackLogOffNotification();
        SchedulePointsPushNotifications();
        ScheduleStadiumUpgradePromptNotification();
        // Once more, so the trade reminder (the same id, which replaces the
        // first) fires counted from the last of these.
        ScheduleTradePlayersNotification();
        ScheduleRetentionNotifications();
        return;
    }
    // Coming back makes the reminders on the fixed list pointless, so they are removed before
    // Update could show them during play.
    CancelSelectScheduledNotifications();
    CheckForPushNotificationIntent();
}

void NotificationController::Update() {
    // Due notifications show while the game runs.
    auto all = load();
    const std::int64_t now = nowMs();
    bool changed = false;
    for (auto it = all.begin(); it != all.end();) {
        // erase returns the next position, so the iterator moves on by itself only when the entry
        // is kept. OnShown gets the entry before it is erased, while the reference is still valid.
        if (it->fireAtMs <= now) {
            if (OnShown) OnShown(*it);
            it = all.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    // The list is written back only if something was shown, which spares a Preferences write on
    // every other update.
    if (changed) store(all);
}

void NotificationController::ProcessIntent(const std::string& intentJson) {
    // Malformed text does not throw here; it gives a value that is not an object, and the intent
    // is ignored.
    const json j = json::parse(intentJson, nullptr, false);
    if (!j.is_object()) return;
    // A missing key, null or a value that is not an integer all mean that this part of the intent
    // is not set.
    const auto number = [&j](const char* key) -> std::optional<std::int32_t> {
        if (!j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
        return j[key].get<std::int32_t>();
    };
    const auto screen = number("screenID");
    const auto modal = number("modalID");
    if (screen) {
        if (!ScreenAllowed(*screen)) {
            Debug::LogWarning("A notification named the screen " + std::to_string(*screen) + ", which it may not open");
        } else {
            // The target is recorded even before the game has loaded; the screen itself is changed
            // here only when it has.
            DeepLink::InitialScreen = static_cast<Screen>(*screen);
            if (GVXController::GameLoaded) {
                LaunchFlowServices::ChangeScreen(DeepLink::InitialScreen, true);
                // This must stay ahead of the modal part below, or it would close the modal that
                // the same intent has just opened.
                AppControllerServices::CloseAllModals();
            }
        }
    }
    // Handled apart from the screen, so a refused screen does not stop an allowed modal from
    // opening.
    if (modal) {
        if (!ModalAllowed(*modal)) {
            Debug::LogWarning("A notification named the modal " + std::to_string(*modal) + ", which it may not open");
        } else {
            DeepLink::InitialModal = static_cast<UIConstants::Modal>(*modal);
            if (GVXController::GameLoaded) LaunchFlowServices::ShowModal(DeepLink::InitialModal);
        }
    }
}

void NotificationController::CheckForPushNotificationIntent() {
    // The newest notification that came due while the game was away is the
    // one the user tapped.
    auto all = load();
    const std::int64_t now = nowMs();
    const Scheduled* newest = nullptr;
    // Entries without an intent are passed over even if they are newer. Of two due at 1000 and
    // 2000 the second wins, and with equal times the one earlier in the list stays. The pointer
    // refers into all, which must not change before the intent is processed.
    for (const auto& s : all)
        if (s.fireAtMs <= now && s.intent && (!newest || s.fireAtMs > newest->fireAtMs)) newest = &s;
    // The entry stays in the store here; Update later shows it as due and erases it.
    if (newest) ProcessIntent(*newest->intent);
}

}  // namespace GVX

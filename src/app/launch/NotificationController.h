#pragma once
// The game's local notifications: reminders scheduled by id in the local
// store (a stored preference of the app; scheduling an id replaces the
// notification it held), shown by the game itself when due, and cancelled
// when the user comes back. The newest due notification with a tap target
// counts as the one that opened the app: its screen and modal become the
// launch flow's deep link, or are shown at once when the game is loaded,
// but only when they are on the allow-list; anything else in a stored tap
// target is dropped with a warning.
#include "app/records/UIConstants.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct NotificationIntent {
    std::optional<std::int32_t> screenID;
    std::optional<std::int32_t> modalID;
};

class NotificationController : public Component {
public:
    static constexpr int TYPE_FREE_PACK = 1, TYPE_MATCH_PACK = 2, TYPE_MATCH_PACK_LOGOFF = 3,
                         TYPE_TRAINING_UPGRADED = 101, TYPE_STADIUM_UPGRADED = 102, TYPE_TRAINING_AVAILABLE = 103,
                         TYPE_SHOP_UPDATED = 201, TYPE_COSMETIC_UNLOCKED = 202, TYPE_RETENTION_2DAYS = 301,
                         TYPE_RETENTION_5DAYS = 302, TYPE_RETENTION_7DAYS = 303, TYPE_RETENTION_10DAYS = 304,
                         TYPE_RETENTION_12DAYS = 305, TYPE_RETENTION_15DAYS = 306, TYPE_RETENTION_20DAYS = 307,
                         TYPE_RETENTION_25DAYS = 308, TYPE_RETENTION_30DAYS = 309, TYPE_GAMESTATE_CAPTAIN = 401,
                         TYPE_GAMESTATE_STARTPACK = 402, TYPE_GAMESTATE_TUTMATCH = 403, TYPE_PACKSLOTS_EMPTY = 501,
                         TYPE_PROMOTION_NEAR = 502, TYPE_CHAMPIONSHIP_NEAR = 503, TYPE_PACKSLOTS_FULL = 504,
                         TYPE_SEASONPASS_NXTLVL = 601, TYPE_TRADEPLAYERS = 602, TYPE_UPGRADE_STADIUM = 603,
                         TYPE_PLAYER_UPGRADE_AVAIL = 604, TYPE_SEASONPASS_REWARD_UNCLAIMED = 605, TYPE_TEST = 901;
    static constexpr const char* CHANNELID = "tzl-notifications-main";
    // The season pass's last level: no reminder leads past it.
    static constexpr int SeasonPassTopLevel = 50;
    static constexpr const char* STORE_KEY = "LOCAL_NOTIFICATIONS";

    struct Scheduled {
        std::int32_t id = 0;
        std::string title, text;
        std::int64_t fireAtMs = 0;  // UTC milliseconds
        std::optional<std::string> intent;  // the tap target's JSON text
    };

    static inline Handle<NotificationController> Instance;
    // The device's clock in UTC milliseconds (tests set it).
    static inline std::function<std::int64_t()> Now;
    // A due notification shown by the game (the host draws it).
    std::function<void(const Scheduled&)> OnShown;

    // The screens and modals a tap target may open.
    static bool ScreenAllowed(std::int32_t screen);
    static bool ModalAllowed(std::int32_t modal);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ScheduleNotification(int seconds, const std::string& subject, const std::string& message, int type,
                              const std::optional<NotificationIntent>& intent = std::nullopt);
    void CancelScheduledNotificationsByType(int type);
    void CancelSelectScheduledNotifications();
    void OnGameLoaded() { CancelSelectScheduledNotifications(); }
    // The free pack's reminder, due when the next free pack is.
    void ScheduleFreePack();
    // The training facility's reminder, due when its upgrade timer ends;
    // tapped, it opens the training upgrade screen.
    void ScheduleTrainingAvailingNotification();
    // The leave-the-app reminders that need only the account.
    // The reminders scheduled when the user leaves the app.
    void ScheduleRetentionNotifications();
    void ScheduleTradePlayersNotification();
    void ScheduleSeasonPassNextLevelNotification();
    void ScheduleSeasonPassRewardUnclaimedNotification();
    void ScheduleMatchPackLogOffNotification();
    void SchedulePointsPushNotifications();
    void ScheduleStadiumUpgradePromptNotification();
    // The tap target of the notification that opened the app.
    void CheckForPushNotificationIntent();
    // Applies a tap target: allowed screens and modals only.
    static void ProcessIntent(const std::string& intentJson);

    std::vector<Scheduled> Pending() const;
    // The status names of an id in the store: "Scheduled" until due,
    // "Delivered" once due while the game was away (not yet shown by it),
    // "Unknown" for an id it does not hold.
    static constexpr const char* STATUS_SCHEDULED = "Scheduled";
    static constexpr const char* STATUS_DELIVERED = "Delivered";
    static constexpr const char* STATUS_UNKNOWN = "Unknown";
    std::string GetNotificationStatusStringAndroid(const std::string& name, int id) const;
    // The developer status report: a heading, then one status line per id,
    // logged; the text is returned as well.
    std::string DebugAllNotifications() const;
    // Makes the app core's notification hooks reach this controller.
    void InstallHooks();

private:
    void store(const std::vector<Scheduled>& all) const;
    std::optional<Scheduled> launching_;
    bool isInstance_ = false;
};

}  // namespace GVX

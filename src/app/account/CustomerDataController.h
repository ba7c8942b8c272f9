#pragma once
// The holder of the current customer record and of the server clock. It
// loads the record from the backend after sign-in (retrying a failed load
// with a growing pause, up to a limit, then reporting it), runs the version
// gate, applies the "metadata" and "timerData" side records of every reply
// and answers the season tests. Every account read goes through the record
// held here at the moment of the call; a new record replaces it whole.
// Main thread only.
#include "app/account/CustomerData.h"
#include "app/account/ServerStatusRecords.h"
#include "app/records/SeasonEndData.h"
#include "platform/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace GVX {
class EventManager;
}

class CustomerDataController {
public:
    using json = nlohmann::json;

    static CustomerDataController& Instance();

    // The record posted as "sessionData" by the load.
    struct SessionData {
        std::string SessionAuthOperatingSystem;
        std::string SessionAuthLocation;
        std::string SessionAuthType;
        std::string SessionAuthDevice;
        std::string SessionAppVersion;

        template <class Self, class V>
        static void Fields(Self& s, V& v) {
            v("SessionAuthOperatingSystem", s.SessionAuthOperatingSystem);
            v("SessionAuthLocation", s.SessionAuthLocation);
            v("SessionAuthType", s.SessionAuthType);
            v("SessionAuthDevice", s.SessionAuthDevice);
            v("SessionAppVersion", s.SessionAppVersion);
        }
    };

    // None before the first load.
    std::shared_ptr<CustomerData> CustomerDataHolder;
    // Season-reset data of the last load or reply that held it.
    std::optional<GVX::SeasonEndData> seasonEndData;
    // The user's clan with its chat token, and the clan role table (kept as sent).
    std::optional<json> ClanData;
    std::optional<json> ClanMemberRoles;
    bool FirstTimeUserProfile = false;
    // The server's clock, which every account timer compares with.
    DateTime ServerTime = DateTime::FromTicks(DateTime::UnixEpochTicks, DateTimeKind::Utc);
    DateTime SeasonFinishTime = DateTime::FromTicks(DateTime::UnixEpochTicks, DateTimeKind::Utc);
    DateTime SeasonEndTime = DateTime::FromTicks(DateTime::UnixEpochTicks, DateTimeKind::Utc);
    ::Maintenance maintenance;

    // The app event bus the load reports on; none: nothing is emitted.
    GVX::EventManager* Events = nullptr;
    // Shows the out-of-date notice when the version gate fails (the notice
    // belongs to start-up; headless: nothing shows).
    std::function<void()> ShowVersionControlPopup;
    // Set once the customer data has been filled in this run.
    static inline bool FirebaseAuthDone = false;

    // Starts the customer-data load and returns at once.
    void GetCustomerData();
    // True while a load is running (attempts or pauses between them).
    bool LoadRunning() const { return loadRunning_; }
    void GetCustomerDataCallback(const json& parsedResult);
    void FillCustomerData(const json& parsedResult);
    bool IsValidApplicationVersion() const;
    void UpdateMetaData(const json& parsedMetaData);
    void UpdateTimerData(const json& reply);
    static bool JsonDataGetSuccess(const json& data);

    // Advances the server clock by one frame's unscaled real duration.
    void Update(double unscaledDeltaSeconds);
    std::int64_t ServerTimeMilliseconds() const;

    bool HasSeasonFinished() const;
    float HoursUntilNextSeason() const;
    bool HasSeasonFinishedNotEnded() const;
    std::string GetBattlePassEndDate() const;

    std::string GetCurUserID() const;
    SessionData GenerateSessionData() const;
    std::string GetFirebaseUserSignInProvider() const;
    CustomerDeviceData GenerateNewDeviceData(bool isOver18) const;
    std::string GetCountryCode() const;
    std::string GetAdvertisingID() const;

    // Reads a customer record and makes it the current one. A record that
    // does not read (GVX::Json::FormatError) leaves the current one in place.
    void LoadCustomerRecord(const json& record);
    // Replaces the whole record from a reply that holds one.
    void UpdateCustomerData(const json& parsedResult);
    void FreshUserProfileSetUp();
    void FirstGameLaunchSetUp(bool skipAds);
    void UpdateDeviceInformation();

private:
    void attemptLoad(int attempt);

    bool loadRunning_ = false;
    double pendingMilliseconds_ = 0;
};

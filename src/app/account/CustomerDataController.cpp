/*
 * Keeps the current customer record and the server clock, and feeds both from backend replies. A
 * load runs from GetCustomerData through attemptLoad to GetCustomerDataCallback and
 * FillCustomerData; a failed attempt is posted to the main loop to run again after a pause. New
 * records are read into a fresh object and swapped in only once the read has succeeded.
 * UpdateMetaData and UpdateTimerData set the clock, Update moves it on between replies, and the
 * season tests compare it with the dates from the timer data. The profile and device setup methods
 * write straight into the held record, so one must be loaded before they are called.
 */
#include "app/account/CustomerDataController.h"

#include "app/account/CustomerDataLoadFailed.h"
#include "app/account/GVXMetaData.h"
#include "app/account/UserDataSchema.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/MainLoop.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Constants.h"
#include "app/core/MonetaryHelpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/EventManager.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "platform/SystemInfo.h"

#include <algorithm>
#include <cmath>

using json = nlohmann::json;

namespace {

// The reverse of ServerTimeMilliseconds: 1000 becomes one second after the Unix epoch.
DateTime fromServerMilliseconds(std::int64_t ms) { return Constants::UnixEpochTime().AddMilliseconds(ms); }

// Replaces the first {Number} only, and returns a text without the token unchanged: "{Number}
// days" with 3 gives "3 days".
std::string replaceNumber(std::string text, long long number) {
    const std::string token = "{Number}";
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), std::to_string(number));
    return text;
}

}  // namespace

CustomerDataController& CustomerDataController::Instance() {
    static CustomerDataController instance;
    return instance;
}

void CustomerDataController::LoadCustomerRecord(const json& record) {
    auto next = std::make_shared<CustomerData>();
    GVX::Json::Read(record, *next);
    // Code that kept a copy of the old shared_ptr still holds the old record; reads through
    // CustomerDataHolder see the new one from here on.
    CustomerDataHolder = std::move(next);
}

bool CustomerDataController::JsonDataGetSuccess(const json& data) { return AjaxRequest::JsonDataGetSuccess(data); }

void CustomerDataController::GetCustomerData() {
    // The flag stays set through the pauses between attempts, so a second call during a pause is
    // ignored too and cannot start a parallel chain of retries.
    if (loadRunning_) return;
    loadRunning_ = true;
    attemptLoad(1);
}

void CustomerDataController::attemptLoad(int attempt) {
    // The client and the body live until the post has ended.
    struct Load {
        AjaxRequest ajax;
        PostData body;
    };
    auto load = std::make_shared<Load>();
    load->body.Add("sessionData", GVX::Json::Write(GenerateSessionData()));
    // Clears the flag before the event goes out, so a listener that answers by calling
    // GetCustomerData again is not turned away.
    auto giveUp = [this](const std::string& why) {
        loadRunning_ = false;
        Debug::LogError("###CustomerData### -- The customer data could not be loaded: " + why);
        if (Events) Events->Emit(GVX::CustomerDataLoadFailed(why));
    };
    // The completion callback captures load without using it: that copy keeps the client and the
    // body alive after this function has returned.
    load->ajax.PostAsyncGVX(
        load->body, AjaxRequest::DataTitles::serverRetrieveData,
        [this](const json& reply) { GetCustomerDataCallback(reply); }, nullptr,
        [this, load, attempt, giveUp](bool ok) {
            if (ok) {
                loadRunning_ = false;
                return;
            }
            const auto config = GVX::BackendConfig::Get();
            // Attempts count from 1, so the setting is the total number of posts, not of repeats.
            // With 3, the first two failures schedule another attempt and the third gives up; with
            // 0 there is still one post.
            if (attempt >= config.loadRetryAttempts) {
                giveUp("no usable reply after " + std::to_string(attempt) + " attempts");
                return;
            }
            // A growing pause: the first delay, doubled after each failure.
            const auto pause = config.loadRetryFirstDelay * (1LL << std::min(attempt - 1, 20));
            // With a first delay of d the pauses run d, 2d, 4d and so on; the cap of 20 on the
            // shift holds the factor at 1,048,576. The next attempt builds a new client and new
            // session data.
            GVX::MainLoop::Instance().PostAfter(pause, [this, attempt] { attemptLoad(attempt + 1); });
        },
        [giveUp](std::exception_ptr fault) {
            // A fault ends the load at once, without further attempts. This text stands when the
            // exception is not a std::exception and so has no message to give.
            std::string why = "the reply could not be used";
            try {
                std::rethrow_exception(fault);
            } catch (const std::exception& e) {
                why = e.what();
            } catch (...) {
            }
            giveUp(why);
        });
}

// A refused reply changes nothing. An exception from FillCustomerData passes through to the
// caller, and the season-reset, clan and role parts below are then not applied.
void CustomerDataController::GetCustomerDataCallback(const json& parsedResult) {
    if (parsedResult.empty() || !JsonDataGetSuccess(parsedResult)) {
        Debug::LogError("###CustomerData### -- Error from GetCustomerDataCallback -- ");
        return;
    }
    FillCustomerData(parsedResult);
    if (auto it = parsedResult.find("seasonResetData"); it != parsedResult.end() && !it->is_null()) {
        try {
            // Read into a local first, so a malformed part leaves the earlier seasonEndData whole;
            // the error is logged and the rest of the reply is still used.
            GVX::SeasonEndData reset;
            GVX::Json::Read(*it, reset);
            seasonEndData = std::move(reset);
        } catch (const GVX::Json::FormatError& e) {
            Debug::LogError(e.what());
        }
    }
    if (auto it = parsedResult.find("clan"); it != parsedResult.end() && !it->is_null() && !it->empty()) {
        // Copied because the reply is const and the chat token, a separate member of the reply,
        // has to be put inside the clan. A missing or non-string token is stored as null, so an
        // object clan has the PubnubToken key in either case.
        json clan = *it;
        if (clan.is_object()) {
            auto token = parsedResult.find("pubnubToken");
            clan["PubnubToken"] = token != parsedResult.end() && token->is_string() ? *token : json();
        }
        ClanData = clan;
    }
    if (auto it = parsedResult.find("roleData"); it != parsedResult.end() && !it->is_null() && !it->empty())
        ClanMemberRoles = *it;
}

void CustomerDataController::FillCustomerData(const json& parsedResult) {
    // Read before the current record is replaced, so a broken reply loses
    // nothing of the record in use.
    // A reply without metadata is refused before it replaces anything.
    auto meta = parsedResult.find("metaData");
    if (meta == parsedResult.end()) throw std::runtime_error("Missing metaData!");
    auto next = std::make_shared<CustomerData>();
    GVX::Json::Read(parsedResult, *next);
    CustomerDataHolder = std::move(next);
    // The metadata is read again into its own container for GVXMetaData. The new record is already
    // in place here, so a format error ends the fill early but does not bring the old record back.
    try {
        MetaDataContainer container;
        GVX::Json::Read(*meta, container);
        GVX::GVXMetaData::MetaData = std::move(container);
    } catch (const GVX::Json::FormatError& e) {
        Debug::LogError(e.what());
        return;
    }
    // The gate tests the version list of the record just swapped in, so it has to come after the
    // swap. When it fails the record stays, but the static data, user IDs and analytics below are
    // not set.
    if (!IsValidApplicationVersion()) {
        if (ShowVersionControlPopup) ShowVersionControlPopup();
        return;
    }
    if (auto it = parsedResult.find("endOfSeasonPackData"); it != parsedResult.end())
        GVX::StaticData::EndOfSeasonPacksMeta = *it;
    if (auto it = parsedResult.find("playerExchangeChallenges"); it != parsedResult.end() && it->is_array()) {
        // One hour is 3,600,000 ms, added to the server clock as it stands, so the clock must have
        // been set by an earlier reply for the limit to be meaningful.
        const std::int64_t limit = ServerTimeMilliseconds() + 60LL * 60 * 1000;
        // A challenge that does not read as one, or that ends within the
        // hour, is not offered.
        std::vector<GVX::PlayerExchangeData> kept;
        for (const auto& entry : *it) {
            const json* end = GVX::Json::FindMember(entry, "EndDate");
            if (!end || !end->is_number_integer()) continue;
            GVX::PlayerExchangeData challenge;
            try {
                GVX::Json::Read(entry, challenge);
            } catch (const GVX::Json::FormatError&) {
                continue;
            }
            // At a server time of 10,000,000 the limit is 13,600,000: an EndDate equal to it is
            // dropped, 13,600,001 is kept.
            if (challenge.EndDate > limit) kept.push_back(std::move(challenge));
        }
        // The list is replaced whole, so an empty array clears the challenges, while a reply
        // without the array leaves them alone.
        GVX::StaticData::PlayerExchangeChallengeData = std::move(kept);
    }
    if (auto it = parsedResult.find("playerExchangePlayerData"); it != parsedResult.end() && it->is_object()) {
        std::map<std::int32_t, GVX::PlayerData> records;
        GVX::Json::Read(*it, records);
        std::vector<GVX::PlayerData> list;
        for (auto& [id, record] : records) list.push_back(record);
        GVX::StaticData::AddPlayerData(list);
    }
    // The attribution service follows the signed-in user.
    const std::string user = GetCurUserID();
    // The former ID is cleared before the new one is set, and initialise follows both so that it
    // starts with the current user.
    FirebaseEventLogger::ServiceCall("attribution", "clearCustomUserId");
    FirebaseEventLogger::ServiceCall("attribution", "setCustomUserId", user);
    FirebaseEventLogger::ServiceCall("attribution", "initialise");
    // The holder is looked up anew at each call instead of being captured, so the season number
    // follows later replacements of the record.
    FirebaseEventLogger::SetSeasonSource([]() -> std::optional<std::int64_t> {
        const auto& holder = Instance().CustomerDataHolder;
        if (!holder) return std::nullopt;
        return holder->Userdata.SeasonNumber;
    });
    // The flag is static, so this event goes out once per run, while firebaseAuth below is logged
    // on every fill that gets this far.
    if (!FirebaseAuthDone) {
        FirebaseAuthDone = true;
        FirebaseEventLogger::LogEvent("visitTacticsOverview", false);
    }
    // The analytics front is up as soon as the program runs, so the user's
    // identity and the build's properties are set on every fill.
    FirebaseEventLogger::ServiceCall("analytics", "setUserId", user);
    FirebaseEventLogger::ServiceCall("crashReport", "setUserId", user);
    FirebaseEventLogger::LogEvent("firebaseAuth", false);
    FirebaseEventLogger::ServiceCall("analytics", "setUserProperty", SystemInfo::ProcessorArchitecture(), "build_version");
    FirebaseEventLogger::ServiceCall("analytics", "setUserProperty", GVX::BackendConfig::Get().appVersion, "build_number");
}

// The version must equal a list entry character for character: "1.2" does not match "1.2.0". No
// record, or an empty list, counts as not valid.
bool CustomerDataController::IsValidApplicationVersion() const {
    if (!CustomerDataHolder) return false;
    const auto& android = CustomerDataHolder->Metadata.Version.Android;
    const std::string version = GVX::BackendConfig::Get().appVersion;
    return std::find(android.begin(), android.end(), version) != android.end();
}

// Does nothing before the first record. Later it changes the held record in place, so holders of
// the same shared_ptr see the new metadata, and it sets the clock from the metadata's own
// ServerTime.
void CustomerDataController::UpdateMetaData(const json& parsedMetaData) {
    if (!CustomerDataHolder) return;
    MetaDataContainer container;
    GVX::Json::Read(parsedMetaData, container);
    CustomerDataHolder->Metadata = std::move(container);
    ServerTime = fromServerMilliseconds(CustomerDataHolder->Metadata.ServerTime);
}

void CustomerDataController::UpdateTimerData(const json& reply) {
    TimerData timer;
    // Both at(), which throws when "timerData" is missing, and the read come before the first
    // assignment, so a bad reply leaves the clock and the season dates unchanged.
    GVX::Json::Read(reply.at("timerData"), timer);
    SeasonFinishTime = fromServerMilliseconds(timer.SeasonPassFinishDate);
    SeasonEndTime = fromServerMilliseconds(timer.SeasonPassEndDate);
    ServerTime = fromServerMilliseconds(timer.CurrentServerTime);
    // The leftover fraction belonged to the clock value just replaced.
    pendingMilliseconds_ = 0;
    maintenance = timer.Maintenance;
}

void CustomerDataController::Update(double unscaledDeltaSeconds) {
    // Whole milliseconds only; the remainder waits for the next frame.
    pendingMilliseconds_ += unscaledDeltaSeconds * 1000.0;
    // Rounding to nearest keeps the remainder within half a millisecond either way. Two frames of
    // 16.6 ms add 17 and leave -0.4, then add 16 and leave 0.2, so the error does not build up.
    const double whole = std::round(pendingMilliseconds_);
    pendingMilliseconds_ -= whole;
    ServerTime = ServerTime.AddMilliseconds(static_cast<std::int64_t>(whole));
}

std::int64_t CustomerDataController::ServerTimeMilliseconds() const {
    return (ServerTime.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

// Answers for the singleton, whichever object it is called on. At the exact finish time the season
// has not yet finished.
bool CustomerDataController::HasSeasonFinished() const {
    const auto& live = Instance();
    return (live.SeasonFinishTime - live.ServerTime).ticks < 0;
}

// The sign runs from the season's end: 90 minutes before SeasonEndTime gives -1.5, two hours after
// it gives 2.
float CustomerDataController::HoursUntilNextSeason() const {
    const auto& live = Instance();
    return static_cast<float>(static_cast<double>((live.ServerTime - live.SeasonEndTime).ticks) /
                              TimeSpan::TicksPerHour);
}

// True in the gap between the two dates. With a finish at 10:00 and an end at 12:00, 11:00 is
// true, while 10:00 and 12:00 themselves are false.
bool CustomerDataController::HasSeasonFinishedNotEnded() const {
    return HasSeasonFinished() && HoursUntilNextSeason() < 0;
}

std::string CustomerDataController::GetBattlePassEndDate() const {
    const auto& live = Instance();
    const TimeSpan span = live.SeasonFinishTime - live.ServerTime;
    // Integer division drops the part day: 2.5 days left gives 2 and the plural text, 1.5 gives 1
    // and the singular. Exactly one day left fails the totalDays test and reads as ending today.
    const long long days = span.ticks / TimeSpan::TicksPerDay;
    const double totalDays = static_cast<double>(span.ticks) / TimeSpan::TicksPerDay;
    if (days >= 2) return replaceNumber(Translation::GetText("gvx-days-left"), days);
    if (totalDays > 1.0) return replaceNumber(Translation::GetText("gvx-day-left"), days);
    // In the last day the season still ends today; once the finish time has
    // passed it has ended.
    return Translation::GetText(HasSeasonFinished() ? "gvx-season-ended" : "gvx-season-ends-today");
}

// Without a signed-in user the result is an empty string, not an exception, and callers here pass
// it on as it is.
std::string CustomerDataController::GetCurUserID() const {
    auto user = FirebaseControllerAuthentication::CurrentUser();
    if (!user) {
        Debug::LogError("###GetCurUserID### Attempted to get ID, but current user is null for some reason.");
        return {};
    }
    return user->uid;
}

std::string CustomerDataController::GetFirebaseUserSignInProvider() const {
    auto user = FirebaseControllerAuthentication::CurrentUser();
    return user ? user->providerId : std::string();
}

CustomerDataController::SessionData CustomerDataController::GenerateSessionData() const {
    SessionData data;
    data.SessionAuthOperatingSystem = "Linux";
    data.SessionAuthLocation = Constants::ASSET_BUNDLE_BUILD_TYPE;
    data.SessionAuthType = GetFirebaseUserSignInProvider();
    data.SessionAuthDevice = "headless";
    data.SessionAppVersion = GVX::BackendConfig::Get().appVersion;
    return data;
}

std::string CustomerDataController::GetCountryCode() const { return "GB"; }

std::string CustomerDataController::GetAdvertisingID() const { return "0"; }

CustomerDeviceData CustomerDataController::GenerateNewDeviceData(bool isOver18) const {
    CustomerDeviceData device;
    device.CountryCode = GetCountryCode();
    device.Language = SystemInfo::SystemLanguage();
    device.AdvertisingID = GetAdvertisingID();
    auto user = FirebaseControllerAuthentication::CurrentUser();
    device.Email = user ? user->email : std::string();
    device.IsOver18 = isOver18;
    return device;
}

// The order matters: FirstGameLaunchSetUp returns early when there is no profile, so a missing one
// is created first.
void CustomerDataController::UpdateCustomerData(const json& parsedResult) {
    auto next = std::make_shared<CustomerData>();
    GVX::Json::Read(parsedResult, *next);
    CustomerDataHolder = std::move(next);
    if (!CustomerDataHolder->Userdata.UserManagerProfile) FreshUserProfileSetUp();
    FirstGameLaunchSetUp(true);
}

void CustomerDataController::FreshUserProfileSetUp() {
    FirstTimeUserProfile = true;
    UserManagerProfileContainer profile;
    profile.BaseManagerType = UserManagerProfileContainer::ManagerType::Unselected;
    profile.ManagerXP = 0;
    // The profile must be stored before UpdateDeviceInformation, which writes through the one in
    // the record.
    CustomerDataHolder->Userdata.UserManagerProfile = profile;
    UpdateDeviceInformation();
}

// Needs a record with a profile. The device data is replaced whole with only country and language
// filled in, so the other fields go back to their defaults; GenerateNewDeviceData fills more of
// them.
void CustomerDataController::UpdateDeviceInformation() {
    CustomerDeviceData device;
    device.CountryCode = GetCountryCode();
    device.Language = SystemInfo::SystemLanguage();
    CustomerDataHolder->Userdata.UserManagerProfile->CustomerDeviceData = device;
}

void CustomerDataController::FirstGameLaunchSetUp(bool skipAds) {
    auto& doc = CustomerDataHolder->Userdata;
    // A date below 1 counts as never set and becomes the current server time; a date already held
    // is kept. This happens even when there is no profile.
    if (doc.FreePackDate < 1) doc.FreePackDate = ServerTimeMilliseconds();
    if (!doc.UserManagerProfile) return;
    auto& profile = *doc.UserManagerProfile;
    if (profile.RewardVideoFreePackDate < 1) profile.RewardVideoFreePackDate = ServerTimeMilliseconds();
    // Twenty characters, not bytes: a name is never cut inside a character.
    profile.ManagerUserName =
        GVX::UserDataSchema::FirstCharacters(profile.ManagerUserName, GVX::UserDataSchema::MaxManagerNameCharacters);
    GVX::AppControllerServices::InitAds();
    Preferences::SetString("hasacceptedtargetedadsnew", profile.HasAcceptedTargetedAds ? "1" : "0");
    // The country picks the currency only while none is stored, so a choice already saved outlives
    // a change of country.
    if (!Preferences::HasKey(MonetaryHelpers::PrefCurrency))
        MonetaryHelpers::SetCurrency(profile.CustomerDeviceData.CountryCode.value_or(std::string()));
    // The flag leaves out only the user ID and property calls below; InitAds above runs either
    // way.
    if (skipAds) return;
    const std::string user = GetCurUserID();
    FirebaseEventLogger::ServiceCall("engineAnalytics", "setUserId", user);
    FirebaseEventLogger::ServiceCall("analytics", "setUserId", user);
    FirebaseEventLogger::ServiceCall("crashReport", "setUserId", user);
    FirebaseEventLogger::ServiceCall("analytics", "setUserProperty", SystemInfo::ProcessorArchitecture(), "build_version");
    FirebaseEventLogger::ServiceCall("analytics", "setUserProperty", GVX::BackendConfig::Get().appVersion, "build_number");
}

// The start-up services on their own: the remote configuration's defaults
// before and after a fetch, the splash bar's text, the error handler's ring
// and file, the notification store with its allow-listed tap targets, the
// tracking consent, the music cycle and sound switches, the rate prompt and
// the promotional adverts' holder.
#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/backend/InternetHandler.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/backend/requests/OpenFreePack.h"
#include "app/backend/requests/StartFacilityLevelUpgrade.h"
#include "app/core/Constants.h"
#include "app/data/StaticData.h"
#include "app/json/PlayerPrefsSerializer.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/launch/AudioController.h"
#include "app/launch/DeepLink.h"
#include "app/launch/InitGameSplashScreen.h"
#include "app/launch/NotificationController.h"
#include "app/launch/PromoAdvert.h"
#include "app/launch/PromoAdvertController.h"
#include "app/launch/RateAppManager.h"
#include "app/launch/RemoteConfig.h"
#include "app/launch/RuntimeErrorHandler.h"
#include "app/launch/SplashController.h"
#include "app/launch/TrackingConsent.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace GVX;
using nlohmann::json;

// Every test starts from the same state: an empty preference store, a reset frame loop, reset
// start-up flags and a customer record without data. Other statics, such as
// GVXController::GameLoaded and StaticData::BattlePassData, are not touched here, so the tests
// that set those two put them back themselves at their end.
class StartupServices : public ::testing::Test {
protected:
    void SetUp() override {
        // ":memory:" makes SQLite keep the database in memory only, so no preference stored by one
        // test reaches the next and no file is left on disk.
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        FrameLoop::Instance().Reset();
        FirebaseController::Reset();
        InitGameSplashScreen::ResetForTests();
        // Landing and Generic are what the notification tests read as "no tap target was taken",
        // so both must be back in place before each test.
        DeepLink::InitialScreen = UIConstants::Screen::Landing;
        DeepLink::InitialModal = UIConstants::Modal::Generic;
        CustomerDataController::Instance().LoadCustomerRecord({{"Userdata", json::object()}});
    }
    void TearDown() override {
        // Tests install clocks and audio callbacks that capture their own locals by reference.
        // These must be gone once the test body has returned, or a later call would read variables
        // that no longer exist.
        NotificationController::Now = nullptr;
        AudioController::output = {};
        FrameLoop::Instance().Reset();
    }
};

// Follows a value through both stages. Until a fetch is activated, the default passed by the
// caller comes back; afterwards the server's value counts, then the compiled-in default, and the
// caller's default plays no part.
TEST_F(StartupServices, RemoteValuesAreTheCallersDefaultUntilAFetchIsActivated) {
    FirebaseController::Initialise();
    EXPECT_EQ(FirebaseController::GetRemoteConfigValue(RemoteKeys::MatchTime, std::string("9.9")), "9.9");
    EXPECT_TRUE(FirebaseController::GetRemoteConfigValue(RemoteKeys::MatchTutorial, true));
    EXPECT_FALSE(InitGameSplashScreen::InitialiseFlag::FirebaseDone);

    // The server's value arrives as text. The same "1.0" is then read back both as a string and as
    // the number 1.0, the conversion following the type of the default passed in.
    FirebaseController::RemoteConfigFetchComplete(json{{"MatchTime", "1.0"}});
    EXPECT_TRUE(InitGameSplashScreen::InitialiseFlag::FirebaseDone);
    EXPECT_EQ(FirebaseController::GetRemoteConfigValue(RemoteKeys::MatchTime, std::string("9.9")), "1.0");
    EXPECT_DOUBLE_EQ(FirebaseController::GetRemoteConfigValue(RemoteKeys::MatchTime, 0.0), 1.0);
    // Missing on the server: the compiled-in default, or the empty value.
    EXPECT_EQ(FirebaseController::GetRemoteConfigValue(RemoteKeys::Sale_Object, std::string()),
              "{\"IAPSaleProducts\":[]}");
    // The caller passes 0 and gets 4, so for a key the server lacks the compiled-in default wins
    // over the argument.
    EXPECT_EQ(FirebaseController::GetRemoteConfigValue(RemoteKeys::ADInterstialRate, std::int64_t{0}), 4);
    // The same call with the same default returned true before the fetch. Callers therefore can't
    // count on their own default once a fetch has been activated.
    EXPECT_FALSE(FirebaseController::GetRemoteConfigValue(RemoteKeys::MatchTutorial, true));
}

TEST_F(StartupServices, AFailedFetchSettlesStartUpWithTheDefaults) {
    FirebaseController::Initialise();
    // An empty optional stands for a fetch that failed. FirebaseDone is still set, so that
    // start-up does not wait for it, while Fetched() stays false and values keep coming from the
    // caller's default.
    FirebaseController::RemoteConfigFetchComplete(std::nullopt);
    EXPECT_TRUE(InitGameSplashScreen::InitialiseFlag::FirebaseDone);
    EXPECT_FALSE(FirebaseController::Fetched());
    EXPECT_EQ(FirebaseController::GetRemoteConfigValue(RemoteKeys::MatchTime, std::string("3.0")), "3.0");
}

TEST_F(StartupServices, TheSplashBarTextIsAWholePercentage) {
    EXPECT_EQ(SplashController::PercentText(0.25f, 0.25f, 0.016f), "25%");
    // The first two arguments differ only here. With a third argument of 1 the text already shows
    // the second value, 100%, and nothing of the first.
    EXPECT_EQ(SplashController::PercentText(0.0f, 1.0f, 1.0f), "100%");
    // Halves go to the even neighbour.
    EXPECT_EQ(SplashController::PercentText(0.125f, 0.125f, 0.0f), "12%");
    // About 13.5 goes up to 14 while 12.5 above goes down to 12. The pair tells rounding to even
    // apart from rounding halves always up or always down.
    EXPECT_EQ(SplashController::PercentText(0.135f, 0.135f, 0.0f), "14%");
}

// The splash on a Thai device says the run's formats are en-GB (any other
// culture is left alone), and once it starts the screen's sleep is off.
TEST_F(StartupServices, TheSplashSwitchesAThaiCultureAndKeepsTheScreenAwake) {
    struct Case {
        const char* culture;
        bool thai;
    };
    // The language part has to be exactly "th" in either case, with or without a region and
    // encoding after it. "thx" begins with the same letters and must not match, which rules out a
    // plain prefix test.
    for (const Case& c : {Case{"th_TH.UTF-8", true}, Case{"th-TH", true}, Case{"TH", true}, Case{"en_GB.UTF-8", false},
                          Case{"thx", false}, Case{"", false}, Case{"C", false}}) {
        SCOPED_TRACE(c.culture);
        EXPECT_EQ(SplashController::IsThaiCulture(c.culture), c.thai);
        // A new capture for each case keeps the counts apart, so a line logged for an earlier
        // culture can't satisfy a later one.
        LogLines log;
        SplashController::DeviceCulture = [&c] { return std::string(c.culture); };
        GameObject* splash = GameObject::Create("SplashController");
        splash->AddComponent<SplashController>();
        // No frame has run since the component was added, so the culture is checked while the
        // splash is being created and not when it starts.
        EXPECT_EQ(log.count("Changing th-TH CurrentCulture to en-GB"), c.thai ? 1u : 0u);
        Object::Destroy(splash);
    }
    SplashController::DeviceCulture = nullptr;
    // The screen is kept awake once, when the splash starts.
    int awake = 0;
    SplashController::KeepScreenAwake = [&awake] { ++awake; };
    GameObject::Create("SplashController")->AddComponent<SplashController>();
    // Adding the component alone does not call the hook; that waits for the frame loop to start
    // the splash. The two frames that follow show that it runs then and is not repeated on the
    // next frame.
    EXPECT_EQ(awake, 0);
    FrameLoop::Instance().RunFrame();
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(awake, 1);
    SplashController::KeepScreenAwake = nullptr;
}

TEST_F(StartupServices, TheErrorHandlerKeepsTheLastHundredLinesAndWritesThemOnAnError) {
    // The process id in the folder's name keeps test runs on one machine apart. The folder is
    // removed first so that a file left by an earlier run can't upset the check that nothing has
    // been written yet.
    const auto dir = std::filesystem::temp_directory_path() / ("launch_errors_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto* handler = GameObject::Create("Errors")->AddComponent<RuntimeErrorHandler>();
    // Both paths are set on the component before the first line is logged, so whatever it writes
    // lands in the temporary folder.
    handler->dataFolder = dir.string();
    handler->outputLogFilePath = (dir / "outputlog.txt").string();
    using T = RuntimeErrorHandler::LogType;
    handler->LogCallback("careful", "", T::Warning);
    for (int i = 0; i < 149; ++i) handler->LogCallback("line " + std::to_string(i), "", T::Log);
    // 150 lines have gone in by now, more than are kept, yet no file exists: warnings and plain
    // lines only fill the buffer, and it takes an error to write it out.
    EXPECT_FALSE(std::filesystem::exists(dir / "outputlog.txt"));
    handler->LogCallback("broken", "at SaveInfoTbl.GetLastSaveServerTimeTicks", T::Error);
    std::ifstream in(dir / "outputlog.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "Log - line 50");
    EXPECT_EQ(lines.back(), "Error - broken");

    // Ignored, repeated, shown after the next load, and at most five a run.
    handler->LogCallback("MISSING TRANS KEYS top50", "", T::Error);
    // The count is still 1, from "broken". The message about missing translation keys is an error
    // by type but is not counted.
    EXPECT_EQ(handler->numAutomatedErrorsThisSession, 1);
    handler->LogCallback("Load Game Failed", "", T::Error);
    EXPECT_TRUE(handler->LaunchErrorModalOnLoad);
    // The same message a second time does not count again, so the total stops at 2: "broken" and
    // the first failed load.
    handler->LogCallback("Load Game Failed", "", T::Error);
    EXPECT_EQ(handler->numAutomatedErrorsThisSession, 2);
    // The count stands at 2, so "fault 0" to "fault 2" bring it to 5 and the other three no longer
    // raise it, although their texts are all different.
    for (int i = 0; i < 6; ++i) handler->LogCallback("fault " + std::to_string(i), "", T::Error);
    EXPECT_EQ(handler->numAutomatedErrorsThisSession, 5);
    std::filesystem::remove_all(dir);
}

TEST_F(StartupServices, ADueNotificationsTapTargetOpensOnlyAllowedScreensAndModals) {
    // The clock is in milliseconds while ScheduleNotification takes seconds. A delay of 60 set at
    // 1'000'000 is therefore due at 1'060'000.
    std::int64_t now = 1'000'000;
    NotificationController::Now = [&now] { return now; };
    auto* notes = GameObject::Create("Notifications")->AddComponent<NotificationController>();
    notes->ScheduleNotification(60, "Trade", "Trade players", NotificationController::TYPE_TRADEPLAYERS,
                                NotificationIntent{static_cast<int>(UIConstants::Screen::PlayerExchange),
                                                   static_cast<int>(UIConstants::Modal::SeasonPass)});
    notes->ScheduleNotification(60, "Retention", "Come back", 301);
    ASSERT_EQ(notes->Pending().size(), 2u);
    // Scheduling an id again replaces it.
    notes->ScheduleNotification(120, "Retention", "Come back", 301);
    // The size stays at 2, and the retention reminder now falls due at 1'120'000 instead of
    // 1'060'000. That is why only the trade reminder is due in the steps below.
    EXPECT_EQ(notes->Pending().size(), 2u);

    notes->CheckForPushNotificationIntent();
    EXPECT_EQ(DeepLink::InitialScreen, UIConstants::Screen::Landing) << "nothing is due yet";
    // The clock moves to 1'061'000, a second past the trade reminder and well short of the
    // retention one.
    now += 61'000;
    notes->CheckForPushNotificationIntent();
    EXPECT_EQ(DeepLink::InitialScreen, UIConstants::Screen::PlayerExchange);
    EXPECT_EQ(DeepLink::InitialModal, UIConstants::Modal::SeasonPass);

    // A tap target outside the allow-list is dropped with a warning.
    DeepLink::InitialScreen = UIConstants::Screen::Landing;
    // Both targets go back to their starting values; otherwise the accepted target from above
    // would still be there and a dropped one could not be told from it.
    DeepLink::InitialModal = UIConstants::Modal::Generic;
    LogLines log(Debug::Level::Warning);
    // Screen and modal are checked separately, and each refused number gets its own warning. The
    // two calls after it pass a screen given as text and a string that is no JSON at all; neither
    // may throw or change the target.
    NotificationController::ProcessIntent(R"({"screenID": 38, "modalID": 48})");
    NotificationController::ProcessIntent(R"({"screenID": "13"})");
    NotificationController::ProcessIntent("not json");
    EXPECT_EQ(DeepLink::InitialScreen, UIConstants::Screen::Landing);
    EXPECT_EQ(DeepLink::InitialModal, UIConstants::Modal::Generic);
    EXPECT_TRUE(log.mentions("the screen 38"));
    EXPECT_TRUE(log.mentions("the modal 48"));

    // Due ones show once and leave the store; coming back cancels the
    // leave-the-app reminders.
    std::vector<int> shown;
    notes->OnShown = [&shown](const NotificationController::Scheduled& s) { shown.push_back(s.id); };
    // The trade reminder is still in the store here, so reading its tap target did not use it up.
    // Running a frame is what shows it and takes it out.
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(shown, std::vector<int>{NotificationController::TYPE_TRADEPLAYERS});
    // Passing false means the app has come back. Only the retention reminder is left by now, and
    // it is cancelled although it was never shown.
    notes->OnApplicationPause(false);
    EXPECT_TRUE(notes->Pending().empty());
}

// The same call is made twice with only GameLoaded changed, so the flag alone decides whether
// reminders are left behind.
TEST_F(StartupServices, LeavingTheAppBeforeTheGameLoadedSchedulesNothing) {
    GVXController::GameLoaded = false;
    auto* notes = GameObject::Create("Notifications")->AddComponent<NotificationController>();
    notes->OnApplicationPause(true);
    EXPECT_TRUE(notes->Pending().empty());
    GVXController::GameLoaded = true;
    notes->OnApplicationPause(true);
    // A fresh record: the nine retention reminders, the empty slots' and the
    // season pass's unclaimed reward.
    std::set<int> ids;
    for (const auto& n : notes->Pending()) ids.insert(n.id);
    EXPECT_EQ(ids, (std::set<int>{301, 302, 303, 304, 305, 306, 307, 308, 309, 501, 605}));
    GVXController::GameLoaded = false;
}

// The reminders left behind on leaving, apart from the retention ones, for
// the slots, the season pass and the league: full slots with none
// unlocking ask to open one (after a minute and a day), an unlocking pack
// asks nothing, empty slots ask for a match; a level within a tenth of the
// next one's XP asks to reach it, the last level asks nothing; a promotion
// or the title four to six points away with two games or more to go.
TEST_F(StartupServices, TheLeaveTheAppRemindersFollowTheSlotsTheSeasonPassAndTheLeague) {
    using N = NotificationController;
    // The translations must be loaded before any reminder is scheduled, because the promotion
    // reminder's text is compared word for word below.
    Translation::LoadTranslationFromFile();
    const std::int64_t serverMs = 1'700'000'000'000;
    // Entry 0 is left at its defaults so that the index equals the level. Level n is reached at
    // 100 * n XP: at level 49, 4995 XP is 95 of the 100 needed for level 50, and 4989 is 89, just
    // outside the last tenth.
    std::vector<BattlePassLevel> table(51);
    for (int n = 1; n <= 50; ++n) {
        table[static_cast<std::size_t>(n)].Level = n;
        table[static_cast<std::size_t>(n)].XPRequired = 100;
        table[static_cast<std::size_t>(n)].XPAccumlated = 100 * n;
    }
    StaticData::BattlePassData = table;
    // With 36 points, division 4 is 4 short of promotion at 40. Division 5 is 7 short of promotion
    // at 43 but 5 short of the title at 41, so one points total can raise either reminder without
    // the other.
    GVXMetaData::DivisionData.Divisions = {{4, 20, 40, 60}, {5, 20, 43, 41}};
    // An open time of 0 marks a pack whose unlocking has not begun. The one below opens ten
    // minutes after the server's time and so counts as unlocking.
    const json locked = {{"PackID", "Bronze#Match#1"}, {"PackOpenTime", 0}};
    const json unlocking = {{"PackID", "Bronze#Match#1"}, {"PackOpenTime", serverMs + 600'000}};
    const json full = {{"0", locked}, {"1", locked}, {"2", locked}, {"3", locked}};
    const json none = json::object();
    struct Case {
        const char* name;
        json slots;
        int level, xp;
        int division, points, gamesPlayed;
        // The exact set of ids expected, leaving out the retention reminders 301 to 309, which are
        // filtered out before the comparison.
        std::set<int> reminders;
    };
    // Slots count as full only when all four hold a pack, and a slot may be missing or null when
    // empty. A single locked pack brings the one-minute reminder but neither of the daily ones. In
    // the league rows 7 games played leave 3 to go, so a season has ten.
    const Case cases[] = {
        {"full slots", full, 10, 1000, 4, 0, 0, {N::TYPE_MATCH_PACK_LOGOFF, N::TYPE_PACKSLOTS_FULL, 605}},
        {"one unlocking", {{"0", locked}, {"1", unlocking}, {"2", locked}, {"3", locked}}, 10, 1000, 4, 0, 0, {605}},
        {"one pack, locked", {{"2", locked}, {"3", nullptr}}, 10, 1000, 4, 0, 0, {N::TYPE_MATCH_PACK_LOGOFF, 605}},
        {"empty slots", none, 10, 1000, 4, 0, 0, {N::TYPE_PACKSLOTS_EMPTY, 605}},
        {"level 49, 95 of 100", none, 49, 4995, 4, 0, 0, {501, N::TYPE_SEASONPASS_NXTLVL, 605}},
        {"level 49, 89 of 100", none, 49, 4989, 4, 0, 0, {501, 605}},
        {"level 50", none, 50, 5095, 4, 0, 0, {501}},
        {"promotion 4 short, 3 to go", none, 10, 1000, 4, 36, 7, {501, 605, N::TYPE_PROMOTION_NEAR}},
        {"promotion 4 short, 1 to go", none, 10, 1000, 4, 36, 9, {501, 605}},
        {"promotion 7 short, title 5 short", none, 10, 1000, 5, 36, 8, {501, 605, N::TYPE_CHAMPIONSHIP_NEAR}},
        {"a division the metadata lacks", none, 10, 1000, 9, 36, 7, {501, 605}},
    };
    // The device's clock is set far from the server's on purpose. Pack times are judged against
    // the server's time and fire times are counted from the device's, so mixing the two would give
    // values far from those expected.
    static constexpr std::int64_t deviceMs = 5'000'000;
    N::Now = [] { return deviceMs; };
    auto* notes = GameObject::Create("Notifications")->AddComponent<NotificationController>();
    GVXController::GameLoaded = true;
    for (const Case& c : cases) {
        // The store outlives each round of the loop, so without this the reminders of the previous
        // case would be counted in the next.
        Preferences::DeleteKey(N::STORE_KEY);
        // The games played are all entered as wins, and the points are given separately. The two
        // need not agree, which lets each case choose its points and its remaining games freely.
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"Userdata",
              {{"TimedPacks", c.slots},
               {"GVX_BattlePass", {{"Level", c.level}, {"XP", c.xp}}},
               {"GVX_Division", {{"DivisionID", c.division}, {"TotalPoints", c.points}, {"Wins", c.gamesPlayed}}}}}});
        CustomerDataController::Instance().ServerTime = Constants::UnixEpochTime().AddMilliseconds(serverMs);
        notes->OnApplicationPause(true);
        std::set<int> ids;
        for (const auto& n : notes->Pending()) {
            if (n.id >= 301 && n.id <= 309) continue;
            ids.insert(n.id);
            if (n.id == N::TYPE_PROMOTION_NEAR) {
                // Being 4 points short is worded as 2 matches, which fits three points for a win,
                // rounded up to whole wins.
                EXPECT_EQ(n.text, "Promotion is a few points away. Win your next 2 matches!") << c.name;
            }
            if (n.id == N::TYPE_MATCH_PACK_LOGOFF) {
                EXPECT_EQ(n.fireAtMs, deviceMs + 60'000) << c.name;
            }
            if (n.id == N::TYPE_PACKSLOTS_FULL || n.id == N::TYPE_PACKSLOTS_EMPTY) {
                EXPECT_EQ(n.fireAtMs, deviceMs + 24 * 3'600'000) << c.name;
            }
        }
        // Whole sets are compared, so a reminder too many fails the case just as a missing one
        // does.
        EXPECT_EQ(ids, c.reminders) << c.name;
    }
    GVXController::GameLoaded = false;
    StaticData::BattlePassData.reset();
    GVXMetaData::DivisionData = {};
}

// The timers' reminders: the free pack's, scheduled again by the backend's
// free pack for the time to the next one (its sign dropped), the stadium's
// by a started upgrade for the build's seconds left, opening the facilities
// screen, and the training facility's for its timer, opening the training
// upgrade; each replaces the one its id held, with translated texts.
TEST_F(StartupServices, TheTimersRemindersCarryTheirIdTextsFireTimeAndTapTarget) {
    using N = NotificationController;
    Translation::LoadTranslationFromFile();
    const std::int64_t serverMs = 1'700'000'000'000;
    static constexpr std::int64_t deviceMs = 5'000'000;
    N::Now = [] { return deviceMs; };
    auto* notes = GameObject::Create("Notifications")->AddComponent<NotificationController>();
    // This connects the scheduling calls made by the requests to the notification store. It has to
    // come before the first reply is handled, or the requests' reminders would not reach this
    // component.
    notes->InstallHooks();
    // The requests' replies are handed to them as the controller would.
    EventManager bus;
    InternetHandler internet(bus);
    ServerCallController calls(bus, internet);
    // The helper hands a made-up reply straight to the request's callback, so the path from reply
    // to stored reminder runs without any network call.
    const auto freePack = [&](const json& reply) {
        OpenFreePack call;
        call.SetController(&calls);
        call.ServerCallBack(reply);
    };
    const auto stadiumUpgrade = [&](const json& reply) {
        StartFacilityLevelUpgrade call(1, 2);
        call.SetController(&calls);
        call.ServerCallBack(reply);
    };
    const auto freePackReply = [](std::int64_t next) {
        return json{{"success", true},
                    {"updatedData", {{"FreePackNextAvailable", next}}},
                    {"addedItems", {{"FreeCurrency", 0}, {"PremiumCurrency", 0}}}};
    };
    const auto stadiumReply = [](std::int64_t end) {
        return json{{"updatedFreeCurrency", 500},
                    {"updatedPremiumCurrency", 100},
                    {"facilityUpgradeEndTime", end},
                    {"facilityUpgradeTargetLevel", 2}};
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        int id;
        const char* title;
        const char* text;
        // The delay expected from the device's clock, in whole seconds: the part below a second is
        // cut off, not rounded. For example, 5'400'999 ms ahead becomes 5'400 s, stored as
        // 5'400'000.
        std::int64_t inMs;
        std::optional<int> screen;
    };
    // The second case has its next pack 90'400 ms in the past. That gives -90 whole seconds, and
    // with the sign dropped the reminder fires 90 seconds from now.
    const Case cases[] = {
        {"a free pack opened, the next in an hour", [&] { freePack(freePackReply(serverMs + 3'600'700)); },
         N::TYPE_FREE_PACK, "Free pack", "You have a free pack waiting. Come back and open it!", 3'600'000,
         std::nullopt},
        {"a free pack opened, the next one already due", [&] { freePack(freePackReply(serverMs - 90'400)); },
         N::TYPE_FREE_PACK, "Free pack", "You have a free pack waiting. Come back and open it!", 90'000, std::nullopt},
        {"a stadium upgrade started", [&] { stadiumUpgrade(stadiumReply(serverMs + 5'400'999)); },
         N::TYPE_STADIUM_UPGRADED, "Your stadium", "Your stadium upgrade is finished. Come and see your new stands!",
         5'400'000, static_cast<int>(UIConstants::Screen::Facilities)},
        {"the training facility's timer", [&] { notes->ScheduleTrainingAvailingNotification(); },
         N::TYPE_TRAINING_AVAILABLE, "Your training ground",
         "Your training facility upgrade is ready to finish. Come back and complete it!", 7'200'000,
         static_cast<int>(UIConstants::Screen::UpgradeTraining)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteKey(N::STORE_KEY);
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"Userdata", {{"GVX_TrainingFacilityUpgradeTime", serverMs + 7'200'300}}}});
        // The remaining times are measured from this server time, so it must be set before the
        // case's action runs.
        CustomerDataController::Instance().ServerTime = Constants::UnixEpochTime().AddMilliseconds(serverMs);
        // An earlier one of the same id is replaced.
        notes->ScheduleNotification(10, "old", "old", c.id);
        c.act();
        const auto pending = notes->Pending();
        // Exactly one entry proves the replacement: had the "old" reminder with the same id
        // stayed, there would be two.
        ASSERT_EQ(pending.size(), 1u);
        const N::Scheduled& n = pending[0];
        EXPECT_EQ(n.id, c.id);
        EXPECT_EQ(n.title, c.title);
        EXPECT_EQ(n.text, c.text);
        EXPECT_EQ(n.fireAtMs, deviceMs + c.inMs);
        if (c.screen) {
            ASSERT_TRUE(n.intent.has_value());
            // The tap target is stored as JSON text. A reminder that names only a screen still
            // carries a modalID, set to null, so a reader has to accept null there.
            const json intent = json::parse(*n.intent);
            EXPECT_EQ(intent["screenID"], *c.screen);
            EXPECT_TRUE(intent["modalID"].is_null());
        } else {
            EXPECT_FALSE(n.intent.has_value());
        }
    }
    // Tapping the stadium's reminder opens the facilities screen.
    Preferences::DeleteKey(N::STORE_KEY);
    stadiumUpgrade(stadiumReply(serverMs + 1'000));
    // The upgrade ends one second after the server's time, so its reminder is due at deviceMs +
    // 1'000; moving the device's clock on by two seconds makes it due.
    N::Now = [] { return deviceMs + 2'000; };
    notes->CheckForPushNotificationIntent();
    EXPECT_EQ(DeepLink::InitialScreen, UIConstants::Screen::Facilities);
    // The hooks are static and outlive this test, so they are replaced by functions that do
    // nothing. Otherwise a later test's request would still schedule through what was installed
    // here.
    ServerCallServices::ScheduleNotification = [](int, const std::string&, const std::string&, int,
                                                  std::optional<UIConstants::Screen>) {};
    ServerCallServices::ScheduleFreePack = [] {};
    ServerCallServices::CancelNotification = [](int) {};
    AppControllerServices::Reset();
}

// The status of an id in the store, and the developer's report of every id
// in its fixed order, logged.
TEST_F(StartupServices, TheNotificationStatusNamesAnIdsPlaceInTheStore) {
    using N = NotificationController;
    std::int64_t now = 1'000'000;
    N::Now = [&now] { return now; };
    auto* notes = GameObject::Create("Notifications")->AddComponent<NotificationController>();
    notes->ScheduleNotification(60, "Trade", "Trade players", N::TYPE_TRADEPLAYERS);
    struct Case {
        const char* name;
        int id;
        std::int64_t at;
        const char* line;
    };
    // The reminder is due at 1'060'000, and at exactly that moment it already counts as delivered.
    // An id that is not in the store is reported as unknown, not as an error.
    const Case cases[] = {
        {"TYPE_TRADEPLAYERS", N::TYPE_TRADEPLAYERS, 1'000'000, "TYPE_TRADEPLAYERS : Scheduled"},
        {"TYPE_TRADEPLAYERS", N::TYPE_TRADEPLAYERS, 1'060'000, "TYPE_TRADEPLAYERS : Delivered"},
        {"TYPE_FREE_PACK", N::TYPE_FREE_PACK, 1'000'000, "TYPE_FREE_PACK : Unknown"},
    };
    for (const Case& c : cases) {
        now = c.at;
        EXPECT_EQ(notes->GetNotificationStatusStringAndroid(c.name, c.id), c.line);
    }

    // The clock goes back to before the due time, since the loop left it elsewhere and the report
    // expects the trade reminder as scheduled.
    now = 1'000'000;
    LogLines log;
    const std::string report = notes->DebugAllNotifications();
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The heading and one line for each of 29 ids. The checks below go by position, so adding or
    // moving an id in the report shifts the numbers they use.
    ASSERT_EQ(lines.size(), 30u);
    // std::getline gives the same 30 lines with or without a final line break, so the break is
    // checked separately.
    EXPECT_EQ(report.back(), '\n');
    EXPECT_EQ(lines[0], "NOTIFICATION STATUS PRINT OUT");
    EXPECT_EQ(lines[1], "TYPE_FREE_PACK : Unknown");
    EXPECT_EQ(lines[9], "TYPE_RETENTION_2DAYS : Unknown");
    EXPECT_EQ(lines[27], "TYPE_TRADEPLAYERS : Scheduled");
    EXPECT_EQ(lines[29], "TYPE_PLAYER_UPGRADE_AVAIL : Unknown");
    EXPECT_TRUE(log.mentions("NOTIFICATION STATUS PRINT OUT\nTYPE_FREE_PACK : Unknown\n"));
}

// Consent decides by the service named in each line: attribution lines wait for agreement, while
// analytics lines pass from the start.
TEST_F(StartupServices, TrackingStartsOffAndAStoredWithdrawalIsHonouredAtStart) {
    const std::string attribution = R"({"service":"attribution","event":"matchPlay","params":{}})";
    const std::string analytics = R"({"service":"analytics","event":"matchPlay","params":{}})";
    EXPECT_FALSE(TrackingConsent::TrackingAllowed());
    EXPECT_FALSE(TrackingConsent::TargetedAdsAllowed());
    EXPECT_FALSE(TrackingConsent::LineAllowed(attribution));
    EXPECT_TRUE(TrackingConsent::LineAllowed(analytics));
    TrackingConsent::Agree();
    EXPECT_TRUE(TrackingConsent::LineAllowed(attribution));
    EXPECT_TRUE(TrackingConsent::TargetedAdsAllowed());

    // The next start: the backend holds a withdrawal made elsewhere.
    CustomerDataController::Instance().LoadCustomerRecord({{"Userdata", json::object()}, {"GDPRejectedDate", 1700000000000}});
    // The withdrawal date sits beside "Userdata" in the record, not inside it. Apply lets it
    // override the agreement stored just before on this device.
    TrackingConsent::Apply();
    EXPECT_FALSE(TrackingConsent::TrackingAllowed());
    EXPECT_FALSE(TrackingConsent::LineAllowed(attribution));
    // The fallback of -1 tells a stored refusal, 0, from no stored value at all, so this shows
    // that the withdrawal was written back to the preferences.
    EXPECT_EQ(Preferences::GetInt("TRACKING_CONSENT", -1), 0);
}

TEST_F(StartupServices, TheMenuMusicCyclesFromTrackZeroAndTheSwitchesAreHonoured) {
    std::vector<std::string> played;
    bool playing = false;
    int pauses = 0;
    // Stands in for the real audio output: it records each clip, and only a music call sets the
    // flag that musicPlaying reports back.
    AudioController::output.play = [&](const std::string& clip, float, bool music) {
        played.push_back(clip);
        if (music) playing = true;
    };
    AudioController::output.musicPlaying = [&] { return playing; };
    AudioController::output.pauseAll = [&](bool) { ++pauses; };
    auto* audio = GameObject::Create("AudioController")->AddComponent<AudioController>();
    std::vector<int> tracks;
    // Each cycle gives four different tracks, beginning with 0. Three cycles are run to show that
    // the fifth call starts over at 0 and that tracks may come back only in a new cycle.
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 4; ++i) {
            const int t = audio->GetrandomNumberUnique();
            if (i == 0) EXPECT_EQ(t, 0);
            else EXPECT_NE(t, 0);
            seen.insert(t);
        }
        EXPECT_EQ(seen.size(), 4u);
    }
    // A fresh install plays music; an advert pauses nothing until "Music" is 1.
    audio->LoadBackgroundMusic(AudioController::SoundToPlay::MENU_BACKGROUND);
    EXPECT_EQ(played.back(), "Sounds/TheBoss");
    audio->ChangeStateForAdvert(true);
    EXPECT_EQ(pauses, 0);
    Preferences::SetInt("Music", 1);
    audio->ChangeStateForAdvert(true);
    EXPECT_EQ(pauses, 1);
    // Effects off: no interface sound.
    const auto before = played.size();
    // For "SFX" a stored 1 means off. The toggle below turns effects back on and returns the same
    // green that the display toggles use for "on".
    Preferences::SetInt("SFX", 1);
    audio->PlayButtonOnclick();
    audio->PlaySFX(AudioController::SoundEffect::CROWD_CHEER);
    EXPECT_EQ(played.size(), before);
    EXPECT_EQ(SoundSettings::ToggleSFX().colourHex, "009D05FF");
    audio->PlaySFX(AudioController::SoundEffect::CROWD_CHEER);
    EXPECT_EQ(played.back(), "Sounds/CrowdCheer");
}

// The settings buttons' display toggles, each pressed three times from a
// fresh install: the stored value, the caption and its colour after each
// press, on the button's "Button/Text" and "Button" image; the shadow
// switch also sets the render pipeline's shadow quality.
TEST_F(StartupServices, TheImagesAndShadowsTogglesSwitchTheirPreferenceAndCaption) {
    using Quality = render::RenderPipeline::ShadowQuality;
    struct Press {
        int stored;
        const char* caption;  // its key, shown translated and upper-cased
        Color colour;
    };
    const Color on{0x00 / 255.0f, 0x9D / 255.0f, 0x05 / 255.0f, 1}, off{0x8B / 255.0f, 0, 0, 1};
    struct Case {
        const char* key;
        void (*toggle)(GameObject*);
        Press presses[3];
    };
    // The two preferences run opposite ways. A stored 1 in "IMAGES" means data saving and is shown
    // in the off colour, while 1 in "ShadowsEnabled" means shadows are on. For both, the first
    // press on a fresh install stores 1.
    const Case cases[] = {
        {"IMAGES", &SoundSettings::ToggleImages, {{1, "data-saving", off}, {0, "on", on}, {1, "data-saving", off}}},
        {"ShadowsEnabled", &SoundSettings::ToggleShadows, {{1, "on", on}, {0, "off", off}, {1, "on", on}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GameObject* row = GameObject::Create("Row");
        GameObject* background = GameObject::Create("Button", row->transform());
        auto* image = background->AddComponent<ui::Image>();
        auto* label = GameObject::Create("Text", background->transform())->AddComponent<ui::Text>();
        for (const Press& p : c.presses) {
            c.toggle(row);
            // The fallback of -1 matches neither state, so a toggle that stored nothing would fail
            // here instead of passing as 0.
            EXPECT_EQ(Preferences::GetInt(c.key, -1), p.stored);
            std::string caption = Translation::GetText(p.caption);
            // The cast to unsigned char is needed because std::toupper is undefined for negative
            // values, which a plain char can hold for letters outside ASCII.
            for (char& ch : caption) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_EQ(label->text, caption);
            EXPECT_EQ(image->color, p.colour);
            if (std::string(c.key) == "ShadowsEnabled") {
                EXPECT_EQ(render::RenderPipeline::Shadows(), p.stored ? Quality::HardOnly : Quality::Disable);
            }
        }
        Object::Destroy(row);
    }
    // A stored value other than 0 counts as data saving; a button without
    // its parts changes only the preference.
    Preferences::SetInt("IMAGES", 7);
    // From 7 the toggle goes to 0, so any non-zero value is treated as the one state and the
    // stored number is not simply flipped or subtracted. The bare object has neither caption nor
    // image, which must not stop the change.
    SoundSettings::ToggleImages(GameObject::Create("Bare"));
    EXPECT_EQ(Preferences::GetInt("IMAGES", -1), 0);
    // The shadow quality belongs to the pipeline and not to the preferences, so a new preference
    // store would not undo it for later tests.
    render::RenderPipeline::Reset();
}

// The panel's five stars as its layout holds them: a tap on the third shows
// the first three gold and the rate button, and stores 2; a rating of three
// stays away from the store, one of four goes there, once.
TEST_F(StartupServices, TheRatePromptSendsOnlyHighRatingsToTheStore) {
    std::vector<std::string> opened;
    RateAppManager::OpenStorePage = [&opened](const std::string& a) { opened.push_back(a); };
    GameObject* root = GameObject::Create("RateAppModal");
    GameObject* bottom = GameObject::Create("BottomPanel", root->transform());
    GameObject* panel = GameObject::Create("Panel", bottom->transform());
    // The panel starts hidden so that the check after EnableStars proves it was switched on there.
    panel->SetActive(false);
    GameObject* rateButton = GameObject::Create("RateAppButton", bottom->transform());
    rateButton->SetActive(false);
    for (int r = 1; r <= 5; ++r) {
        GameObject* white = GameObject::Create("StarWhite" + std::to_string(r), panel->transform());
        // This listener fails the test if it is ever called. EnableStars therefore has to remove
        // what the layout put on the buttons, not merely add its own handler beside it.
        white->AddComponent<ui::Button>()->onClick.AddListener([] { ADD_FAILURE() << "the layout's own listener"; });
        GameObject::Create("StarGold" + std::to_string(r), white->transform())->SetActive(false);
    }
    // Added only after the whole tree has been built, because the manager gets its star lists from
    // these objects and the test never fills them in.
    auto* rate = root->AddComponent<RateAppManager>();
    rate->EnableStars();
    EXPECT_TRUE(panel->activeSelf());
    // The objects are numbered from 1 but the list from 0, so index 2 is "StarWhite3" and a rating
    // of three.
    rate->whiteStars[2]->GetComponent<ui::Button>()->onClick.Invoke();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(rate->goldStars[k]->activeSelf(), k <= 2) << k;
    EXPECT_TRUE(rateButton->activeSelf());
    EXPECT_EQ(RateAppManager::currentRating, 3);
    // The stored value is the star's index, 2, while currentRating holds the rating itself, 3.
    // Code that reads the preference has to add one.
    EXPECT_EQ(Preferences::GetInt("App-Rating", -1), 2);
    RateAppManager::RedirectBasedOnRating();
    EXPECT_TRUE(opened.empty());
    // A rating that stays away from the store leaves the prompt free to appear again; after the
    // visit to the store below, it may not.
    EXPECT_TRUE(RateAppManager::MayAsk());
    rate->whiteStars[3]->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(rate->goldStars[3]->activeSelf());
    EXPECT_FALSE(rate->goldStars[4]->activeSelf());
    RateAppManager::RedirectBasedOnRating();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(RateAppManager::MayAsk());
    // The recorder captures a local vector by reference, so it is replaced before that vector goes
    // away.
    RateAppManager::OpenStorePage = [](const std::string&) {};

    PromoAdvert advert;
    advert.GameName = "Harbour Keeper";
    advert.titleTextId = "#GameName#";
    EXPECT_EQ(advert.TitleText(), "Harbour Keeper");
    PromoAdvertInteractionManager manager;
    manager.IncrementNumberOfAdViews(7);
    manager.IncrementNumberOfAdViews(7);
    // A newly created manager sees both views, so the counts live in the preferences and not in
    // the object that made them.
    EXPECT_EQ(PromoAdvertInteractionManager().GetNumberOfAdViews(7), 2);
    EXPECT_FALSE(manager.IsAdDisabledByUser(7));
    manager.DontShowAdvertAgain(7);
    EXPECT_TRUE(PromoAdvertInteractionManager().IsAdDisabledByUser(7));
}

// The adverts' holder: the first controller is the one instance, kept across
// a scene load while a later copy removes its own object; its flags keep
// their low 16 bits; its interaction record is the stored one, kept as a
// stored object (not plain text), and a record it cannot read starts empty
// with a warning. A direct text is set only by one that is not empty.
TEST_F(StartupServices, ThePromoAdvertHolderIsOneLiveInstanceOverItsStoredInteractions) {
    PromoAdvert advert;
    advert.GameName = "Harbour Keeper";
    advert.SetBodyText("Sail the bay");
    advert.SetBodyText("");
    EXPECT_EQ(advert.BodyText(), "Sail the bay");
    advert.disclaimerTextId = "#GameName#";
    // The same placeholder that the title replaces with the game's name is not replaced in the
    // disclaimer, so the two texts are resolved differently.
    EXPECT_NE(advert.DisclaimerText(), "Harbour Keeper");

    {
        LogLines log(Debug::Level::Warning);
        // The text is well-formed JSON with a count of 3, yet 0 comes back: what decides is the
        // form in which it was stored, not whether it could be parsed.
        Preferences::SetString(PromoAdvertInteractionManager::Key, R"({"7":{"viewCount":3}})");
        EXPECT_EQ(PromoAdvertInteractionManager().GetNumberOfAdViews(7), 0);
        EXPECT_TRUE(log.mentions("promotional adverts: the stored interactions are not read"));
    }
    // Counting works from the empty record that replaced the unreadable one, and a negative id is
    // a key like any other. The stored object is then read directly to check what was written.
    PromoAdvertInteractionManager().IncrementNumberOfAdViews(-4);
    const auto stored = PlayerPrefsSerializer::Load<PromoAdvertInteractions>(PromoAdvertInteractionManager::Key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at(-4).viewCount, 1);

    SceneManager::RegisterScene("PromoFirst", [](Scene&) {});
    SceneManager::RegisterScene("PromoNext", [](Scene&) {
        GameObject::Create("PromoCopy")->AddComponent<PromoAdvertController>()->setConfig(PromoAdvertController::ShowOnAppLaunch);
    });
    SceneManager::LoadScene("PromoFirst");
    EXPECT_EQ(PromoAdvertController::GetInstance(), nullptr);
    auto* controller = GameObject::Create("PromoAdvertController")->AddComponent<PromoAdvertController>();
    // The instance is set as soon as the component is added, without a frame in between.
    ASSERT_EQ(PromoAdvertController::GetInstance(), controller);
    ASSERT_NE(controller->promoAdInteractionManager, nullptr);
    EXPECT_EQ(controller->promoAdInteractionManager->GetNumberOfAdViews(-4), 1);
    EXPECT_TRUE(controller->promoAdverts.empty());
    // 0x30000 lies wholly above the low 16 bits and is cut off, which leaves the two named flags,
    // together 5.
    controller->setConfig(0x30000 | PromoAdvertController::IncludeNewUsers | PromoAdvertController::ShowOnLoadOrNewGame);
    EXPECT_EQ(controller->config(), 5);

    // The new scene creates a second controller with other flags. After two frames its object is
    // gone and the first still holds 5, so the copy neither took over nor changed the settings.
    SceneManager::LoadScene("PromoNext");
    FrameLoop::Instance().RunFrame();
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(GameObject::Find("PromoCopy"), nullptr);
    ASSERT_EQ(PromoAdvertController::GetInstance(), controller);
    EXPECT_EQ(controller->config(), 5);
    // Destroying the live controller also clears the instance once a frame has run, so no pointer
    // to a removed object is handed out.
    Object::Destroy(controller->gameObject());
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(PromoAdvertController::GetInstance(), nullptr);
}

}  // namespace

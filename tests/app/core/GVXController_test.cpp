/*
 * Checks the app controller's start-up chain, its account and shop rules, and the hand-over from
 * the loading scene to the main scene. One fixture runs the chain against a real backend process,
 * one works on a customer record held in memory, and one moves the loading scene along on a manual
 * clock. A shared recorder replaces static service callbacks, so a test can see which screens,
 * modals, toasts and texts were asked for. Much of this state is static, so set-up resets it and
 * tear-down, or the test itself, puts it back. Results that need frames are checked after the test
 * has run them.
 */
#include "app/core/GVXController.h"

#include "app/backend/BackendClientFixture.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/GetUpdatedShopProducts.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Helpers.h"
#include "app/core/LoadingSceneController.h"
#include "app/core/Translation.h"
#include "app/core/UIRoot.h"
#include "app/events/AppEvents.h"
#include "platform/FrameLoop.h"
#include "platform/Time.h"
#include "app/json/JsonFields.h"
#include "platform/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/RealFrames.h"
#include "support/FreshStaticData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace GVX;
using nlohmann::json;

// What the chain handed to the features that come later.
struct HandOvers {
    std::vector<std::string> loadingTexts;
    std::vector<UIConstants::Screen> screens;
    std::vector<UIConstants::Modal> modals;
    std::vector<std::string> toasts;
    int modalsClosed = 0;
    int clanHubs = 0;
    int launchFlowsStarted = 0;
    int notificationsTold = 0;

    // A named method and not a lambda, because the event hub takes a listener object together with
    // a member function pointer.
    void onLoadingText(const UpdateLoadingText& e) { loadingTexts.push_back(e.LoadingText); }

    // Puts recording callbacks into the static services. They capture this object's address, so
    // uninstall must run before the recorder is destroyed. The reset comes first, since run last
    // it would undo the callbacks set here.
    void install() {
        AppControllerServices::Reset();
        ServerCallServices::ChangeScreen = [this](UIConstants::Screen s) { screens.push_back(s); };
        ServerCallServices::ShowToast = [this](const std::string& t) { toasts.push_back(t); };
        AppControllerServices::CloseAllModals = [this] { ++modalsClosed; };
        AppControllerServices::OpenModal = [this](UIConstants::Modal m) { modals.push_back(m); };
        AppControllerServices::CreateClanController = [this](const auto&, const auto&) { ++clanHubs; };
        AppControllerServices::NotificationsGameLoaded = [this] { ++notificationsTold; };
        MainSceneLaunchFlowController::OnCheckLaunchFlow = [this](MainSceneLaunchFlowController&) {
            ++launchFlowsStarted;
        };
    }
    // Needs no recorder, as it only drops the callbacks. The ones that the reset does not cover
    // get empty functions, so that a later call still finds something to call and no callback
    // keeps the address of a finished recorder.
    static void uninstall() {
        AppControllerServices::Reset();
        ServerCallServices::ChangeScreen = [](UIConstants::Screen) {};
        ServerCallServices::ShowToast = [](const std::string&) {};
        MainSceneLaunchFlowController::OnCheckLaunchFlow = [](MainSceneLaunchFlowController&) {};
    }
};

using testsupport::RunFramesUntil;

GVXController* makeController(const char* name = "GVXController") {
    return GameObject::Create(name)->AddComponent<GVXController>();
}

// The start-up chain against the real backend process.
class StartUpChainTest : public BackendClientTest {
protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        FrameLoop::Instance().Reset();
        // The loaded flag and the shop categories are static and may still hold what an earlier
        // chain left. Without the reset, the ban test could see a true flag that its own chain
        // never set.
        GVXController::GameLoaded = false;
        GetUpdatedShopProducts::Categories.clear();
        handOvers.install();
    }
    void TearDown() override {
        // Undoes the set-up in reverse: the frame loop goes first, then the recording callbacks,
        // and the backend last.
        FrameLoop::Instance().Reset();
        HandOvers::uninstall();
        BackendClientTest::TearDown();
    }

    // The customer record loaded, then the controller made and its chain run.
    AsyncOperation runChain(const std::function<void()>& beforeChain = {}) {
        // The record has to be there before the chain starts, and the listener is added before the
        // load because the first loading text would otherwise be missed. The ping address is
        // pointed at the fixture's own address so that the connection check does not depend on the
        // outside network.
        loadCustomerRecord();
        controller = makeController();
        controller->Internet.pingAddress = internet.pingAddress;
        controller->Events.AddListener(&handOvers, &HandOvers::onLoadingText);
        // Runs after the customer record is loaded, so that a change made here, such as the ban
        // flag, is not overwritten by the load.
        if (beforeChain) beforeChain();
        AsyncOperation task = controller->LoadGameData();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one. On a time-out the unfinished task is handed back and the
        // caller's own checks fail on it.
        EXPECT_TRUE(RunFramesUntil([&] { return task.isDone(); })) << "the chain did not end";
        return task;
    }

    // Looks the keys up through the same translation call as the app, so the expected texts match
    // in whatever language is loaded.
    std::vector<std::string> texts(std::initializer_list<const char*> keys) {
        std::vector<std::string> all;
        for (const char* key : keys) all.push_back(Translation::GetText(key));
        return all;
    }

    HandOvers handOvers;
    GVXController* controller = nullptr;
};

TEST_F(StartUpChainTest, RunsThroughTheBackendToTheFirstScreen) {
    const AsyncOperation task = runChain();
    // Asserted first, with the task's error in the message, because a broken chain would make the
    // checks below fail without telling why.
    ASSERT_TRUE(task.succeeded()) << task.error();
    EXPECT_EQ(handOvers.loadingTexts, texts({"loading-assets", "loading-shop", "loading-players", "loading-squad"}));
    EXPECT_EQ(handOvers.launchFlowsStarted, 1);
    EXPECT_EQ(handOvers.clanHubs, 1);
    EXPECT_TRUE(handOvers.modals.empty());
    EXPECT_TRUE(GVXController::GameLoaded);
    EXPECT_EQ(handOvers.notificationsTold, 1);  // stored notification links are applied now
    EXPECT_EQ(Preferences::GetInt("KICKTUT_PROGRESS"), 63);
    EXPECT_TRUE(StaticData::DataLoaded);
    EXPECT_TRUE(StaticData::MetaDataPackData.has_value());
    EXPECT_TRUE(StaticData::ShopMetaData.has_value());
    for (const char* path : {"/GetUpdatedCosmetics", "/GetUpdatedPacks", "/GetShopMetaData", "/GetUpdatedShopProducts"})
        EXPECT_FALSE(backend->lastRequest(path).is_null()) << path;
    // The owned players' records are asked for without being awaited.
    ASSERT_TRUE(RunFramesUntil([] { return AjaxRequest::InFlight() == 0; }));
    // Can only be checked after the wait above: the chain may end while this request is still on
    // its way, so reading it straight after the chain would depend on timing.
    EXPECT_FALSE(backend->lastRequest("/RetrievePlayerData").is_null());
}

TEST_F(StartUpChainTest, ABannedUserGetsTheBanModalAndNoFirstScreen) {
    const AsyncOperation task = runChain([] { GVXController::GVXaccount.SetisBanned(true); });
    // A ban is an ordinary end of the chain and not an error. The task succeeds, and only the
    // modal and the steps that did not happen tell it apart from a normal start.
    ASSERT_TRUE(task.succeeded()) << task.error();
    EXPECT_EQ(handOvers.modals, std::vector{UIConstants::Modal::Banned});
    EXPECT_EQ(handOvers.launchFlowsStarted, 0);
    EXPECT_EQ(handOvers.clanHubs, 0);
    EXPECT_FALSE(GVXController::GameLoaded);
    EXPECT_EQ(handOvers.notificationsTold, 0);
    EXPECT_FALSE(backend->lastRequest("/GetUpdatedShopProducts").is_null()) << "the shop is set up before the ban check";
}

TEST_F(StartUpChainTest, TheSeasonResetWindowStopsTheChainOnTheMaintenanceScreen) {
    // Milliseconds since the epoch, the unit of the season times in the backend options. The
    // window below runs from one hour before now to one hour after it, so the test falls in the
    // middle however slowly it runs.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    BackendProcess::Options options;
    options.config = {{"seasonFinishTime", now - 3600'000}, {"seasonEndTime", now + 3600'000}};
    // The season times are start options, so a second backend process is needed. The user signs
    // out before the exchange; afterwards the client is configured for the new address and signs
    // in again, since the earlier sign-in belonged to the old process.
    FirebaseControllerAuthentication::SignOut();
    backend = std::make_unique<BackendProcess>(options);
    configure();
    signIn();

    const AsyncOperation task = runChain();
    ASSERT_TRUE(task.isDone());
    // Unlike a ban, maintenance fails the task, and the error carries the server's message. The
    // user is moved to the maintenance screen after the open modals are closed once.
    EXPECT_FALSE(task.succeeded());
    EXPECT_EQ(task.error(), "Server Call Exception: Server is in maintenence mode.");
    EXPECT_EQ(handOvers.screens, std::vector{UIConstants::Screen::MaintenanceMode});
    EXPECT_EQ(handOvers.modalsClosed, 1);
    // One text only: the chain stopped before it announced the shop, which fits with the cosmetics
    // request never reaching the backend.
    EXPECT_EQ(handOvers.loadingTexts, texts({"loading-assets"}));
    EXPECT_TRUE(backend->lastRequest("/GetUpdatedCosmetics").is_null());
    EXPECT_EQ(handOvers.launchFlowsStarted, 0);
}

TEST_F(StartUpChainTest, AFailingRequestIsRetriedAndTheChainGoesOnOnceItAnswers) {
    // Every request first goes to a path the backend does not serve; once
    // the first attempt has failed the client is pointed back at the service.
    loadCustomerRecord();
    // Done after the customer record is loaded, as that load needs the working address. The 200 ms
    // delay before the first retry leaves time to restore the address below.
    configure([this](BackendConfig& c) {
        c.mainBaseAddress = backend->baseAddress() + "gone/";
        c.loadRetryFirstDelay = std::chrono::milliseconds(200);
    });
    controller = makeController();
    controller->Internet.pingAddress = internet.pingAddress;
    controller->Events.AddListener(&handOvers, &HandOvers::onLoadingText);
    AsyncOperation task = controller->LoadGameData();
    // Waits for proof that the first attempt went to the wrong path. Restoring the address any
    // earlier could let that attempt succeed, and the retry would not be tested.
    ASSERT_TRUE(RunFramesUntil([&] { return !backend->lastRequest("/gone/GetUpdatedCosmetics").is_null(); }));
    // Without an argument this sets the fixture's normal configuration again. The chain can only
    // succeed if the waiting retry picks up the new address instead of repeating the old one.
    configure();
    ASSERT_TRUE(RunFramesUntil([&] { return task.isDone(); }));
    EXPECT_TRUE(task.succeeded()) << task.error();
    EXPECT_EQ(handOvers.launchFlowsStarted, 1);
    // The same four texts as in an undisturbed run: a retry does not announce its step a second
    // time.
    EXPECT_EQ(handOvers.loadingTexts.size(), 4u);
}

TEST_F(StartUpChainTest, ARequestThatKeepsFailingFailsTheChainAfterTheRetryLimit) {
    loadCustomerRecord();
    configure([this](BackendConfig& c) {
        c.mainBaseAddress = backend->baseAddress() + "gone/";
        // A short delay keeps the test quick, as here all the retries are meant to be used up.
        c.loadRetryFirstDelay = std::chrono::milliseconds(20);
        c.loadRetryAttempts = 3;
    });
    controller = makeController();
    controller->Internet.pingAddress = internet.pingAddress;
    controller->Events.AddListener(&handOvers, &HandOvers::onLoadingText);
    AsyncOperation task = controller->LoadGameData();
    ASSERT_TRUE(RunFramesUntil([&] { return task.isDone(); })) << "a failing backend must not hang the chain";
    EXPECT_FALSE(task.succeeded());
    // The error names the request that gave up, so a failed start can be traced to its step.
    EXPECT_NE(task.error().find("GetUpdatedCosmetics"), std::string::npos) << task.error();
    int attempts = 0;
    // Counts by the start of the target, so that a query string after the path does not matter. A
    // request without a target counts as an empty string and is passed over.
    for (const auto& request : backend->requests())
        if (request.value("target", std::string()).rfind("/gone/GetUpdatedCosmetics", 0) == 0) ++attempts;
    // The limit includes the first try: a setting of 3 means three requests in all, not one
    // request and three retries.
    EXPECT_EQ(attempts, 3);
    // The shop text is already out when the cosmetics request fails, so the chain got one step
    // further than it does under maintenance.
    EXPECT_EQ(handOvers.loadingTexts, texts({"loading-assets", "loading-shop"}));
    EXPECT_EQ(handOvers.launchFlowsStarted, 0);
}

// The controller's own rules, on a customer record held in memory.
class AppControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Instance().Reset();
        // Empties the static data before the record is loaded, so the tests start without player
        // records left by others.
        ResetStaticData();
        handOvers.install();
        CustomerDataController::Instance().LoadCustomerRecord(record());
    }
    void TearDown() override {
        FrameLoop::Instance().Reset();
        HandOvers::uninstall();
        CustomerDataController::Instance().CustomerDataHolder.reset();
        ResetStaticData();
    }
    // The two IDs are kept apart on purpose: card 2 has PlayerDataID 502, so code that mixes them
    // up finds no card.
    static json card(std::int32_t id, std::int32_t cardType) {
        return {{"PlayerID", id}, {"PlayerDataID", 500 + id}, {"CardType", cardType}, {"GamesPlayed", 3}};
    }
    // The starting point that the tests below count from: cards 1 and 2, both of type 1, 1200
    // cash, 300 credits, two packs under one key and a named club. A changed value here changes
    // what those tests expect.
    static json record() {
        return {{"userdata",
                 {{"GVX_Players", {{"1", card(1, 1)}, {"2", card(2, 1)}}},
                  {"GVX_Cash", 1200},
                  {"Credits", 300},
                  {"GVX_Packs", {{"Gold#Match#3", 2}}},
                  {"GVX_Club", {{"Name", "Harbour Town"}}}}}};
    }
    HandOvers handOvers;
    // A reference to the controller's static account, so a change made through it is seen by the
    // controller's static methods, and the account itself outlives the fixture.
    GVXAccount& account = GVXController::GVXaccount;
};

TEST_F(AppControllerTest, TheFirstControllerStaysAndASecondOneRemovesItself) {
    // Sets a rate other than 60, so that the 60 read below must come from making the controllers.
    FrameLoop::Instance().SetTargetFrameRate(-1);
    GVXController* first = makeController("First");
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<GVXController>();
    EXPECT_EQ(FrameLoop::Instance().targetFrameRate(), 60);
    // The surplus controller is checked only after a frame has run, which gives its removal time
    // to take effect. Its whole game object goes, not just the component, while the static
    // instance still points to the first one.
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(GVXController::Instance.get(), first);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_NE(GameObject::Find("First"), nullptr);
}

TEST_F(AppControllerTest, CurrencyGuard) {
    // The cases sit on the boundary: a balance equal to the cost passes (100 - 100 = 0), and one
    // less fails (99 - 100 = -1).
    struct Case { std::int64_t balance, cost; bool passes; };
    for (const Case c : {Case{100, 100, true}, Case{101, 100, true}, Case{99, 100, false}, Case{0, 1, false}}) {
        handOvers.toasts.clear();
        if (c.passes) {
            EXPECT_NO_THROW(GVXController::CurrencyErrorChecking(c.balance, c.cost, "Credits"));
            EXPECT_TRUE(handOvers.toasts.empty());
            continue;
        }
        try {
            GVXController::CurrencyErrorChecking(c.balance, c.cost, "Credits");
            // Reached only when the call did not throw, which would otherwise let a failing case
            // pass unnoticed.
            ADD_FAILURE() << c.balance << " - " << c.cost << " passed";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Not Enough Credits");
        }
        // A refusal is reported twice: the exception names the currency for the caller, while the
        // user sees one translated toast that does not depend on it.
        EXPECT_EQ(handOvers.toasts, std::vector{Translation::GetText("insufficient-funds")});
    }
}

TEST_F(AppControllerTest, MatchScenesAndNewUsers) {
    // Upper and lower case matter, so "match" is no match scene, and a longer name that begins
    // with "Match" counts as one.
    for (auto [name, match] : {std::pair{"Match", true}, {"MatchNight", true}, {"GVXMainScene", false}, {"match", false}})
        EXPECT_EQ(GVXController::IsMatchScene(std::string(name)), match) << name;
    // The form without an argument judges the active scene, so a scene has to be registered and
    // loaded first. An empty builder is enough, as only the name matters.
    SceneManager::RegisterScene("MatchNight", [](Scene&) {});
    SceneManager::LoadScene("MatchNight");
    EXPECT_TRUE(GVXController::IsMatchScene());

    EXPECT_FALSE(GVXController::UserIsNew());
    // The loaded record names its club, so that user is not new. A name that is empty or holds
    // only white space counts as no name.
    for (const char* name : {"", "  \t"}) {
        Club club;
        club.Name = name;
        account.SetClub(club);
        EXPECT_TRUE(GVXController::UserIsNew()) << "'" << name << "'";
    }
}

TEST_F(AppControllerTest, ItemRepliesApplyWhatTheyHold) {
    // Credits 0 is a balance; a reply without "updatedData" changes nothing.
    GVXController::UpdateItems({{"updatedData", {{"Credits", 0}}}});
    EXPECT_EQ(account.PremiumCurrency(), 0);
    // Puts 300 back so that the next reply, which has no credits, can show that a missing field
    // leaves the balance alone and does not set it to 0.
    account.UpdatePremiumCurrency(300);
    GVXController::UpdateItems({{"updatedData", {{"GVX_Cash", 50}}}});
    EXPECT_EQ(account.PremiumCurrency(), 300);
    EXPECT_EQ(account.GVXCash(), 50);
    EXPECT_NO_THROW(GVXController::UpdateItems(json::object()));

    // The reply brings a player but no "updatedData", and the empty dictionary below shows that
    // the player is not taken either.
    GVXController::UpdateAccountRewardPack(
        {{"newPlayerData", {{"2", {{"PlayerID", 2}, {"CardType", 3}}}}}});
    EXPECT_TRUE(StaticData::PlayerDataDict.empty()) << "nothing applies without updatedData";
    GVXController::UpdateAccountRewardPack(
        {{"updatedData", {{"GVX_Cash", 7}, {"GVX_Packs", {{"Gold#Match#3", 0}, {"Bronze#Match#1", 1}}}}}});
    EXPECT_EQ(account.GVXCash(), 7);
    // A pack count of 0 overwrites the earlier 2 and stays in the map as an entry; it is not
    // removed.
    EXPECT_EQ(account.Packs(), (std::map<std::string, std::int32_t>{{"Bronze#Match#1", 1}, {"Gold#Match#3", 0}}));
}

TEST_F(AppControllerTest, RepliedPlayersReplaceTheOwnedCards) {
    // A levelled-up card comes back under the key it already has.
    Player levelled;
    Json::Read(card(2, 4), levelled);
    Player fresh;
    Json::Read(card(3, 1), fresh);
    // Updates by key and does not swap the whole collection: card 2 goes from type 1 to type 4,
    // card 3 is added, and card 1, which is not in the reply, stays as it was.
    account.UpdateUsersPlayers({{2, levelled}, {3, fresh}});
    EXPECT_EQ(account.GetPlayer(2)->CardType, static_cast<CardConstants::PlayerCardType>(4));
    EXPECT_EQ(account.GetPlayer(1)->CardType, static_cast<CardConstants::PlayerCardType>(1));
    EXPECT_TRUE(account.HasPlayer(3));
}

TEST_F(AppControllerTest, OwnedPlayersStaticRecords) {
    // Gives player 1 a static record in advance and leaves player 2 without one. That difference
    // is what makes 2 count as new further down.
    PlayerData known;
    known.PlayerID = 1;
    known.CardType = 1;
    StaticData::PlayerDataDict[1] = known;
    auto record = [](std::int32_t id, std::int32_t cardType) {
        PlayerData p;
        p.PlayerID = id;
        p.CardType = cardType;
        // A rating derived from the ID shows whose record was stored: 71 for player 1 and 72 for
        // player 2.
        p.Rating = 70 + id;
        return p;
    };
    // Player 9 is not owned; 1 is known (replaced, card type copied); 2 is new.
    account.PopulateUsersPlayerData({record(9, 2), record(1, 4), record(2, 3)}, false);
    EXPECT_FALSE(StaticData::PlayerDataDict.contains(9));
    EXPECT_EQ(StaticData::PlayerDataDict.at(1).Rating, 71);
    EXPECT_EQ(account.GetPlayer(1)->CardType, static_cast<CardConstants::PlayerCardType>(4));
    EXPECT_EQ(StaticData::PlayerDataDict.at(2).Rating, 72);
    // Both owned players had a record written, but only player 2 had none before, so only that ID
    // is noted.
    EXPECT_EQ(account.newPlayersIDsList, std::vector<std::int32_t>{2});

    // Makes player 2 unknown again. The list would therefore gain an entry if the user set-up
    // noted new players as the call above did.
    account.newPlayersIDsList.clear();
    StaticData::PlayerDataDict.erase(2);
    GVXController::UserSetup({record(2, 3)});
    EXPECT_TRUE(StaticData::PlayerDataDict.contains(2));
    EXPECT_TRUE(account.newPlayersIDsList.empty()) << "the user set-up notes no new players";
}

TEST_F(AppControllerTest, TheSaleModalOpensOnlyWhileTheSaleRuns) {
    struct Heard {
        std::vector<std::string> headers;
        void on(const ShopSaleModalOpts& e) { headers.push_back(e.Header); }
    } heard;
    GVXController* controller = makeController();
    controller->Events.AddListener(&heard, &Heard::on);
    auto& customer = CustomerDataController::Instance();
    // Fixes the server time that the sale windows are built around, so each window's place
    // relative to now is known.
    customer.ServerTime = DateTime::UtcNow();
    const std::int64_t now = customer.ServerTimeMilliseconds();
    // Only points to the text, so the strings built below must live until the loop ends.
    struct Case { const char* value; bool opens; };
    // The window opened a second ago and closes in an hour. The other two lie wholly in the past,
    // from two hours ago to one hour ago, and wholly in the future, from one hour ahead to two.
    const std::string running = json{{"Header", "Running"}, {"Sale_Start_Timestamp", now - 1000},
                                     {"Sale_End_Timestamp", now + 3600'000}}.dump();
    const std::string ended = json{{"Header", "Ended"}, {"Sale_Start_Timestamp", now - 7200'000},
                                   {"Sale_End_Timestamp", now - 3600'000}}.dump();
    const std::string later = json{{"Header", "Later"}, {"Sale_Start_Timestamp", now + 3600'000},
                                   {"Sale_End_Timestamp", now + 7200'000}}.dump();
    for (const Case c : {Case{running.c_str(), true}, Case{ended.c_str(), false}, Case{later.c_str(), false},
                         Case{"{not json", false}, Case{"{}", false}, Case{"", false}}) {
        heard.headers.clear();
        // Copied into a string that the callback then captures by value, because the callback
        // stays installed after this pass of the loop has ended.
        const std::string value = c.value;
        AppControllerServices::GetRemoteConfigValue = [value](const std::string& key) -> std::optional<std::string> {
            if (key != "Sale_Object") return std::nullopt;
            return value;
        };
        // Broken JSON, an object without the sale fields and an empty value must all end quietly:
        // no exception reaches the caller and no modal opens.
        EXPECT_NO_THROW(controller->CheckSaleIsActive()) << value;
        EXPECT_EQ(heard.headers.size(), c.opens ? 1u : 0u) << value;
    }
}

TEST_F(AppControllerTest, AfterAMatchTheLaunchFlowGoesToItsPostMatchState) {
    GVXController::PostMatchScene();  // no controller: nothing
    GVXController* controller = makeController();
    GVXController::PostMatchScene();  // no launch flow yet: nothing
    controller->MainSceneLaunchFlow = std::make_unique<MainSceneLaunchFlowController>();
    GVXController::PostMatchScene();
    // Exactly one, which also shows that the two earlier calls left nothing behind to be applied
    // later.
    EXPECT_EQ(controller->MainSceneLaunchFlow->resubscriptions, 1);
    EXPECT_EQ(controller->MainSceneLaunchFlow->pendingState, GameStatePending::PostMatch);
}

// The loading scene on a manual clock.
class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a manual clock, time moves only when a frame is run, so the half-second wait can be
        // measured without real waiting.
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        SceneManager::RegisterScene("LoadingScene", [](Scene&) {
            GameObject::Create("LoadingController")->AddComponent<LoadingSceneController>();
        });
        SceneManager::RegisterScene("GVXMainScene", [](Scene&) { GameObject::Create("MainRoot"); });
        SceneManager::LoadScene("LoadingScene");
        // The pointer is borrowed from the loading scene. Once that scene is loaded anew it must
        // be looked up again.
        loader = GameObject::Find("LoadingController")->GetComponent<LoadingSceneController>();
    }
    void TearDown() override { FrameLoop::Instance().Reset(); }
    static std::string active() { return SceneManager::GetActiveScene()->name(); }
    // Advances the clock by 0.05 a frame, so the default limit of 100 frames covers five seconds.
    // The result is false when the condition never came true.
    static bool frames(const std::function<bool()>& done, int count = 100) {
        return FrameLoop::Instance().RunUntil(done, count, 0.05);
    }
    LoadingSceneController* loader = nullptr;
};

TEST_F(LoadingSceneTest, TheFollowUpRunsFirstAndTheSceneIsActiveHalfASecondLater) {
    // A value below zero means the follow-up has not run yet; 0 would not do, as the clock may
    // really read 0.
    double followUpAt = -1;
    std::string activeAtFollowUp;
    loader->LoadScene("GVXMainScene", [&] {
        followUpAt = Time::unscaledTime();
        activeAtFollowUp = active();
    });
    ASSERT_TRUE(frames([&] { return followUpAt >= 0; }));
    EXPECT_EQ(activeAtFollowUp, "LoadingScene");
    // The loading scene's disappearance marks the end of the change-over, so the active scene is
    // read only after it.
    ASSERT_TRUE(frames([] { return SceneManager::GetSceneByName("LoadingScene") == nullptr; }));
    EXPECT_EQ(active(), "GVXMainScene");
    // The small allowance is for rounding: ten steps of 0.05 added as doubles can end up just
    // under 0.5.
    EXPECT_GE(Time::unscaledTime() - followUpAt, 0.5 - 1e-6);
}

TEST_F(LoadingSceneTest, WithoutAFollowUpTheMainSceneStillBecomesActive) {
    loader->LoadScene("GVXMainScene");
    ASSERT_TRUE(frames([] { return SceneManager::GetSceneByName("LoadingScene") == nullptr; }));
    EXPECT_EQ(active(), "GVXMainScene");
}

TEST_F(LoadingSceneTest, AFailedStartUpChainLeavesTheLoadingSceneActive) {
    // The main scene brings no controller, so the chain cannot run.
    bool followedUp = false;
    loader->LoadGVXMainScene([&] { followedUp = true; });
    // The condition is never true, so all 30 frames run. That is 1.5 seconds, well past the half
    // second after which a working load would have made the main scene active.
    frames([] { return false; }, 30);
    EXPECT_TRUE(followedUp);
    EXPECT_EQ(active(), "LoadingScene");
    EXPECT_NE(SceneManager::GetSceneByName("LoadingScene"), nullptr);
    // A missing follow-up is refused at once with an exception to the caller, unlike a fault that
    // occurs later in the load.
    EXPECT_THROW(loader->LoadGVXMainScene(nullptr), std::invalid_argument);
}

// A fault inside a load's completion step ends that step: the loading
// scene stays loaded and active, the fault goes to the error log, and the
// caller hears nothing of it.
TEST_F(LoadingSceneTest, AFaultInACompletionStepLeavesTheLoadingSceneAndIsLogged) {
    struct Case {
        const char* name;
        std::function<void(LoadingSceneController&)> load;
        const char* logged;
    };
    const auto fault = [] { throw std::runtime_error("the follow-up broke"); };
    const std::vector<Case> cases = {
        {"a scene's follow-up", [fault](LoadingSceneController& l) { l.LoadScene("GVXMainScene", fault); },
         "the follow-up broke"},
        {"a scene that does not load", [](LoadingSceneController& l) { l.LoadScene("NoSuchScene"); }, "NoSuchScene"},
        {"the main scene's start-up chain", [](LoadingSceneController& l) { l.LoadGVXMainScene([] {}); },
         "no app controller"},
        {"the first load's follow-up", [fault](LoadingSceneController& l) { l.FirstLoadIntoGame(fault); },
         "the follow-up broke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly loaded loading scene, because the one before may have left
        // a half-finished load. The loader is fetched again as the old pointer belonged to the
        // replaced scene.
        SceneManager::LoadScene("LoadingScene");
        loader = GameObject::Find("LoadingController")->GetComponent<LoadingSceneController>();
        HandOvers handOvers;
        handOvers.install();
        // Capturing starts just before the load, so the lines can only come from this case.
        LogLines errors(Debug::Level::Error);
        EXPECT_NO_THROW(c.load(*loader));
        frames([] { return false; }, 30);
        EXPECT_EQ(active(), "LoadingScene");
        EXPECT_NE(SceneManager::GetSceneByName("LoadingScene"), nullptr);
        // For the first load this also shows the order: the launch loading screen is asked for
        // only after the follow-up has returned, since the same load with a working follow-up does
        // record it.
        EXPECT_TRUE(handOvers.screens.empty());
        // The step's own fault is the last line (a scene that does not load
        // has the scene manager's line before it).
        ASSERT_FALSE(errors.lines.empty());
        const std::string& last = errors.lines.back();
        EXPECT_NE(last.find("ended by an exception"), std::string::npos) << last;
        EXPECT_NE(last.find(c.logged), std::string::npos) << last;
        // Must come before the end of the pass, when the recorder that the callbacks point to is
        // destroyed.
        HandOvers::uninstall();
    }
}

TEST_F(LoadingSceneTest, TheFirstLoadShowsTheLaunchLoadingScreen) {
    HandOvers handOvers;
    handOvers.install();
    loader->FirstLoadIntoGame([] {});
    ASSERT_TRUE(frames([] { return SceneManager::GetSceneByName("LoadingScene") == nullptr; }));
    EXPECT_EQ(active(), "GVXMainScene");
    EXPECT_EQ(handOvers.screens, std::vector{UIConstants::Screen::LaunchLoading});
    // This fixture's tear-down resets only the frame loop, so the test has to remove the callbacks
    // itself.
    HandOvers::uninstall();
}

}  // namespace

namespace {

// A bar whose fill takes three frames.
struct CountingBar : GVX::PlayerCardProgressBar {
    int frames = 0;
    bool filled = false;
    // Each wait hands control back until the next frame, and the count goes up only on resuming.
    // The third resume also sets the filled flag, so no fourth frame is needed.
    Routine FillProgress() override {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            ++frames;
        }
        filled = true;
    }
};

TEST_F(AppControllerTest, ACardFillRunsOnTheAppController) {
    CountingBar bar;
    EXPECT_THROW(Helpers::StartPlayerCardFillProgress(bar), std::logic_error);  // no controller yet
    makeController();
    FrameLoop::Instance().RunFrame();
    RoutineHandle fill = Helpers::StartPlayerCardFillProgress(bar);
    EXPECT_TRUE(fill.IsRunning());
    // Stops after five frames at most, so a fill that never moves fails the check below instead of
    // looping for ever.
    for (int i = 0; i < 5 && !bar.filled; ++i) FrameLoop::Instance().RunFrame();
    EXPECT_TRUE(bar.filled);
    EXPECT_EQ(bar.frames, 3);
    EXPECT_FALSE(fill.IsRunning());
}

}  // namespace

namespace {

// A scene with an overlay canvas of that name and its modal container.
void overlayScene(const char* scene, const char* canvas) {
    // The builder runs at each later load of the scene, after this helper has returned. It keeps
    // only the pointer to the canvas name, so callers must pass text that lives on, such as a
    // literal.
    SceneManager::RegisterScene(scene, [canvas](Scene&) {
        GameObject* overlay = GameObject::Create(canvas);
        GameObject* container = GameObject::Create("ModalContainer");
        container->transform()->SetParent(overlay->transform());
        for (const char* part : {"WifiIcon", "ModalPanel"})
            GameObject::Create(part)->transform()->SetParent(container->transform());
    });
}

}  // namespace

TEST_F(AppControllerTest, TheNextSceneLoadGivesTheUIRootItsOverlayCanvasAndTheMatchCardsListen) {
    GVXController* controller = makeController();
    overlayScene("Match", "OverlayCanvasMatch");
    overlayScene("GVXMainScene", "OverlayCanvas");
    int cards = 0;
    // The callback is static and its replacement refers to a local counter, so the old one is kept
    // here and put back at the end.
    const auto keptCard = UIRoot::ShowPlayerScoreCard;
    UIRoot::ShowPlayerScoreCard = [&](const PlayerScoredEvent&) { ++cards; };

    // Has to come before the load, since it only arranges for the next loaded scene to be searched
    // for its canvas and modal parts.
    GVXController::SubscribeReAssignModalControllerCanvas();
    SceneManager::LoadScene("Match");
    ASSERT_TRUE(UIRoot::overlayCanvas);
    EXPECT_EQ(UIRoot::overlayCanvas->name, "OverlayCanvasMatch");
    ASSERT_TRUE(UIRoot::wifiIcon && UIRoot::modalPanel);
    EXPECT_EQ(UIRoot::modalPanel->transform()->parent()->gameObject()->name, "ModalContainer");
    controller->Events.Emit(PlayerScoredEvent(9, ME::TeamID{}, 9));
    EXPECT_EQ(cards, 1);

    // Once only: the next load leaves the UI root alone until it is subscribed again.
    SceneManager::LoadScene("GVXMainScene");
    // The canvas belonged to the scene that was just replaced, so the reference may be empty by
    // now. If it is still set, it must be the old canvas and not the new scene's.
    if (UIRoot::overlayCanvas) {
        EXPECT_EQ(UIRoot::overlayCanvas->name, "OverlayCanvasMatch");
    }
    GVXController::SubscribeReAssignModalControllerCanvas();
    SceneManager::LoadScene("GVXMainScene");
    ASSERT_TRUE(UIRoot::overlayCanvas);
    EXPECT_EQ(UIRoot::overlayCanvas->name, "OverlayCanvas");
    UIRoot::ShowPlayerScoreCard = keptCard;
}

TEST_F(AppControllerTest, ThePostMatchScreenShowsTheAccountsDataAndItsContinueClearsIt) {
    overlayScene("GVXMainScene", "OverlayCanvas");
    GVXController::SubscribeReAssignModalControllerCanvas();
    SceneManager::LoadScene("GVXMainScene");
    std::function<void()> pressContinue;
    GameObject* shown = nullptr;
    const auto keptMake = UIRoot::MakePostMatchScreen;
    // Stands in for the real screen: it hangs a plain object under the overlay, which is what a
    // removal can be checked on, and keeps the continue action so that the test can press it.
    UIRoot::MakePostMatchScreen = [&](GameObject& overlay, const PostMatchData&, std::function<void()> onContinue) {
        shown = GameObject::Create("PostMatch");
        shown->transform()->SetParent(overlay.transform());
        pressContinue = std::move(onContinue);
        return shown;
    };
    // Clears the data explicitly, so the first call surely meets an account with nothing to show.
    account.ClearPostMatchData();
    GVXController::ShowPostMatchScreen();  // nothing to show: logged, no screen
    EXPECT_EQ(shown, nullptr);
    account.postMatchData = PostMatchData{};
    GVXController::ShowPostMatchScreen();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(pressContinue);
    pressContinue();
    // The screen is looked for after a frame, once its removal has had time to happen.
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(GameObject::Find("PostMatch"), nullptr);
    EXPECT_FALSE(account.postMatchData);
    // The replacement refers to local variables of this test, so it must not stay installed after
    // the test returns.
    UIRoot::MakePostMatchScreen = keptMake;
}

// The request framework against the real backend: the game-stage save and
// reload, the failure paths (backend down, too slow, a 500, a reply that is
// not JSON, "success": false) with their retry and error events, the checks
// that refuse a request, and the awaitable flavour's limited retries.
#include "BackendClientFixture.h"
#include "ScriptedTlsServer.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/BuyCosmetic.h"
#include "app/backend/requests/GetMatchReadyData.h"
#include "app/backend/requests/GetUpdatedCosmetics.h"
#include "app/backend/requests/LeaveClan.h"
#include "app/backend/requests/SaveGameStateClient.h"
#include "app/backend/requests/SaveUserProfile.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "app/records/ClubRecords.h"

#include <csignal>

using json = nlohmann::json;

namespace {

// What the save's callback delivered. The count tells no call, one call and a repeated call apart,
// which the stored result alone could not.
struct SavedStage {
    int callbacks = 0;
    std::any result;
};

// The callback keeps a reference to saved, so saved must outlive the request and its retries. The
// fixed 4 and 2 are what the tests later look for as State and StateStep.
std::shared_ptr<GVX::SaveGameStateClient> stageSave(SavedStage& saved, std::optional<json> data = json{{"step", "club"}}) {
    return std::make_shared<GVX::SaveGameStateClient>(4, 2, std::move(data), [&saved](const std::any& r) {
        ++saved.callbacks;
        saved.result = r;
    });
}

}  // namespace

TEST_F(BackendClientTest, AGameStageSaveIsAppliedAndSurvivesAReload) {
    loadCustomerRecord();
    SavedStage saved;
    // Nulls stand at two depths, "badge" at the top and "away" inside "kit", so the checks below
    // show that both are dropped and that "kit" keeps its other member.
    calls.RequestServerCall(stageSave(saved, json{{"club", "Rovers"}, {"badge", nullptr}, {"kit", {{"home", 3}, {"away", nullptr}}}}));
    ASSERT_TRUE(pump([&] { return saved.callbacks == 1; }));
    EXPECT_TRUE(std::any_cast<bool>(saved.result));
    auto stage = GVX::GVXAccount().GameStage();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->State, 4);
    EXPECT_EQ(stage->StateStep, 2);
    EXPECT_EQ(stage->Data, json({{"club", "Rovers"}, {"kit", {{"home", 3}}}}));

    // The body, byte for byte: the save's fields, the flow data as indented
    // text without its null members, then the identity fields.
    nlohmann::ordered_json expected = nlohmann::ordered_json::object();
    // ordered_json keeps members in the order they are added, while plain json sorts them by name.
    // The order of these assignments is therefore part of what the test checks.
    expected["stageNumber"] = 4;
    expected["subStageNumber"] = 2;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["club"] = "Rovers";
    data["kit"] = {{"home", 3}};
    // The flow data travels as a string that holds JSON, not as a nested object, so the outer dump
    // escapes its quotes and line breaks.
    expected["stageObject"] = data.dump(2);
    expected["uid"] = uid;
    // The recorded body carries the token in redacted form, so the expected one must go through
    // the same function to match.
    expected["token"] = BackendProcess::redactedToken(FirebaseControllerAuthentication::GetFirebaseToken());
    expected["platform"] = "Android";
    expected["version"] = "1.0.0";
    expected["authtype"] = "Firebase";
    expected["applicationidentifier"] = "com.matchday.test";
    EXPECT_EQ(backend->lastRequest("/UpdateGameStageClient")["body"].get<std::string>(), expected.dump(2));

    // A new load brings the saved stage back from the backend.
    CustomerDataController::Instance().CustomerDataHolder.reset();
    loadCustomerRecord();
    stage = GVX::GVXAccount().GameStage();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->State, 4);
    EXPECT_EQ(stage->Data, json({{"club", "Rovers"}, {"kit", {{"home", 3}}}}));
}

TEST_F(BackendClientTest, ASaveWithoutFlowDataSendsANullStageObject) {
    loadCustomerRecord();
    SavedStage saved;
    calls.RequestServerCall(stageSave(saved, std::nullopt));
    ASSERT_TRUE(pump([&] { return saved.callbacks == 1; }));
    const auto sent = json::parse(backend->lastRequest("/UpdateGameStageClient")["body"].get<std::string>());
    // No flow data arrives as a JSON null, not as the text of an empty object.
    EXPECT_TRUE(sent["stageObject"].is_null());
}

TEST_F(BackendClientTest, WithTheBackendDownTheRequestReportsNoConnectionAndItsRetryWorksOnceItIsBack) {
    loadCustomerRecord();
    const auto before = GVX::GVXAccount().GameStage();
    backend->stop();
    SavedStage saved;
    auto save = stageSave(saved);
    calls.RequestServerCall(save);
    // There is no pump before this check: with the backend stopped, the failure is reported before
    // RequestServerCall returns.
    ASSERT_EQ(failModals, std::vector<std::string>{"No Internet Connection"});
    ASSERT_EQ(serverCallErrors.size(), 1u);
    // The event carries the very request object that was passed in, not a copy.
    EXPECT_EQ(serverCallErrors[0], save);
    EXPECT_TRUE(analyticsLogged("internetModalShown"));
    EXPECT_EQ(saved.callbacks, 0);
    EXPECT_EQ(GVX::GVXAccount().GameStage().has_value(), before.has_value());

    backend->restart();
    configure();
    // Runs the retry that came with the latest failure. It sends the same save again, so the
    // original callback is the one that fires, and the modal count below stays at 1.
    lastRetry();
    ASSERT_TRUE(pump([&] { return saved.callbacks == 1; }));
    EXPECT_EQ(GVX::GVXAccount().GameStage()->State, 4);
    EXPECT_EQ(failModals.size(), 1u);
}

TEST_F(BackendClientTest, ABackendTooSlowFailsAtTheTimeOutAndLosesNothing) {
    loadCustomerRecord();
    // The whole user data is kept for comparison, so a change to any member would show, not just
    // one to the game stage.
    const json before = GVX::Json::Write(CustomerDataController::Instance().CustomerDataHolder->Userdata);
    // A shorter time-out keeps the test quick; the default is the 30 s checked above.
    configure([](GVX::BackendConfig& c) { c.requestTimeout = std::chrono::milliseconds(800); });
    // A stopped process keeps its listening socket open but answers nothing, so the client meets
    // silence. stop() in the test above gives a missing server instead, which is reported with a
    // different message.
    const pid_t pid = backend->pid();
    ::kill(pid, SIGSTOP);
    SavedStage saved;
    calls.RequestServerCall(stageSave(saved));
    // The result is kept rather than asserted here because a failed ASSERT leaves the test at
    // once, and the backend would then stay frozen. The 10 s limit is far above the 800 ms
    // time-out, so a slow machine does not fail the test.
    const bool failed = pump([&] { return !failModals.empty(); }, std::chrono::seconds(10));
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failModals[0], "Server Call Error : saveGameStageClient");
    EXPECT_EQ(saved.callbacks, 0);
    EXPECT_EQ(json(GVX::Json::Write(CustomerDataController::Instance().CustomerDataHolder->Userdata)), json(before));
}

TEST_F(BackendClientTest, RepliesThatAreNotAUsableObjectFailWithTheRightMessage) {
    loadCustomerRecord();
    const json before = GVX::Json::Write(CustomerDataController::Instance().CustomerDataHolder->Userdata);
    // The stub answers without touching the network, so the outcome rests on the scripted reply
    // and not on the machine's own connection.
    internet.Ping = [](const std::string&, std::chrono::milliseconds) { return 1; };
    // Only the first body is an object with an "error" text, and that text is shown although the
    // status is 500. The other four fall back to the general message with the request's title.
    // "[1, 2]" is valid JSON but no object, and the last row is an empty body under status 200.
    struct Row {
        int status;
        const char* reason;
        const char* body;
        const char* message;
    } rows[] = {
        {500, "Internal Server Error", R"({"success": false, "error": "storage failure"})", "storage failure"},
        {500, "Internal Server Error", "internal error", "Server Call Error : saveGameStageClient"},
        {200, "OK", "{not json", "Server Call Error : saveGameStageClient"},
        {200, "OK", "[1, 2]", "Server Call Error : saveGameStageClient"},
        {200, "OK", "", "Server Call Error : saveGameStageClient"},
    };
    for (const auto& row : rows) {
        // Each row needs its own server because a server ends after one connection. It is built
        // before configure, which needs its port, and goes away at the end of the pass.
        ScriptedTlsServer scripted(*backend, row.status, row.reason, row.body);
        configure([&](GVX::BackendConfig& c) { c.mainBaseAddress = scripted.baseAddress(); });
        internet.Ping = [](const std::string&, std::chrono::milliseconds) { return 1; };
        // Cleared for each row, so the comparison with a one-element list also proves that the
        // failure was shown exactly once.
        failModals.clear();
        SavedStage saved;
        calls.RequestServerCall(stageSave(saved));
        ASSERT_TRUE(pump([&] { return !failModals.empty(); })) << row.body;
        EXPECT_EQ(failModals, std::vector<std::string>{row.message}) << row.body;
        EXPECT_EQ(saved.callbacks, 0);
    }
    EXPECT_EQ(json(GVX::Json::Write(CustomerDataController::Instance().CustomerDataHolder->Userdata)), json(before));
}

TEST_F(BackendClientTest, SuccessFalseIsAFailureWhereverItIsStated) {
    loadCustomerRecord();
    GVX::GVXAccount account;
    // A badge the user does not own: the backend refuses.
    auto club = account.Club();
    // The change is made in the client's data first; the save then carries it to the backend,
    // which is where the ownership rule is applied.
    club.BadgeID = 2;
    account.SetClub(club);
    // Counts the event handed to the save below. It is meant for a successful save, so it must
    // stay silent here, as must the analytics event "profileSaved".
    struct Heard {
        int events = 0;
        void on(const GVX::ClubNameChanged&) { ++events; }
    } heard;
    bus.AddListener(&heard, &Heard::on);
    auto save = std::make_shared<GVX::SaveUserProfile>(std::make_shared<GVX::ClubNameChanged>());
    save->SetFireBaseEventParams("profileSaved");
    calls.RequestServerCall(save);
    ASSERT_TRUE(pump([&] { return !failModals.empty(); }));
    EXPECT_EQ(failModals[0], "GVX_Club.BadgeID: badge 2 is not owned by user");
    EXPECT_EQ(heard.events, 0);
    EXPECT_FALSE(analyticsLogged("profileSaved"));

    // The delegate flavour ends quietly: no callback, no modal.
    failModals.clear();
    int callbacks = 0;
    // Leaving a clan without being in one: the backend answers "success": false.
    calls.RequestServerCall(std::make_shared<GVX::LeaveClan>([&](const std::any&) { ++callbacks; }));
    // A quiet ending gives neither a callback nor a modal to wait for, so the test waits until no
    // request is in flight. The check of the last request then proves that the call was really
    // sent and that the silence is not just that of a call not made.
    pump([] { return AjaxRequest::InFlight() == 0; });
    EXPECT_EQ(backend->lastRequest("/LeaveClan")["method"], "POST");
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(failModals.empty());
}

namespace {
// Stands apart from the fixture's own serverCallErrors list: it is attached through one request,
// so it shows how long such a listener lives.
struct ErrorListener {
    int heard = 0;
    void on(const GVX::ServerCallError&) { ++heard; }
};
}  // namespace

TEST_F(BackendClientTest, AStoredErrorListenerHearsTheFirstFailureOnly) {
    loadCustomerRecord();
    backend->stop();
    ErrorListener listener;
    SavedStage saved;
    auto save = stageSave(saved);
    // The listener is stored with the request and the bus. It hears the first failure and is gone
    // by the retry: after lastRetry() there are two modals but still one event heard.
    save->AddServerErrorListener(bus, GVX::EventDelegate<GVX::ServerCallError>(&listener, &ErrorListener::on));
    calls.RequestServerCall(save);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(failModals.size(), 1u);
    lastRetry();
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(failModals.size(), 2u);
}

TEST_F(BackendClientTest, RefusedRequestsSendNothing) {
    loadCustomerRecord();
    // A request that sets no data title, which is the first thing the test expects to be refused.
    struct Untitled : GVX::ServerCall {};
    try {
        calls.RequestServerCall(std::make_shared<Untitled>());
        FAIL() << "not refused";
    } catch (const GVX::ServerCallException& e) {
        EXPECT_STREQ(e.what(), "Server Call Exception: Data title has not been set.");
    }
    // In the season-reset window only requests allowed there go through.
    auto& customer = CustomerDataController::Instance();
    const auto now = customer.ServerTime;
    // Finish 60 s in the past and end 3600 s ahead put the current server time inside the reset
    // window.
    customer.SeasonFinishTime = now.AddSeconds(-60);
    customer.SeasonEndTime = now.AddSeconds(3600);
    std::vector<GVX::UIConstants::Screen> screens;
    GVX::ServerCallServices::ChangeScreen = [&](GVX::UIConstants::Screen s) { screens.push_back(s); };
    SavedStage saved;
    // Besides throwing, the refusal sends the player to the maintenance screen; the list
    // comparison below shows that this happens exactly once.
    EXPECT_THROW(calls.RequestServerCall(stageSave(saved)), GVX::ServerCallException);
    EXPECT_EQ(screens, std::vector<GVX::UIConstants::Screen>{GVX::UIConstants::Screen::MaintenanceMode});
    bool ran = false;
    calls.RequestServerCall(std::make_shared<GVX::GetMatchReadyData>([&] { ran = true; }));
    EXPECT_TRUE(pump([&] { return ran; }));
    // The hook is static and its lambda refers to the local screens list, so it must be replaced
    // before the test returns.
    GVX::ServerCallServices::ChangeScreen = [](GVX::UIConstants::Screen) {};
    // A null record means the backend received no such request, so the throw came before anything
    // was sent.
    EXPECT_TRUE(backend->lastRequest("/UpdateGameStageClient").is_null());
}

TEST_F(BackendClientTest, AnAwaitedRequestRetriesAfterAGrowingPauseUpToItsLimitThenReports) {
    configure([](GVX::BackendConfig& c) {
        c.loadRetryFirstDelay = std::chrono::milliseconds(40);
        c.loadRetryAttempts = 3;
    });
    backend->stop();
    auto fetch = std::make_shared<GVX::GetUpdatedCosmetics>();
    int ended = 0;
    const auto start = std::chrono::steady_clock::now();
    // A refusal would arrive here as an exception. An unreachable backend is not a refusal, so the
    // pointer is empty and the caller simply stops waiting.
    calls.RequestServerCallAsync(fetch, [&](std::exception_ptr refused) {
        EXPECT_FALSE(refused);
        ++ended;
    });
    // The error event is held back until the attempts are used up, so waiting for it covers all
    // the pauses.
    ASSERT_TRUE(pump([&] { return !serverCallErrors.empty(); }));
    // The caller's wait ended after the first failure; the retries waited
    // 40 ms and then 80 ms.
    EXPECT_EQ(ended, 1);
    // The pause doubles, and 40 + 80 gives the 120 ms. It is only a lower bound, so a slow machine
    // cannot break it.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(120));
    EXPECT_EQ(serverCallErrors.size(), 1u);
    EXPECT_TRUE(failModals.empty());
}

TEST_F(BackendClientTest, AGetKeepsTheBackendsTimeStampOnlyAfterItsReplyWasApplied) {
    loadCustomerRecord();
    // Waits for the end of the call whatever its outcome and ignores the exception, so the same
    // helper also serves the reply that cannot be applied.
    const auto fetch = [&] {
        bool ended = false;
        calls.RequestServerCallAsync(std::make_shared<GVX::GetUpdatedCosmetics>(), [&](std::exception_ptr) { ended = true; });
        EXPECT_TRUE(pump([&] { return ended; }));
    };
    fetch();
    // With no stamp kept yet, the first fetch asks for everything since 0; the second must send
    // the stamp that the first one left.
    EXPECT_NE(backend->lastRequest("/GetUpdatedCosmetics")["target"].get<std::string>().find("lastUpdated=0"), std::string::npos);
    const auto stamp = AjaxRequest::GetRequestLastTimeStamp(AjaxRequest::DataTitles::GetUpdatedCosmetics);
    EXPECT_GT(stamp, 0);
    EXPECT_EQ(stamp, CustomerDataController::Instance().ServerTimeMilliseconds());
    fetch();
    EXPECT_NE(backend->lastRequest("/GetUpdatedCosmetics")["target"].get<std::string>().find("lastUpdated=" + std::to_string(stamp)),
              std::string::npos);
    // The second fetch may have moved the stamp, so the value after it is the one to compare with.
    const auto second = AjaxRequest::GetRequestLastTimeStamp(AjaxRequest::DataTitles::GetUpdatedCosmetics);

    // A reply the handler cannot apply leaves the stamp as it was.
    ScriptedTlsServer scripted(*backend, 200, "OK", R"({"success": true, "timerData": {"CurrentServerTime": 99}})");
    configure([&](GVX::BackendConfig& c) { c.mainBaseAddress = scripted.baseAddress(); });
    fetch();
    // Had the reply's time, 99, been stored before the handler ran, the stamp would differ here.
    EXPECT_EQ(AjaxRequest::GetRequestLastTimeStamp(AjaxRequest::DataTitles::GetUpdatedCosmetics), second);
}

// The backend's kit records are what the club is dressed in when it takes a
// kit: found by the kit's ID, with its pattern and colours.
TEST_F(BackendClientTest, AKitTakenFromTheBackendsCosmeticsDressesTheClub) {
    loadCustomerRecord();
    bool ended = false;
    calls.RequestServerCallAsync(std::make_shared<GVX::GetUpdatedCosmetics>(), [&](std::exception_ptr) { ended = true; });
    ASSERT_TRUE(pump([&] { return ended; }));
    // UpdateKit takes its record from this list, which the fetch has just filled, so an empty list
    // would make the checks below meaningless.
    ASSERT_FALSE(GVX::StaticData::MetaDataCosmeticKitData.empty());
    GVX::Kit kit;
    kit.UpdateKit(2);
    EXPECT_EQ(kit.HomeID, 2);
    EXPECT_EQ(kit.HomeKitStyle, "horizontalStripes");
    EXPECT_EQ(kit.HomePrimaryColour, "1D428A");
    EXPECT_EQ(kit.HomeSecondaryColour, "FFFFFF");
}

TEST_F(BackendClientTest, AFailedCosmeticPurchaseIsReportedOnceWithItsTrueReason) {
    loadCustomerRecord();
    ScriptedTlsServer scripted(*backend, 500, "Internal Server Error", R"({"error": "Not enough credits"})");
    configure([&](GVX::BackendConfig& c) { c.mainBaseAddress = scripted.baseAddress(); });
    internet.Ping = [](const std::string&, std::chrono::milliseconds) { return 1; };
    bool bought = false;
    auto buy = std::make_shared<GVX::BuyCosmetic>(json{{"ID", 3}, {"Type", "Kit"}}, 0, [&] { bought = true; });
    calls.RequestServerCall(buy);
    ASSERT_TRUE(pump([&] { return !failModals.empty(); }));
    // Lets work still queued on the main loop run, for 2 s at most, so that a second report of the
    // same failure would turn up before the counts are checked.
    pump([] { return GVX::MainLoop::Instance().Waiting() == 0; }, std::chrono::seconds(2));
    // The reply has no "success" member at all; the text under "error" is still what the player
    // sees.
    EXPECT_EQ(failModals, std::vector<std::string>{"Not enough credits"});
    EXPECT_EQ(serverCallErrors.size(), 1u);
    EXPECT_FALSE(bought);
}

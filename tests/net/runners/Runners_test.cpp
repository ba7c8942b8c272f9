// The runners inside the client against the real backend process: the
// developer tester's made-up results (test accounts only), the standalone
// match played on the device with its score reported as the user's offline
// result, and the offline match, which asks nothing of the backend.
#include "RunnerTeamsFixture.h"
#include "app/backend/BackendClientFixture.h"
#include "app/account/GVXAccount.h"
#include "match/day/MatchdayConstants.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/loaders/MatchSceneHost.h"
#include "match/loaders/StandaloneMatchLoader.h"
#include "match/scene/MatchSceneController.h"
#include "me/setup/cMatchStats.h"
#include "net/ClientPlug.h"
#include "net/runners/MatchGVXStandalone.h"
#include "net/runners/MatchdayTester.h"
#include "net/runners/OfflineMatchLoader.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

#include <chrono>
#include <thread>

using namespace ME;
using json = nlohmann::json;

namespace {

// The scene side of the match scene: loading "Match" makes the controller's
// object, as the window's scene does.
struct MatchSceneMaker : MatchSceneHost {
    std::string ActiveSceneName() const override { return active; }
    void LoadScene(const std::string& name) override {
        active = name;
        if (name == MatchdayConstants::MATCH_SCENE)
            controller = GameObject::Create("MatchController")->AddComponent<MatchSceneController>();
    }
    std::string active;
    MatchSceneController* controller = nullptr;
};

// An online match's loader as the online client holds it: a client that
// holds one takes the client role and waits for a match server.
struct OnlineLoader : QuillonSpace::ClientPlug::Loader {
    void LoadMatchScene(QuillonSpace::ClientPlug&) override { ++loads; }
    std::string ActiveSceneName() const override { return ""; }
    bool LoadMatchdayData(QuillonSpace::ClientPlug&, EngineMatchRecord&) override { return false; }
    bool SceneControllerStarted() const override { return false; }
    int loads = 0;
};

class RunnersTest : public BackendClientTest {
protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        data.write("TutorialData", runnertest::tutorialData().dump());
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        MatchSceneHost::Install(&scenes);
        // Fast mode at the top speed: the match plays out in a few hundred frames.
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        Preferences::SetInt(MatchdayConstants::PREFS_MATCH_SPEED, 5);
        Preferences::SetInt(MatchdayConstants::PREFS_HIGHLIGHT_MODE, MatchSceneController::HIGHLIGHT_NONE);
    }
    void TearDown() override {
        FrameLoop::Instance().Reset();
        MatchSceneHost::Install(nullptr);
        MatchdayContext& context = MatchdayContext::instance();
        context.ResetData();
        context.SetIsMultiplayerMatch(false);
        context.SetMultiplayerMatchReady(false);
        context.SetIsTutorialMatch(false);
        context.SetMatchRunMode(MatchRunMode::None);
        BackendClientTest::TearDown();
    }

    void frame() {
        FrameLoop::Instance().manualClock()->Advance(1.0 / 30.0);
        FrameLoop::Instance().RunFrame();
        GVX::MainLoop::Instance().RunUntil([] { return true; }, std::chrono::milliseconds(0));
    }
    // Frames until done() holds; false when it never did. The user at the
    // device closes each tactics stop. The backend is a real process, and on
    // a loaded machine (a sanitizer build beside other work) its replies can
    // take longer than the frames allow: the frames go on for at least a
    // minute of the wall clock before the wait gives up.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int n = 0; n < maxFrames || std::chrono::steady_clock::now() < giveUp; ++n) {
            if (done()) return true;
            if (scenes.controller && scenes.controller->tacticsOpen()) scenes.controller->ConfirmTacticChanges();
            frame();
            if (n % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // The bodies the backend received at the endpoint, in order.
    std::vector<json> bodies(const std::string& endpoint) const {
        std::vector<json> out;
        for (const auto& request : backend->requests())
            if (request.value("target", std::string()).find("/" + endpoint) == 0)
                out.push_back(json::parse(request.value("body", std::string("null")), nullptr, false));
        return out;
    }
    std::vector<std::string> endpointsCalled() const {
        std::vector<std::string> out;
        for (const auto& request : backend->requests()) out.push_back(request.value("target", std::string()));
        return out;
    }

    TempDataFolder data;
    MatchSceneMaker scenes;
    QuietLog quiet;
};

// Every home player is in the posted players map, the last one too.
void expectEveryHomePlayer(const json& body) {
    const json& players = body.at("homeData").at("players");
    EXPECT_EQ(players.size(), 16u) << players.dump();
    EXPECT_TRUE(players.contains("115")) << "the last player";
}

}  // namespace

#if MATCHDAY_DEVELOPER_TOOLS

TEST(MatchdayTesterScores, ForcedResultsDrawTheirScores) {
    for (int n = 0; n < 400; ++n) {
        const auto win = MatchdayTester::DrawScore(1), draw = MatchdayTester::DrawScore(0),
                   loss = MatchdayTester::DrawScore(-1), any = MatchdayTester::DrawScore(7);
        EXPECT_TRUE(win[0] >= 1 && win[0] <= 4 && win[1] == 0) << win[0] << "-" << win[1];
        EXPECT_TRUE(draw[0] == draw[1] && draw[0] >= 0 && draw[0] <= 4) << draw[0] << "-" << draw[1];
        EXPECT_TRUE(loss[0] == 0 && loss[1] >= 1 && loss[1] <= 4) << loss[0] << "-" << loss[1];
        EXPECT_TRUE(any[0] >= 0 && any[0] <= 4 && any[1] >= 0 && any[1] <= 4);
    }
}

// One forced win: a simulated match is opened, the drawn score reported
// with every home player, and the backend's reply handed on.
TEST_F(RunnersTest, TheTesterPostsOneForcedResultForTheSignedInTestUser) {
    loadCustomerRecord();
    MatchdayTester tester;
    int completes = 0, runsDone = 0;
    std::vector<std::string> errors;
    std::array<int, 2> score{-1, -1};
    json reply;
    tester.SimulateSingleMatch(
        uid, 1,
        [&](int home, int away, const GVX::TeamData& h, const GVX::TeamData& a, const json& r) {
            ++completes;
            score = {home, away};
            reply = r;
            EXPECT_EQ(h.uid, uid);
            EXPECT_EQ(a.Name, "Away Rovers");
        },
        [&] { ++runsDone; }, [&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(pump([&] { return runsDone == 1 || !errors.empty(); })) << "the run never ended";
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tester.simRunning);
    EXPECT_GE(score[0], 1);
    EXPECT_EQ(score[1], 0);
    EXPECT_EQ(reply.at("fixture").is_null(), false) << reply.dump();

    const auto opened = bodies("StartOfflineMatch");
    const auto posted = bodies("SubmitOfflineMatchResult");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(opened[0].value("simulated", false), true);
    EXPECT_EQ(posted[0].value("homeGoals", -1), score[0]);
    EXPECT_EQ(posted[0].value("awayGoals", -1), score[1]);
    EXPECT_EQ(posted[0].value("opponentName", ""), "Away Rovers");
    EXPECT_EQ(posted[0].value("seed", -1), 0);
    EXPECT_EQ(posted[0].value("isBot", false), true);
    EXPECT_FALSE(posted[0]["awayData"].contains("uid"));
    EXPECT_FALSE(posted[0]["awayData"].contains("players"));
    expectEveryHomePlayer(posted[0]);
    // The match members in their order, after the backend's own.
    std::string text;
    for (const auto& request : backend->requests())
        if (request.value("target", std::string()).find("/SubmitOfflineMatchResult") == 0) text = request["body"];
    std::size_t at = 0;
    for (const char* key : {"\"matchId\"", "\"homeGoals\"", "\"awayGoals\"", "\"opponentName\"", "\"homeData\"",
                            "\"awayData\"", "\"isBot\"", "\"seed\""}) {
        const std::size_t next = text.find(key);
        ASSERT_NE(next, std::string::npos) << key;
        EXPECT_GE(next, at) << key << " in " << text;
        at = next + 1;
    }
    // No call of the match server's: the client signs no server token.
    for (const auto& target : endpointsCalled()) EXPECT_EQ(target.find("/GVX"), std::string::npos) << target;
}

// A batch of eight: opened and reported in turn, eight times, one run-complete
// call; a second run asked for meanwhile hears only of its own refusal.
TEST_F(RunnersTest, ABatchOfEightAlternatesAndASecondRunIsRefused) {
    loadCustomerRecord();
    MatchdayTester tester;
    int runsDone = 0, secondDone = 0;
    std::vector<std::string> errors, secondErrors;
    tester.SimulateMultipleMatches(uid, 8, -1, [&] { ++runsDone; },
                                   [&](const std::string& e) { errors.push_back(e); });
    tester.SimulateMultipleMatches(uid, 2, 1, [&] { ++secondDone; },
                                   [&](const std::string& e) { secondErrors.push_back(e); });
    EXPECT_EQ(secondErrors, std::vector<std::string>{MatchdayTester::ALREADY_RUNNING});
    ASSERT_TRUE(pump([&] { return runsDone == 1 || !errors.empty(); }, std::chrono::seconds(60)));
    ASSERT_TRUE(errors.empty()) << errors.front();
    pump([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(runsDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_EQ(tester.matchCounter, 8);
    std::vector<std::string> order;
    for (const auto& target : endpointsCalled())
        if (target.find("Offline") != std::string::npos) order.push_back(target.substr(1, target.find('?') - 1));
    ASSERT_EQ(order.size(), 16u);
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i % 2 == 0 ? "StartOfflineMatch" : "SubmitOfflineMatchResult") << i;
    for (const auto& body : bodies("SubmitOfflineMatchResult")) {
        EXPECT_EQ(body.value("homeGoals", -1), 0);
        EXPECT_GE(body.value("awayGoals", 0), 1);
    }
}

// Made-up results are taken for test accounts alone, and only the signed-in
// user's: another user id is refused before anything is sent.
TEST_F(RunnersTest, SimulatedResultsAreForTestAccountsOnly) {
    const json plain = post("SignInAnonymously", {{"deviceId", "plain-device"}, {"testAccount", false}});
    ASSERT_TRUE(plain.value("success", false)) << plain.dump();
    const json identity = {{"uid", plain["uid"]}, {"token", plain["idToken"]}, {"platform", "Android"},
                           {"version", "1.0.0"}, {"authtype", "Firebase"}};
    json simulated = identity;
    simulated["simulated"] = true;
    const json refused = post("StartOfflineMatch", simulated);
    EXPECT_FALSE(refused.value("success", true)) << refused.dump();
    const json played = post("StartOfflineMatch", identity);
    EXPECT_TRUE(played.value("success", false)) << played.dump();
    json odd = identity;
    odd["simulated"] = "yes";
    EXPECT_FALSE(post("StartOfflineMatch", odd).value("success", true));

    loadCustomerRecord();
    const std::size_t before = backend->requests().size();
    MatchdayTester tester;
    std::vector<std::string> errors;
    tester.SimulateSingleMatch(plain["uid"], 1, {}, {}, [&](const std::string& e) { errors.push_back(e); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("signed-in user"), std::string::npos) << errors[0];
    EXPECT_EQ(backend->requests().size(), before);
    // A failed run stays marked as running.
    tester.SimulateSingleMatch(uid, 1, {}, {}, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(errors.back(), MatchdayTester::ALREADY_RUNNING);
}

#endif  // MATCHDAY_DEVELOPER_TOOLS

// The standalone match: opened with the backend, played on the device to
// the end, its score (the engine's) reported once with every home player;
// then the runner's object goes.
TEST_F(RunnersTest, TheStandaloneMatchPlaysAndReportsItsScore) {
    loadCustomerRecord();
    struct Over {
        int completed = 0;
        std::array<int, 2> score{-1, -1};
        void OnCompleted(const MatchdayEvent::MatchCompleted& e) {
            ++completed;
            score = {e.matchStats()->team(TeamID::HOME).score, e.matchStats()->team(TeamID::AWAY).score};
        }
    } over;
    MatchdayContext::instance().events.AddListener(&over, &Over::OnCompleted);
    GameObject* object = GameObject::Create("StandaloneRunner");
    auto* runner = object->AddComponent<MatchGVXStandalone>();
    frame();
    EXPECT_EQ(scenes.active, "Match");
    ASSERT_NE(scenes.controller, nullptr);
    ASSERT_TRUE(framesUntil([&] { return scenes.controller->started(); }, 3000)) << "the match never started";
    const std::string matchId = runner->matchId();
    EXPECT_FALSE(matchId.empty());
    EXPECT_EQ(runner->teamData[0].uid, uid);
    ASSERT_TRUE(framesUntil([&] { return GameObject::Find("StandaloneRunner") == nullptr; }))
        << "the match never completed";
    MatchdayContext::instance().events.RemoveListener(&over, &Over::OnCompleted);
    EXPECT_EQ(over.completed, 1);

    const auto posted = bodies("SubmitOfflineMatchResult");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].value("homeGoals", -1), over.score[0]);
    EXPECT_EQ(posted[0].value("awayGoals", -1), over.score[1]);
    EXPECT_EQ(posted[0].at("homeData").value("uid", ""), uid);
    EXPECT_EQ(posted[0].at("homeData").value("name", ""), "Home Town");
    expectEveryHomePlayer(posted[0]);
    ASSERT_EQ(bodies("StartOfflineMatch").size(), 1u);
    EXPECT_EQ(posted[0].value("matchId", ""), matchId);
    for (const auto& target : endpointsCalled()) EXPECT_EQ(target.find("/GVX"), std::string::npos) << target;
}

// The offline match: the resource's teams, the user at home, the account's
// tactics replaced by the resource's line-up (empty slots kept empty) with
// formation 0; played to the end with no call to the backend at all, and
// above all no matchmaking.
TEST_F(RunnersTest, TheOfflineMatchPlaysWithoutTheBackendOrMatchmaking) {
    loadCustomerRecord();
    const std::size_t before = backend->requests().size();
    QuillonSpace::ClientPlug plug;
    ASSERT_EQ(QuillonSpace::ClientPlug::instance, &plug);
    OnlineLoader online;
    plug.matchdayLoader = &online;
    OfflineMatchLoader* runner = OfflineMatchLoader::CreateOfflineMatch();
    // The online client lets go of its loader and starts nothing.
    EXPECT_EQ(plug.matchdayLoader, nullptr);
    EXPECT_EQ(online.loads, 0);
    ASSERT_EQ(OfflineMatchLoader::instance, runner);
    EXPECT_TRUE(runner->forceBotMatch);
    EXPECT_EQ(runner->currentGameType, QuillonSpace::GameType::Exhibition);
    EXPECT_EQ(runner->teamData[0].uid, uid);
    EXPECT_EQ(runner->fixInfo->fixtureInfo->home->uid, uid);
    EXPECT_EQ(runner->fixInfo->fixtureInfo->home->name, "Home Town");
    EXPECT_EQ(runner->fixInfo->fixtureInfo->away->name, "Away Rovers");
    EXPECT_FALSE(MatchdayContext::instance().isTutorialMatch());
    EXPECT_TRUE(MatchdayContext::instance().multiplayerMatchReady());
    const auto tactics = GVX::GVXAccount().Tactics();
    ASSERT_TRUE(tactics && tactics->inst && tactics->lineUp);
    EXPECT_EQ(tactics->inst->formationid, 0);
    std::vector<int> expected;
    for (int i = 0; i < 16; ++i) expected.push_back((i == 4 || i == 7) ? -1 : 100 + i);
    EXPECT_EQ(std::vector<int>(tactics->lineUp->begin(), tactics->lineUp->end()), expected);
    EXPECT_EQ(GVX::GVXAccount().TacticsLineUpIDs(), std::vector<std::int32_t>(expected.begin(), expected.end()));
    ASSERT_EQ(scenes.active, "Match");
    ASSERT_NE(scenes.controller, nullptr);
    ASSERT_TRUE(framesUntil([&] { return scenes.controller->matchFinished(); })) << "the match never finished";
    pump([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(backend->requests().size(), before) << endpointsCalled().back();
    // An online match afterwards has its loader again.
    plug.makeLoader = [&]() -> QuillonSpace::ClientPlug::Loader* { return &online; };
    plug.StartGameLiftGame(GVX::GVXConstants::MatchType::Division, "");
    EXPECT_EQ(plug.matchdayLoader, &online);
    plug.Clear();
}

// The tutorial variant marks the match; a second runner takes the
// reference; a missing resource loads nothing.
TEST_F(RunnersTest, TheTutorialVariantAndABrokenResource) {
    loadCustomerRecord();
    OfflineMatchLoader* first = OfflineMatchLoader::CreateOfflineMatch();
    EXPECT_FALSE(MatchdayContext::instance().isTutorialMatch());
    OfflineMatchLoader* tutorial = OfflineMatchLoader::CreateOfflineTutorial();
    EXPECT_NE(first, tutorial);
    EXPECT_NE(first->gameObject(), tutorial->gameObject());
    EXPECT_EQ(OfflineMatchLoader::instance, tutorial);
    EXPECT_TRUE(tutorial->isTutorialMatch);
    EXPECT_EQ(tutorial->currentGameType, QuillonSpace::GameType::Tutorial);
    EXPECT_TRUE(MatchdayContext::instance().isTutorialMatch());

    for (const char* text : {"", "{not json", "{\"homeData\": {}}"}) {
        SCOPED_TRACE(text);
        scenes.active.clear();
        if (*text) data.write("TutorialData", text);
        else data.remove("TutorialData");
        EXPECT_THROW(OfflineMatchLoader::CreateOfflineMatch(), std::runtime_error);
        EXPECT_EQ(OfflineMatchLoader::instance, tutorial);
        EXPECT_TRUE(scenes.active.empty());
    }
}

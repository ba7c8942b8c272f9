// What the client does with the server's calls and in its per-frame step:
// the match start, the opponent's drop and its countdown, abrupt ends, the
// tactics answer, the rejoin score, the rejoin from the menu, set-up complete
// once per match, and a fresh loader for a match after Clear.
#include "net/ClientPlug.h"

#include "match/day/MatchdayContext.h"
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/setup/cMatchStats.h"
#include "net/client/ConnectionBanners.h"
#include "net/client/VexoPlayer.h"
#include "net/wire/MatchCalls.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace QuillonSpace;

namespace {

// The host's side of the match scene, as the plug sees it.
struct SceneLoader : ClientPlug::Loader {
    std::string scene = "GVXMainScene";
    bool started = false;
    int visualsRebuilt = 0;
    std::vector<int> tacticsOpened;
    void LoadMatchScene(ClientPlug& plug) override {
        scene = "Match";
        plug.OnSceneLoaded(scene);
    }
    std::string ActiveSceneName() const override { return scene; }
    bool LoadMatchdayData(ClientPlug&, ME::EngineMatchRecord&) override { return true; }
    bool SceneControllerStarted() const override { return started; }
    void UpdatePlayerVisuals() override { ++visualsRebuilt; }
    void TacticsOpened(int opened) override { tacticsOpened.push_back(opened); }
};

struct Heard {
    std::vector<std::pair<bool, std::string>> results;
    int uiResults = 0;
    void result(const ME::MatchdayEvent::TacticsResult& e) { results.emplace_back(e.isValid(), e.message()); }
    void uiResult(const ME::MatchdayEvent::TacticsResult&) { ++uiResults; }
};

struct Fixture {
    SceneLoader loader;
    ClientPlug plug;
    Fixture() {
        ME::MatchdayContext::instance().Reset();
        DisconnectionUI::Reset();
        plug.matchdayLoader = &loader;
        plug.RegisterMatchdayListeners();
    }
    template <class Call, class... A>
    void call(const A&... args) {
        EXPECT_TRUE(plug.HandleCall(Call::id, Call::Encode(args...)));
    }
};

}  // namespace

TEST(ClientPlugCalls, StartDropCountdownAndAbruptEnds) {
    Fixture f;
    using State = DisconnectionUI::CurrentDisconnectionState;
    f.call<Calls::OpponentLeft>();
    EXPECT_EQ(DisconnectionUI::disconnectionState, State::WaitingForReconnection);
    // The countdown reaches the banner once the overlay is up.
    f.call<Calls::PauseTimerUpdated>(std::int64_t{30}, std::int32_t{45});
    EXPECT_FALSE(DisconnectionUI::shown);
    ME::MatchdayContext::instance().uiEvents.Emit(ME::MatchdayEvent::UIInitialised());
    f.call<Calls::PauseTimerUpdated>(std::int64_t{30}, std::int32_t{45});
    EXPECT_NE(DisconnectionUI::text.find("(30/45)"), std::string::npos);
    f.call<Calls::StartMatch>();
    EXPECT_TRUE(ME::MatchdayContext::instance().multiplayerMatchReady());
    EXPECT_EQ(DisconnectionUI::disconnectionState, State::None);

    struct Case {
        std::function<void()> send;
        std::optional<std::string> failure;
    };
    const Case cases[] = {
        {[&] { f.call<Calls::DisallowJoin>(GameType::Exhibition); }, "Your not allowed to join his match."},
        {[&] { f.call<Calls::DisallowJoin>(GameType::Tutorial); }, "Your not allowed to join his match."},
        {[&] { f.call<Calls::SpectatorLimit>(); }, "Spectactor limit has been reached for this match."},
        {[&] { f.call<Calls::EndMatchDueToTutorialQuit>(); }, ""},
        {[&] { f.call<Calls::EndMatchDueToReconnectTimeout>(); }, "Reconnection timeout"},
    };
    for (const Case& c : cases) {
        f.plug.failure.reset();
        c.send();
        EXPECT_EQ(f.plug.failure, c.failure);
    }
}

TEST(ClientPlugCalls, TacticsAnswerReachesBothBusesAndRebuildsOnlyWhenValid) {
    Fixture f;
    Heard heard;
    auto& md = ME::MatchdayContext::instance();
    md.events.AddListener(&heard, &Heard::result);
    md.uiEvents.AddListener(&heard, &Heard::uiResult);
    f.call<Calls::TacticsResult>(false, std::string("No subs made."));
    EXPECT_EQ(f.loader.visualsRebuilt, 0);
    f.call<Calls::TacticsResult>(true, std::string());
    EXPECT_EQ(f.loader.visualsRebuilt, 1);
    EXPECT_EQ(heard.results, (std::vector<std::pair<bool, std::string>>{{false, "No subs made."}, {true, ""}}));
    EXPECT_EQ(heard.uiResults, 2);
    // The server's word that it opened a tactics pause reaches the scene.
    f.call<Calls::UserMsgTacticsOpened>(std::int32_t{1});
    EXPECT_EQ(f.loader.tacticsOpened, std::vector<int>{1});
    md.events.RemoveListener(&heard, &Heard::result);
    md.uiEvents.RemoveListener(&heard, &Heard::uiResult);
}

TEST(ClientPlugCalls, RejoinScoreAndSetupCompleteOncePerMatch) {
    Fixture f;
    // An engine for the score, and a real connection for the commands.
    ME::SeFixtureInfo fixture;
    fixture.fixtureInfo->home->players.resize(17);
    fixture.fixtureInfo->away->players.resize(17);
    ME::SeController controller(&fixture);
    std::unique_ptr<ME::cSoccerEngine> engine;
    {
        QuietLog quiet;
        engine = std::make_unique<ME::cSoccerEngine>(3, &controller, ME::cSoccerEngine::OnlineClient{});
    }
    f.plug.match = engine->match.get();
    auto server = Transport::Listen("127.0.0.1", 0);
    auto client = Transport::Connect("127.0.0.1", server->port());
    std::vector<std::uint16_t> commands;
    auto pump = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            client->Service(1);
            for (const auto& e : server->Service(1))
                if (e.kind == TransportEvent::Kind::Message) commands.push_back(e.message);
        }
    };
    while (client->ConnectionCount() == 0) pump(1);
    VexoPlayer player(*client, client->Connections().front());
    f.plug.localPlayer = &player;

    // A rejoin from the main menu loads the match scene and syncs after it.
    f.call<Calls::RejoinMatch>(GameType::Exhibition, false);
    EXPECT_EQ(f.loader.scene, "Match");
    EXPECT_FALSE(f.plug.rejoining);
    EXPECT_TRUE(f.plug.justRejoinedStates);
    EXPECT_TRUE(ClientPlug::WasConnectionAReconnect);
    ClientPlug::WasConnectionAReconnect = false;

    // The score received before the scene runs is added on the first frame
    // in which the scene controller has started, and once.
    f.call<Calls::ScoreSync>(2, 1);
    f.plug.Update(1.0);
    auto& stats = *engine->match->matchStats;
    EXPECT_EQ(stats.team(ME::TeamID::HOME).score, 0);
    f.loader.started = true;
    f.plug.Update(1.1);
    f.plug.Update(1.2);
    EXPECT_EQ(stats.team(ME::TeamID::HOME).score, 2);
    EXPECT_EQ(stats.team(ME::TeamID::AWAY).score, 1);

    // Set-up complete once per match, even when the match starts again.
    commands.clear();
    auto& md = ME::MatchdayContext::instance();
    md.events.Emit(ME::MatchdayEvent::MatchStarted());
    f.plug.Update(2.0);
    md.events.Emit(ME::MatchdayEvent::MatchStarted());
    f.plug.Update(2.1);
    pump(20);
    const auto setups = std::count(commands.begin(), commands.end(), Calls::UserMsgSetupComplete::id);
    EXPECT_EQ(setups, 1);
    f.plug.ResetPerMatchState();
    md.events.Emit(ME::MatchdayEvent::MatchStarted());
    f.plug.Update(3.0);
    pump(20);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), Calls::UserMsgSetupComplete::id), 2);
    f.plug.localPlayer = nullptr;
    f.plug.match = nullptr;
}

TEST(ClientPlugCalls, AMatchAfterClearGetsAFreshLoader) {
    ME::MatchdayContext::instance().Reset();
    SceneLoader first, second;
    ClientPlug plug;
    plug.matchdayLoader = &first;
    plug.Clear();  // the offline runner before its own scene
    EXPECT_EQ(plug.matchdayLoader, nullptr);
    plug.makeLoader = [&] { return &second; };
    plug.StartLANGame(false, false);
    EXPECT_EQ(plug.matchdayLoader, &second);
    // Its listeners are back: the match start is heard.
    ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::MatchStarted());
    EXPECT_TRUE(plug.MatchReadyToStart);
}

namespace {

struct Emotes {
    std::vector<std::pair<int, int>> heard;  // (emote, team)
    void on(const ME::MatchDayEmoteRecievedEvent& e) { heard.emplace_back(e.EmoteID, e.TeamID); }
};

}  // namespace

TEST(ClientPlugCalls, AnEmoteReachesTheUiBusWithItsSendersTeamAndALogLineChangesNothing) {
    Fixture f;
    Emotes emotes;
    auto& md = ME::MatchdayContext::instance();
    md.uiEvents.AddListener(&emotes, &Emotes::on);
    f.call<Calls::ReceiveEmote>(ME::TeamID::AWAY, std::int32_t{4});
    f.call<Calls::ReceiveEmote>(ME::TeamID::HOME, std::int32_t{0});
    EXPECT_EQ(emotes.heard, (std::vector<std::pair<int, int>>{{4, static_cast<int>(ME::TeamID::AWAY)},
                                                              {0, static_cast<int>(ME::TeamID::HOME)}}));
    f.call<Calls::SendLog>(std::string("match started - - 12.5"));
    EXPECT_FALSE(f.plug.failure);
    md.uiEvents.RemoveListener(&emotes, &Emotes::on);
}

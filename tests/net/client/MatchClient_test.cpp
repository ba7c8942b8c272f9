// A headless client against a scripted match server on loopback: the join
// data, the opponent, the fixture, the start, the state stream in order and
// recorded, the end; a host that shows the opponent before the match scene
// loads; skip votes; a rejoin; an unreachable server; and what a
// server's malformed call changes (nothing).
#include "net/client/MatchClient.h"

#include "app/data/StaticData.h"
#include "match/day/MatchdayContext.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTimescale.h"
#include "net/TZLSkip.h"
#include "net/wire/FixtureMessage.h"
#include "net/wire/MatchCalls.h"
#include "support/LogCapture.h"
#include "support/RawDeflate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <tuple>

#include <limits>

using namespace QuillonSpace;

namespace {

Bytes Deflated(const Bytes& raw) { return SealedState(raw); }

// A state message of n bytes whose header is zero and whose body is noise
// (so that it compresses badly and travels in several chunks).
Bytes StateBytes(std::size_t n, std::uint32_t seed) {
    Bytes b(n, 0);
    for (std::size_t i = 28; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        b[i] = static_cast<std::uint8_t>(seed >> 24);
    }
    return b;
}

struct ScriptedServer {
    std::unique_ptr<Transport> host = Transport::Listen("127.0.0.1", 0);
    LargeNetworkTransmitter states{NetObject::StateTransmitter};
    LargeNetworkTransmitter fixture{NetObject::FixtureTransmitter};
    std::vector<TransportEvent> commands;
    ConnectionId player = 0;

    void service() {
        for (auto& e : host->Service(0)) {
            if (e.kind == TransportEvent::Kind::Connected) player = e.connection;
            if (e.kind == TransportEvent::Kind::Message) commands.push_back(std::move(e));
        }
        states.Step(*host);
        fixture.Step(*host);
        host->Flush();
    }
    template <class Call, class... A>
    void call(const A&... args) {
        host->Send(player, NetObject::Match, Call::id, Call::Encode(args...));
    }
    bool got(ClientCommand c) const {
        for (const auto& e : commands)
            if (e.message == static_cast<std::uint16_t>(c)) return true;
        return false;
    }
    const TransportEvent* find(ClientCommand c) const {
        for (const auto& e : commands)
            if (e.message == static_cast<std::uint16_t>(c)) return &e;
        return nullptr;
    }
};

struct ClientRun {
    ScriptedServer server;
    MatchClient client;
    double now = 0.0;

    explicit ClientRun(MatchClient::Options options) : client(std::move(options)) {
        client.plug().identity.userId = "user-7";
        client.plug().identity.idToken = [] { return std::optional<std::string>("token-7"); };
    }
    bool until(const std::function<bool()>& done, int limitMs = 5000) {
        const auto stop = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < stop) {
            server.service();
            client.Step(now);
            now += 0.02;
            if (done()) return true;
        }
        return false;
    }
};

std::vector<Bytes> ReadRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<Bytes> out;
    std::uint8_t len[4];
    while (in.read(reinterpret_cast<char*>(len), 4)) {
        const std::uint32_t n = len[0] | (len[1] << 8) | (len[2] << 16) | (static_cast<std::uint32_t>(len[3]) << 24);
        Bytes b(n);
        in.read(reinterpret_cast<char*>(b.data()), n);
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace

TEST(MatchClient, JoinsPlaysTheStreamInOrderAndEnds) {
    ME::MatchdayContext::instance().Reset();
    const auto recording = std::filesystem::temp_directory_path() / ("match_client_" + std::to_string(::getpid()) + ".bin");
    MatchClient::Options options;
    options.recordPath = recording.string();
    options.matchTime = "4.5";
    ClientRun run(options);
    run.client.Join("127.0.0.1", run.server.host->port());

    // The join data, in its order; the user id doubles as the key.
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
    const auto [uid, token, club, points, type, bot, key, session, logs, length] =
        Calls::InitialPlayerData::Decode(run.server.find(ClientCommand::InitialPlayerData)->payload);
    EXPECT_EQ(uid, "user-7");
    EXPECT_EQ(token, "token-7");
    EXPECT_EQ(key, "user-7");
    EXPECT_EQ(type, GameType::Exhibition);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(length, 4.5f);
    EXPECT_EQ(ME::cTimescale::MATCH_DURATION, 4.5f);  // the client's engine plays the same length
    EXPECT_TRUE(run.server.got(ClientCommand::UserMsgKeepAlive));

    // The opponent loads the match scene, which asks for the fixture.
    GVX::TeamData opponent;
    opponent.Name = "Away FC";
    GVX::PlayerData star;
    star.PlayerID = 90210;
    star.Surname = "Away";
    opponent.PlayerData = std::vector<std::optional<GVX::PlayerData>>{star, std::nullopt};
    run.server.call<Calls::FoundOpp>(std::optional<GVX::TeamData>(opponent));
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::RequestFixtureInfo); }));
    EXPECT_EQ(run.client.plug().opponentTeamData->Name, "Away FC");
    EXPECT_EQ(GVX::StaticData::PlayerDataDict.at(90210).Surname, "Away");

    ME::EngineMatchRecord record;
    record.record->fixtureInfo->seed = 77;
    run.server.fixture.SendBytesToClient(*run.server.host, run.server.player, WriteFixtureMessage(&record));
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::FixtureAccepted); }));
    ASSERT_NE(run.client.match(), nullptr);
    // The received states have a statistics recorder: without one the engine refuses to decode them.
    EXPECT_NE(run.client.match()->statRecorder, nullptr);

    run.server.call<Calls::StartMatch>();
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::UserMsgSetupComplete); }));
    EXPECT_TRUE(run.server.got(ClientCommand::SendTutorialInfo));

    // A large state and a small one: the small one completes first, and
    // still goes into the engine second.
    // The recording holds them as the server sent them.
    const Bytes big = Deflated(StateBytes(5000, 1)), small = Deflated(StateBytes(40, 2));
    run.server.states.SendBytesToClients(*run.server.host, big);
    run.server.states.SendBytesToClients(*run.server.host, small);
    ASSERT_TRUE(run.until([&] { return run.client.statesApplied() == 2; }));
    EXPECT_EQ(ReadRecording(recording), (std::vector<Bytes>{big, small}));

    GVX::ResultData result;
    result.cashAmount = 250;
    run.server.call<Calls::MatchEnd>(std::optional<GVX::ResultData>(result));
    ASSERT_TRUE(run.until([&] { return run.client.ended() && !run.client.connected(); }));
    EXPECT_EQ(run.client.plug().lastResult->cashAmount, 250);
    EXPECT_FALSE(run.client.plug().failure);

    // A client started again for the same match asks for every state from
    // the first, and its recording is the stream again, whole.
    {
        MatchClient::Options again;
        again.recordPath = recording.string();
        ClientRun rejoin(again);
        rejoin.client.Join("127.0.0.1", rejoin.server.host->port());
        ASSERT_TRUE(rejoin.until([&] { return rejoin.server.got(ClientCommand::RequestFixtureInfo) || rejoin.server.player; }));
        rejoin.server.call<Calls::FoundOpp>(std::optional<GVX::TeamData>(GVX::TeamData{}));
        rejoin.server.call<Calls::RejoinMatch>(GameType::Exhibition, false);
        ASSERT_TRUE(rejoin.until([&] { return rejoin.server.got(ClientCommand::RequestFixtureInfo); }));
        ASSERT_TRUE(rejoin.until([&] { return rejoin.server.got(ClientCommand::RequestStates); }));
        const auto [first, last] = Calls::RequestStates::Decode(rejoin.server.find(ClientCommand::RequestStates)->payload);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(last, std::numeric_limits<std::int32_t>::max());
        rejoin.server.fixture.SendBytesToClient(*rejoin.server.host, rejoin.server.player, WriteFixtureMessage(&record));
        ASSERT_TRUE(rejoin.until([&] { return rejoin.server.got(ClientCommand::FixtureAccepted); }));
        // The live stream goes on under the server's numbering and waits
        // behind the states sent again.
        rejoin.server.states.transmissionId = 2;
        rejoin.server.states.SendBytesToClients(*rejoin.server.host, small);
        rejoin.server.states.ResendToClient(*rejoin.server.host, rejoin.server.player, 1, big);
        rejoin.server.states.ResendToClient(*rejoin.server.host, rejoin.server.player, 2, small);
        ASSERT_TRUE(rejoin.until([&] { return rejoin.client.statesApplied() == 3; }));
        EXPECT_EQ(rejoin.client.plug().stateId, 4);
    }
    EXPECT_EQ(ReadRecording(recording), (std::vector<Bytes>{big, small, small}));
    std::filesystem::remove(recording);
}

TEST(MatchClient, TheServersCallsBehindTheMatchEndAreStillTaken) {
    // The end of a match the opponent never came back to: the match end,
    // which stops the connection, and right behind it the reason.
    ME::MatchdayContext::instance().Reset();
    ClientRun run(MatchClient::Options{});
    run.client.Join("127.0.0.1", run.server.host->port());
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
    run.server.call<Calls::MatchEnd>(std::optional<GVX::ResultData>());
    run.server.call<Calls::EndMatchDueToReconnectTimeout>();
    ASSERT_TRUE(run.until([&] { return run.client.ended() && !run.client.connected(); }));
    run.until([] { return false; }, 200);
    EXPECT_TRUE(run.client.plug().matchEnded);
    EXPECT_EQ(run.client.plug().failure, std::optional<std::string>("Reconnection timeout"));
}

TEST(MatchClient, AServerThatCannotBeReachedEndsTheClient) {
    ME::MatchdayContext::instance().Reset();
    std::uint16_t port = 0;
    {
        auto closed = Transport::Listen("127.0.0.1", 0);
        port = closed->port();
    }
    MatchClient client;
    client.plug().identity.userId = "user-7";
    client.plug().identity.idToken = [] { return std::optional<std::string>("token-7"); };
    client.manager().transportOptions.peerTimeoutMs = 200;
    client.Join("127.0.0.1", port);
    double now = 0.0;
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!client.ended() && std::chrono::steady_clock::now() < stop) {
        client.Step(now);
        now += 0.02;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(client.ended());
    EXPECT_TRUE(client.unreachable());
    EXPECT_FALSE(client.lost());
    EXPECT_EQ(client.manager().attemptsStarted(), VexoNetworkManager::CONNECT_ATTEMPTS);
}

TEST(MatchClient, AMalformedCallChangesNothing) {
    ME::MatchdayContext::instance().Reset();
    ClientRun run(MatchClient::Options{});
    run.client.Join("127.0.0.1", run.server.host->port());
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
    LogLines log(Debug::Level::Error);
    // Short arguments, an unknown call, a frame for no transmitter number.
    run.server.host->Send(run.server.player, NetObject::Match, Calls::ScoreSync::id, Bytes{1, 0, 0});
    run.server.host->Send(run.server.player, NetObject::Match, 0x0001, Bytes{});
    run.server.call<Calls::EndMatchDueToReconnectTimeout>();
    ASSERT_TRUE(run.until([&] { return run.client.plug().failure.has_value(); }));
    EXPECT_EQ(run.client.plug().rejoinHomeScore, 0);
    EXPECT_TRUE(log.mentions("ScoreSync"));
    EXPECT_EQ(*run.client.plug().failure, "Reconnection timeout");
}

TEST(MatchClient, ARestartedClientRejoinsAndReceivesEveryStateOfTheMatch) {
    ME::MatchdayContext::instance().Reset();
    ClientRun run(MatchClient::Options{});
    run.client.Join("127.0.0.1", run.server.host->port());
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
    // The server knows the key: the opponent, a fresh skip list, the rejoin.
    run.server.call<Calls::FoundOpp>(std::optional<GVX::TeamData>(GVX::TeamData{}));
    run.server.call<Calls::ClearSkipsOnNewMatch>();
    run.server.call<Calls::RejoinMatch>(GameType::Exhibition, false);
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::RequestFixtureInfo); }));
    EXPECT_TRUE(run.client.plug().justRejoinedStates);
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::RequestStates); }));
    // States that come before the engine exists wait for it.
    run.server.states.transmissionId = 2;
    run.server.states.SendBytesToClients(*run.server.host, Deflated(StateBytes(60, 3)));
    run.until([&] { return false; }, 300);  // a short while
    EXPECT_EQ(run.client.statesApplied(), 0u);
    ME::EngineMatchRecord record;
    run.server.fixture.SendBytesToClient(*run.server.host, run.server.player, WriteFixtureMessage(&record));
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::FixtureAccepted); }));
    run.server.states.ResendToClient(*run.server.host, run.server.player, 1, Deflated(StateBytes(60, 1)));
    run.server.states.ResendToClient(*run.server.host, run.server.player, 2, Deflated(StateBytes(60, 2)));
    run.server.states.SendBytesToClients(*run.server.host, Deflated(StateBytes(60, 4)));
    ASSERT_TRUE(run.until([&] { return run.client.statesApplied() == 4; }));
    EXPECT_EQ(run.client.plug().stateId, 5);
    EXPECT_TRUE(ClientPlug::WasConnectionAReconnect);
    // The score comes once the server has seen the player back.
    run.server.call<Calls::ScoreSync>(1, 0);
    run.server.call<Calls::StartMatch>();
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::UserMsgSetupComplete); }));
    EXPECT_EQ(run.client.match()->matchStats->team(ME::TeamID::HOME).score, 1);

    // The server says the score again (after the setup and after the
    // return): it is the score, not more goals.
    run.server.call<Calls::ScoreSync>(1, 0);
    run.until([] { return false; }, 300);
    auto& home = run.client.match()->matchStats->team(ME::TeamID::HOME).score;
    EXPECT_EQ(home, 1);
    // The goal comes again in a state sent again: still one; a new goal: two.
    home += 1;
    run.until([] { return false; }, 100);
    EXPECT_EQ(home, 1);
    home += 1;
    run.until([] { return false; }, 100);
    EXPECT_EQ(home, 2);
    EXPECT_EQ(run.client.match()->matchStats->team(ME::TeamID::AWAY).score, 0);
}

TEST(MatchClient, APauseSettledBeforeTheRejoinsFirstStateIsSettledOnceThatStateIsOn) {
    ME::MatchdayContext::instance().Reset();
    ClientRun run(MatchClient::Options{});
    run.client.Join("127.0.0.1", run.server.host->port());
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
    run.server.call<Calls::FoundOpp>(std::optional<GVX::TeamData>(GVX::TeamData{}));
    run.server.call<Calls::RejoinMatch>(GameType::Exhibition, false);
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::RequestFixtureInfo); }));
    ME::EngineMatchRecord record;
    run.server.fixture.SendBytesToClient(*run.server.host, run.server.player, WriteFixtureMessage(&record));
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::FixtureAccepted); }));
    ASSERT_TRUE(run.client.plug().justRejoinedStates);

    // The display stands at a pause the user answers at once; the server
    // settles it and says so before the first state sent again is through.
    ME::cMatch& match = *run.client.match();
    auto pause = ME::makeRef<ME::InteractionPause>();
    pause->pauseID = 5;
    match.interactions->pendingPauses.push_back(pause);
    using Unpause = ME::MatchInteractions::InteractionUnpause;
    run.server.call<Calls::SetPausesCompleted>(
        std::optional<std::vector<Unpause>>(std::vector<Unpause>{{5, ME::MatchInteractions::eType::Unknown}}));
    run.until([] { return false; }, 300);
    EXPECT_FALSE(pause->interacted);

    // Once that state is on, the settlement reaches the engine.
    run.server.states.ResendToClient(*run.server.host, run.server.player, 1, Deflated(StateBytes(60, 1)));
    ASSERT_TRUE(run.until([&] { return run.client.statesApplied() == 1; }));
    EXPECT_FALSE(run.client.plug().justRejoinedStates);
    EXPECT_TRUE(pause->interacted);
}

TEST(MatchClient, TheUserPlaysTheSideTheFixtureGivesItsId) {
    struct Case {
        std::string home, away;
        bool isHome;
    };
    for (const Case& c : {Case{"user-7", "user-8", true}, Case{"user-8", "user-7", false}, Case{"user-7", "", true},
                          Case{"", "", true}}) {
        SCOPED_TRACE(c.home + " v " + c.away);
        ME::MatchdayContext::instance().Reset();
        ME::MatchdayContext::instance().SetIsHomeTeam(!c.isHome);
        ClientRun run(MatchClient::Options{});
        run.client.Join("127.0.0.1", run.server.host->port());
        ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
        run.server.call<Calls::FoundOpp>(std::optional<GVX::TeamData>(GVX::TeamData{}));
        ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::RequestFixtureInfo); }));
        ME::EngineMatchRecord record;
        record.record->fixtureInfo->home->uid = c.home;
        record.record->fixtureInfo->away->uid = c.away;
        run.server.fixture.SendBytesToClient(*run.server.host, run.server.player, WriteFixtureMessage(&record));
        ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::FixtureAccepted); }));
        EXPECT_EQ(ME::MatchdayContext::instance().isHomeTeam(), c.isHome);
        EXPECT_EQ(ME::MatchdayContext::instance().GetUserTeamID(), c.isHome ? ME::TeamID::HOME : ME::TeamID::AWAY);
    }
}

TEST(MatchClient, ARefusedJoinEndsTheClientWithTheRefusal) {
    // Servers refuse under the game type Exhibition; the user still hears of it.
    for (const GameType type : {GameType::Exhibition, GameType::Tutorial}) {
        ME::MatchdayContext::instance().Reset();
        ClientRun run(MatchClient::Options{});
        run.client.Join("127.0.0.1", run.server.host->port());
        ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
        run.server.call<Calls::DisallowJoin>(type);
        ASSERT_TRUE(run.until([&] { return run.client.ended(); }));
        EXPECT_EQ(run.client.plug().failure, std::optional<std::string>("Your not allowed to join his match."));
        EXPECT_FALSE(run.client.plug().matchEnded);
    }
}

namespace {

// The skip votes the server received, in order.
std::vector<std::tuple<std::int32_t, std::string>> skipVotesSent(const ClientRun& run) {
    std::vector<std::tuple<std::int32_t, std::string>> votes;
    for (const auto& e : run.server.commands)
        if (e.message == static_cast<std::uint16_t>(ClientCommand::SendSkippableReplayInput))
            votes.push_back(Calls::SendSkippableReplayInput::Decode(e.payload));
    return votes;
}

}  // namespace

TEST(MatchClient, ASkipVoteGoesToTheServerOnceAndTheOthersVoteSkips) {
    ME::MatchdayContext::instance().Reset();
    ClientRun run(MatchClient::Options{});
    run.client.Join("127.0.0.1", run.server.host->port());
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
    run.server.call<Calls::ClearSkipsOnNewMatch>();
    run.server.call<Calls::OnMatchReplaySkipEvent>(std::optional<TZLSkipEvent>(TZLSkipEvent(30.0f, 40.0f, 4)));
    ASSERT_TRUE(run.until([&] { return TZLSkip::Instance().GetSkipByID(4) != nullptr; }));

    // A vote for a period the server never offered goes nowhere; the vote
    // for the offered one goes once, however often the user taps.
    run.client.SendSkip(9);
    run.client.SendSkip(4);
    run.client.SendSkip(4);
    run.until([] { return false; }, 300);
    const std::string key = ME::MatchdayContext::instance().isHomeTeam() ? "True" : "False";
    const auto votes = skipVotesSent(run);
    EXPECT_EQ(votes, (std::vector<std::tuple<std::int32_t, std::string>>{{4, key}}));
    EXPECT_FALSE(TZLSkip::Instance().GetSkipByID(4)->HasBeenSkipped());

    // The server passes both votes on: ours counts once, the other's skips.
    const std::string other = key == "True" ? "False" : "True";
    run.server.call<Calls::OnOtherPlayerWantsToSkip>(std::optional<TZLSkipUpdateEvent>(TZLSkipUpdateEvent(4, key)));
    run.server.call<Calls::OnOtherPlayerWantsToSkip>(std::optional<TZLSkipUpdateEvent>(TZLSkipUpdateEvent(4, other)));
    ASSERT_TRUE(run.until([&] { return TZLSkip::Instance().GetSkipByID(4)->skipValue == 2; }));
    EXPECT_TRUE(TZLSkip::Instance().GetSkipByID(4)->HasBeenSkipped());
}

TEST(MatchClient, AClientThatVotesSkipsVotesOnceForEachPeriodTheServerAnnounces) {
    ME::MatchdayContext::instance().Reset();
    MatchClient::Options options;
    options.voteSkips = true;
    ClientRun run(options);
    run.client.Join("127.0.0.1", run.server.host->port());
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));
    run.server.call<Calls::ClearSkipsOnNewMatch>();
    for (const int id : {0, 1, 0})
        run.server.call<Calls::OnMatchReplaySkipEvent>(
            std::optional<TZLSkipEvent>(TZLSkipEvent(30.0f + 20.0f * id, 40.0f + 20.0f * id, id)));
    run.until([] { return false; }, 300);
    const std::string key = ME::MatchdayContext::instance().isHomeTeam() ? "True" : "False";
    const auto votes = skipVotesSent(run);
    EXPECT_EQ(votes, (std::vector<std::tuple<std::int32_t, std::string>>{{0, key}, {1, key}}));
}

TEST(MatchClient, AHostThatShowsTheOpponentFirstLoadsTheMatchSceneWhenItIsReady) {
    ME::MatchdayContext::instance().Reset();
    std::vector<std::string> told;
    MatchClient::Options options;
    options.onOpponent = [&told](const GVX::TeamData& opponent) { told.push_back(opponent.Name); };
    ClientRun run(options);
    run.client.Join("127.0.0.1", run.server.host->port());
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::InitialPlayerData); }));

    // The host is told of the opponent; the fixture waits for its scene.
    GVX::TeamData opponent;
    opponent.Name = "Away FC";
    run.server.call<Calls::FoundOpp>(std::optional<GVX::TeamData>(opponent));
    ASSERT_TRUE(run.until([&] { return !told.empty(); }));
    EXPECT_EQ(told, std::vector<std::string>{"Away FC"});
    EXPECT_FALSE(run.until([&] { return run.server.got(ClientCommand::RequestFixtureInfo); }, 300));
    run.client.plug().LoadMatchScene();
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::RequestFixtureInfo); }));

    // Told again with the end of the match, the host hears nothing more.
    ME::EngineMatchRecord record;
    run.server.fixture.SendBytesToClient(*run.server.host, run.server.player, WriteFixtureMessage(&record));
    ASSERT_TRUE(run.until([&] { return run.server.got(ClientCommand::FixtureAccepted); }));
    run.server.call<Calls::StartMatch>();
    run.server.call<Calls::MatchEnd>(std::optional<GVX::ResultData>(GVX::ResultData{}));
    ASSERT_TRUE(run.until([&] { return run.client.ended(); }));
    EXPECT_TRUE(run.client.plug().matchEnded);
    EXPECT_EQ(told.size(), 1u);
}

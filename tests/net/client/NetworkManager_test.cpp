// The client's network manager and matchmaking: at most three connection
// attempts back to back; every matchmaking failure ends in the match-failed
// event with a message; the backend's replies as the worker reads them.
#include "net/client/GameLiftClient.h"
#include "net/client/VexoNetworkManager.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/BackendConfig.h"
#include "match/day/MatchdayContext.h"
#include "net/ClientPlug.h"
#include "net/client/ConnectionBanners.h"
#include "support/LogCapture.h"
#include "support/NetworkManagerPump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace QuillonSpace;

namespace {

using testsupport::Failures;
using testsupport::Pump;

}  // namespace

// Two managers dial the same dead port. The first gives up after its third attempt, and the second
// gets a listener only once its third attempt has started.
TEST(NetworkManager, ThreeAttemptsBackToBackThenNothing) {
    // A free port with nobody on it.
    std::uint16_t port;
    {
        // Port 0 lets the system choose a free port. The probe lives only in this block, so the
        // number stays known while nobody listens on it.
        auto probe = Transport::Listen("127.0.0.1", 0);
        port = probe->port();
    }
    ClientPlug plug;
    VexoNetworkManager manager(&plug);
    manager.transportOptions.peerTimeoutMs = 200;
    manager.networkAddress = "127.0.0.1";
    manager.port = port;
    // With false the manager dials the networkAddress and port set above; the test of refused
    // ports passes true and fills connectionInfo instead.
    manager.ConnectToServer(false);
    EXPECT_TRUE(Pump(manager, [&] { return !manager.connecting(); }, std::chrono::seconds(10)));
    EXPECT_EQ(manager.attemptsStarted(), 3);
    EXPECT_FALSE(manager.connected());

    // The third attempt finds the server that came meanwhile.
    ClientPlug plug2;
    // attemptsStarted adds up over a manager's life, so the second scenario needs a fresh manager
    // to count from zero.
    VexoNetworkManager late(&plug2);
    late.transportOptions.peerTimeoutMs = 300;
    late.networkAddress = "127.0.0.1";
    late.port = port;
    late.ConnectToServer(false);
    // The listener may open only after attempt three has begun. Opened earlier, it could be found
    // by attempt one or two, and the count of exactly 3 below would no longer hold.
    ASSERT_TRUE(Pump(late, [&] { return late.attemptsStarted() == 3; }, std::chrono::seconds(10)));
    auto server = Transport::Listen("127.0.0.1", port);
    ASSERT_TRUE(server);
    EXPECT_TRUE(Pump(late, [&] { return late.connected(); }, std::chrono::seconds(5), server.get()));
    EXPECT_EQ(late.attemptsStarted(), 3);
    EXPECT_EQ(late.randomId.size(), 8u);
    for (char c : late.randomId) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
}

TEST(NetworkManager, ALostConnectionMidMatchRejoinsAndAServerThatIsGoneEndsTheMatchWithAReason) {
    // The context is one shared instance, so whatever an earlier test left in it has to go before
    // this match begins.
    ME::MatchdayContext::instance().Reset();
    auto server = Transport::Listen("127.0.0.1", 0, Transport::Options{4, 300, 1u << 16});
    ASSERT_TRUE(server);
    const std::uint16_t port = server->port();
    ClientPlug plug;
    plug.identity.userId = "user-1";
    plug.identity.idToken = [] { return std::optional<std::string>("token"); };
    Failures failures;
    plug.RegisterMatchdayListeners();
    ME::MatchdayContext::instance().events.AddListener(&failures, &Failures::on);
    VexoNetworkManager manager(&plug);
    manager.transportOptions.peerTimeoutMs = 300;
    int lostNotices = 0;
    manager.onInternetConnectionLost = [&] { ++lostNotices; };
    manager.networkAddress = "127.0.0.1";
    manager.port = port;
    manager.ConnectToServer(false);
    ASSERT_TRUE(Pump(manager, [&] { return manager.connected(); }, std::chrono::seconds(5), server.get()));
    // In a match (the opponent is known), the client rejoins the same server.
    plug.opponentTeamData = GVX::TeamData{};
    QuietLog quiet;
    // Taken after the first connection stands, so a higher count later can only come from the
    // rejoin.
    const int before = manager.attemptsStarted();
    // The client can be connected before the server lists it. Without this wait the loop below
    // could run over an empty list, drop nobody, and leave the test waiting for a loss that never
    // comes.
    ASSERT_TRUE(Pump(manager, [&] { return server->Connections().size() == 1; }, std::chrono::seconds(5), server.get()));
    for (ConnectionId c : server->Connections()) server->Disconnect(c);
    // This wait ends when the rejoin is counted, not when it succeeds, so the notice and the
    // reconnecting banner are checked before the test waits for the new connection.
    ASSERT_TRUE(Pump(manager, [&] { return manager.rejoinsAfterLoss() == 1; }, std::chrono::seconds(5), server.get()));
    EXPECT_EQ(lostNotices, 1);
    EXPECT_TRUE(ReconnectingUI::DisplayingMessage);
    ASSERT_TRUE(Pump(manager, [&] { return manager.connected(); }, std::chrono::seconds(5), server.get()));
    EXPECT_GT(manager.attemptsStarted(), before);
    // A loss that the rejoin repairs is no match failure, so no reason has reached the listener
    // yet.
    EXPECT_TRUE(failures.reasons.empty());
    // The server goes away: the three attempts of the rejoin fail, and the
    // match ends for this client with the reason, never "connecting" for good.
    server.reset();
    ASSERT_TRUE(Pump(manager, [&] { return plug.failure.has_value(); }, std::chrono::seconds(10)));
    EXPECT_FALSE(manager.connecting());
    EXPECT_FALSE(manager.connected());
    // Counts rejoins, not attempts: one for the forced disconnect and one for the vanished server
    // make 2, though the second rejoin alone makes three attempts.
    EXPECT_EQ(manager.rejoinsAfterLoss(), 2);
    // Three failed attempts still end in a single event, so the listener hears the reason once.
    ASSERT_EQ(failures.reasons.size(), 1u);
    EXPECT_EQ(failures.reasons[0], "The connection to the match server was lost.");
    // The context outlives this test's local objects, so the address of failures must leave the
    // listener list before failures goes out of scope.
    ME::MatchdayContext::instance().events.RemoveListener(&failures, &Failures::on);
    plug.RemoveMatchdayListeners();
}

TEST(NetworkManager, ASpectatorConnectsOnceToTheSpectatorAddress) {
    std::uint16_t port;
    {
        auto probe = Transport::Listen("127.0.0.1", 0);
        port = probe->port();
    }
    ClientPlug plug;
    VexoNetworkManager manager(&plug);
    manager.transportOptions.peerTimeoutMs = 200;
    // The blanks and the line break are deliberate: the connection further down succeeds with this
    // same text, so the address has to be trimmed before it is dialled.
    manager.spectatorIp = "  127.0.0.1 \n";
    manager.spectatorPort = port;
    QuietLog quiet;
    // Nobody there: one attempt, no retries.
    manager.ConnectAsSpectator();
    EXPECT_TRUE(Pump(manager, [&] { return !manager.connecting(); }, std::chrono::seconds(5)));
    EXPECT_EQ(manager.attemptsStarted(), 1);
    // A server there: connected.
    auto server = Transport::Listen("127.0.0.1", port);
    ASSERT_TRUE(server);
    // The earlier failure does not block a new call. It adds one attempt to the one already
    // counted, which gives 2.
    manager.ConnectAsSpectator();
    EXPECT_TRUE(Pump(manager, [&] { return manager.connected(); }, std::chrono::seconds(5), server.get()));
    EXPECT_EQ(manager.attemptsStarted(), 2);
    // 70000 is above 65535, the highest port. Cut down to 16 bits it would become 4464 and dial a
    // stranger, so the count must stay at 2.
    manager.spectatorPort = 70000;
    manager.ConnectAsSpectator();
    EXPECT_EQ(manager.attemptsStarted(), 2);
}

TEST(NetworkManager, APortThatIsNoPortIsRefused) {
    LogLines log(Debug::Level::Error);
    ClientPlug plug;
    VexoNetworkManager manager(&plug);
    // The first value is one past the highest port, the second is negative, and a parser that
    // stops at the first letter would take the third for port 16.
    for (const char* port : {"65536", "-1", "16x", ""}) {
        manager.connectionInfo = ConnectionInfoData{"127.0.0.1", port, "session", ""};
        manager.ConnectToServer(true);
        // Read straight after the call with no pumping between, so the refusal has to happen
        // inside ConnectToServer itself.
        EXPECT_FALSE(manager.connecting()) << port;
    }
    // The log gathers lines over the whole loop, so these two checks show that both kinds of
    // message appeared, not which port caused which.
    EXPECT_TRUE(log.mentions("overflows"));
    EXPECT_TRUE(log.mentions("is not a number"));
}

TEST(Matchmaking, ABackendThatNeverAnswersEndsInAMessage) {
    ME::MatchdayContext::instance().Reset();
    std::uint16_t closed;
    {
        auto probe = Transport::Listen("127.0.0.1", 0);
        closed = probe->port();
    }
    GVX::BackendConfig config;
    config.mainBaseAddress = "https://127.0.0.1:" + std::to_string(closed) + "/";
    // A short pause between retries lets the search run out of tries well within the 30 seconds
    // allowed below.
    config.blockingRetryPause = std::chrono::milliseconds(10);
    config.requestTimeout = std::chrono::seconds(2);
    // Set replaces the configuration for the whole process, so it has to come before the search
    // starts.
    GVX::BackendConfig::Set(config);
    Failures failures;
    ME::MatchdayContext::instance().events.AddListener(&failures, &Failures::on);
    ClientPlug plug;
    VexoNetworkManager manager(&plug);
    QuietLog quiet;
    std::vector<std::string> analytics;
    // The sink holds a reference to the local vector, which is why it is replaced by an empty one
    // before the test ends.
    FirebaseEventLogger::SetSink([&](std::string_view line) { analytics.emplace_back(line); });
    plug.StartGameLiftGame(GVX::GVXConstants::MatchType::Division, "");
    ASSERT_TRUE(Pump(manager, [&] { return !failures.reasons.empty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(failures.reasons.front(), "gvx-failed-to-join");
    EXPECT_TRUE(GameLiftClient::failed);
    // The search never got a server address, so no connection attempt may be left running.
    EXPECT_FALSE(manager.connecting());
    ASSERT_FALSE(analytics.empty());
    // The search event is the first line logged, so it is recorded even for a search that fails.
    EXPECT_NE(analytics.front().find("matchMakingSearch"), std::string::npos);
    FirebaseEventLogger::SetSink({});
    ME::MatchdayContext::instance().events.RemoveListener(&failures, &Failures::on);
}

TEST(Matchmaking, TheRepliesAsTheWorkerReadsThem) {
    const auto room = GameLiftClient::ReadRoomResponse(
        R"({"data": {"matchmakingTicket": {"TicketId": "t-1", "Status": "MatchmakingSearching",
             "Players": [{"PlayerId": "u-1"}]}}})");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->ticketId, "t-1");  // keys match without regard to case
    EXPECT_EQ(room->playerId, "u-1");
    // read says whether the reply yields a ticket at all, and connection whether that ticket names
    // a server. The other fields are compared only when read is true.
    struct Case {
        const char* reply;
        bool read;
        const char* status;
        bool connection;
        const char* ip;
        int port;
        const char* session;
    };
    // An empty ticket list still reads as a ticket without a status, and a null connection info
    // keeps its status. A reply without the data wrapper yields nothing, even though its ticketId
    // and status are well formed.
    const Case cases[] = {
        {R"({"data": {"TicketList": [{"TicketId": "t", "Status": "MatchmakingSucceeded",
             "Players": [{"PlayerId": "u", "PlayerSessionId": "ps-1"}],
             "GameSessionConnectionInfo": {"IpAddress": "127.0.0.1", "Port": 1601}}]}})",
         true, "MatchmakingSucceeded", true, "127.0.0.1", 1601, "ps-1"},
        // The session from the matched sessions when the player entry has none.
        {R"({"data": {"TicketList": [{"Status": "MatchmakingSucceeded", "Players": [{"PlayerId": "u"}],
             "GameSessionConnectionInfo": {"IpAddress": "10.0.0.1", "Port": 2000,
             "MatchedPlayerSessions": [{"playerId": "u", "playerSessionId": "ps-2"}]}}]}})",
         true, "MatchmakingSucceeded", true, "10.0.0.1", 2000, "ps-2"},
        {R"({"data": {"TicketList": [{"Status": "MatchmakingSucceeded", "GameSessionConnectionInfo": null}]}})", true,
         "MatchmakingSucceeded", false, "", 0, ""},
        {R"({"data": {"TicketList": []}})", true, "", false, "", 0, ""},
        {R"({"ticketId": "t", "status": "SEARCHING"})", false, "", false, "", 0, ""},
        {"not json", false, "", false, "", 0, ""},
    };
    for (const Case& c : cases) {
        const auto t = GameLiftClient::ReadGameDescription(c.reply);
        ASSERT_EQ(t.has_value(), c.read) << c.reply;
        if (!t) continue;
        EXPECT_EQ(t->status, c.status) << c.reply;
        EXPECT_EQ(t->hasConnectionInfo, c.connection) << c.reply;
        // An absent address counts as empty text here, so the table needs no separate mark for a
        // missing one.
        EXPECT_EQ(t->ip.value_or(""), c.ip) << c.reply;
        EXPECT_EQ(t->port, c.port) << c.reply;
        EXPECT_EQ(t->playerSessionId.value_or(""), c.session) << c.reply;
    }
}

TEST(Matchmaking, TheStartKeysOfEachKindOfSearch) {
    using MT = GVX::GVXConstants::MatchType;
    // The three values come back in the friendly's keys as creatorUID f-9, clanId 42 and wagerTier
    // 2.
    const GameLiftClient::FriendlyMatch accepted{"f-9", 42, 2}, none{};
    struct Case {
        MT type;
        GameLiftClient::FriendlyMatch friendly;
        nlohmann::json keys;
    };
    // The match type decides the keys, not which data is at hand: the division search is given the
    // accepted friendly too and sends only divid, while the friendly searches are given division 7
    // and leave it out.
    const Case cases[] = {
        {MT::Division, accepted, {{"divid", 7}}},
        {MT::Friendly, accepted, {{"clanId", 42}, {"matchType", 1}, {"wagerTier", 2}, {"creatorUID", "f-9"}}},
        // A friendly the clans hold no ticket id for sends only the backend client's own keys.
        {MT::Friendly, none, nlohmann::json::object()},
    };
    for (const Case& c : cases) EXPECT_EQ(GameLiftClient::StartKeys(c.type, 7, c.friendly), c.keys) << c.keys.dump();
}

// The developer's direct LAN address is text a person typed: only a checked
// host and port reach the manager; other text leaves the direct connection
// off and the manager's address as it was.
TEST(NetworkManager, ADirectLanAddressIsTakenOnlyAsAHostAndPort) {
    struct Case {
        const char* typed;
        bool direct;
        const char* host;
        std::int32_t port;
    } cases[] = {
        {"10.0.0.4:7777", true, "10.0.0.4", 7777},
        {" match-server.local ", true, "match-server.local", 1600},
        {"[::1]:9000", true, "::1", 9000},
        {"10.0.0.4:70000", false, "127.0.0.1", 1600},
        {"../../etc/hosts", false, "127.0.0.1", 1600},
        {"10.0.0.4; rm -rf /", false, "127.0.0.1", 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Made anew for each case, so an error found below belongs to this text and not to an
        // earlier one.
        LogLines errors(Debug::Level::Error);
        ClientPlug plug;
        // The manager has to be attached to the plug before the address is set, since the plug
        // passes the checked host and port on to it.
        VexoNetworkManager manager(&plug);
        plug.SetForceLANGame(true, c.typed);
        EXPECT_EQ(plug.forceLANGame, c.direct);
        EXPECT_EQ(manager.networkAddress, c.host);
        EXPECT_EQ(manager.port, c.port);
        // Checks both directions: refused text must log the error, and accepted text must not.
        EXPECT_EQ(errors.mentions("no host or host:port address"), !c.direct);
    }
}

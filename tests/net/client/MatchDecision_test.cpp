// A match the client lost before its end reached it ends with the
// backend's decision: the answer read as the backend gives it, asked for
// alongside the rejoin and after it, and applied once, as the server's end
// would have been (the rewards of a result that counted) or as a failure
// with its reason; a match nobody decided ends with the lost connection.
#include "net/client/MatchDecision.h"

#include "match/day/MatchdayContext.h"
#include "net/ClientPlug.h"
#include "net/client/ConnectionBanners.h"
#include "net/client/GameLiftClient.h"
#include "net/client/VexoNetworkManager.h"
#include "support/LogCapture.h"
#include "support/NetworkManagerPump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace QuillonSpace;
using nlohmann::json;

// Each row is one backend reply with the decision it must read as. A reply that is malformed, or
// undecided in its own words, comes out as Undecided with no reason and no rewards, so a caller
// can treat both alike.
TEST(MatchDecision, ReadsOnlyADecisionTheBackendMade) {
    using Outcome = MatchDecision::Outcome;
    // Only cashAmount is compared below; the battle pass part is there so that a nested object is
    // read along with it.
    const json rewards = {{"cashAmount", 100}, {"battlePassData", {{"BPXPAdded", 120}, {"BPLevelUpAmt", 1}}}};
    // An empty cash means that no rewards were read at all, which differs from rewards of 0. Null
    // rewards still leave a match Played, while a cashAmount of "lots" makes the whole reply
    // Undecided rather than Played without rewards.
    const struct {
        const char* what;
        json reply;
        Outcome outcome;
        std::string reason;
        std::optional<std::int32_t> cash;
    } cases[] = {
        {"not decided", {{"success", true}, {"decided", false}}, Outcome::Undecided, "", std::nullopt},
        {"no object", json::array(), Outcome::Undecided, "", std::nullopt},
        {"decided as text", {{"decided", "true"}, {"outcome", "failed"}}, Outcome::Undecided, "", std::nullopt},
        {"an outcome of no kind", {{"decided", true}, {"outcome", "draw"}}, Outcome::Undecided, "", std::nullopt},
        {"failed", {{"decided", true}, {"outcome", "failed"}, {"reason", "The match server stopped."}},
         Outcome::Failed, "The match server stopped.", std::nullopt},
        {"failed, no reason", {{"decided", true}, {"outcome", "failed"}}, Outcome::Failed, "", std::nullopt},
        {"played", {{"decided", true}, {"outcome", "played"}, {"rewards", rewards}}, Outcome::Played, "", 100},
        {"played, no rewards", {{"decided", true}, {"outcome", "played"}, {"rewards", nullptr}}, Outcome::Played, "",
         std::nullopt},
        {"rewards that do not read",
         {{"decided", true}, {"outcome", "played"}, {"rewards", {{"cashAmount", "lots"}}}},
         Outcome::Undecided, "", std::nullopt},
    };
    QuietLog quiet;
    for (const auto& c : cases) {
        const MatchDecision read = MatchDecision::Read(c.reply);
        EXPECT_EQ(read.outcome, c.outcome) << c.what;
        EXPECT_EQ(read.reason, c.reason) << c.what;
        EXPECT_EQ(read.rewards ? std::optional<std::int32_t>(read.rewards->cashAmount) : std::nullopt, c.cash)
            << c.what;
    }
}

// The game session id can stand in two places in a reply: beside the ticket under "match", or as
// GameSessionArn in the ticket's connection info. Both readings are checked, and which one wins.
TEST(MatchDecision, TheTicketNamesTheMatchsGameSession) {
    const json reply = {
        {"data",
         {{"TicketList",
           json::array({{{"TicketId", "t"},
                         {"Status", "MatchmakingSucceeded"},
                         {"Players", json::array({{{"PlayerId", "u"}, {"PlayerSessionId", "ps"}}})},
                         {"GameSessionConnectionInfo", {{"IpAddress", "127.0.0.1"}, {"Port", 1600}}}}})}}},
        {"match", {{"gameSessionId", "gs-9"}, {"playerSessionId", "ps"}}}};
    const auto ticket = GameLiftClient::ReadGameDescription(reply.dump());
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->gameSessionId, "gs-9");
    // The copy keeps "gs-9" under "match" and adds the ARN, so reading "arn-1" shows that the
    // ticket's own id goes before the other.
    json named = reply;
    named["data"]["TicketList"][0]["GameSessionConnectionInfo"]["GameSessionArn"] = "arn-1";
    EXPECT_EQ(GameLiftClient::ReadGameDescription(named.dump())->gameSessionId, "arn-1");
}

namespace {

using testsupport::Failures;
using testsupport::Pump;

// The backend as the query asks it: the answer it gives from the `decideAt`th
// ask on (none: never decided), and the asks counted.
struct Backend {
    std::optional<json> answer;
    // Counted from 1: with 3, the first two asks hear "not decided" and the third gets the answer.
    // It has no effect while answer is empty.
    int decideAt = 1;
    // False makes an ask return nothing, as opposed to a reply that says the match is undecided.
    bool answers = true;
    std::atomic<int> asks{0};
    std::string session;

    // The returned function holds a pointer to this Backend, which must therefore outlive every
    // ask made through it.
    MatchDecisionQuery::Ask seam() {
        return [this](const std::string& gameSessionId) -> std::optional<json> {
            session = gameSessionId;
            // Counted before the early return, so asks that get no answer count too.
            const int n = ++asks;
            if (!answers) return std::nullopt;
            if (answer && n >= decideAt) return answer;
            return json{{"success", true}, {"decided", false}};
        };
    }
};

}  // namespace

// Each case joins a real loopback server, loses the connection in mid-match and pumps the manager
// until the match is over or rejoined. The cases differ in what the backend says and in whether
// the server is still there for the rejoin.
TEST(MatchDecision, AMatchLostForGoodEndsWithTheBackendsDecisionOnce) {
    const json rewards = {{"cashAmount", 100}};
    const struct {
        const char* what;
        std::optional<json> answer;
        bool backendAnswers;
        bool serverStays;  // the rejoin finds the server: the match goes on
        std::optional<std::string> failure;
        bool ended;
        std::optional<std::int32_t> cash;
    } cases[] = {
        {"failed while the rejoin runs", json{{"decided", true}, {"outcome", "failed"}, {"reason", "The match server stopped."}},
         true, false, "The match server stopped. The match does not count.", false, std::nullopt},
        {"counted while the rejoin runs", json{{"decided", true}, {"outcome", "played"}, {"rewards", rewards}}, true,
         false, std::nullopt, true, 100},
        {"never decided", std::nullopt, true, false, "The connection to the match server was lost.", false,
         std::nullopt},
        {"a backend that does not answer", std::nullopt, false, false, "The connection to the match server was lost.",
         false, std::nullopt},
        {"back in the match", std::nullopt, true, true, std::nullopt, false, std::nullopt},
    };
    // The ask is a static shared by every query in the process, so the original is kept here and
    // put back after the last case.
    const auto ownAsk = MatchDecisionQuery::ask;
    QuietLog quiet;
    for (const auto& c : cases) {
        ME::MatchdayContext::instance().Reset();
        Backend backend;
        backend.answer = c.answer;
        backend.answers = c.backendAnswers;
        MatchDecisionQuery::ask = backend.seam();
        auto server = Transport::Listen("127.0.0.1", 0, Transport::Options{4, 300, 1u << 16});
        ASSERT_TRUE(server);
        // Read now because the server may be gone by the time the client tries to rejoin.
        const std::uint16_t port = server->port();
        Failures failures;
        {
            // The manager keeps working on this plug through a pointer, so the plug is declared
            // first and destroyed last.
            ClientPlug plug;
            plug.identity.userId = "user-1";
            plug.identity.idToken = [] { return std::optional<std::string>("token"); };
            plug.decisionWait = std::chrono::milliseconds(1500);
            plug.RegisterMatchdayListeners();
            ME::MatchdayContext::instance().events.AddListener(&failures, &Failures::on);
            VexoNetworkManager manager(&plug);
            manager.transportOptions.peerTimeoutMs = 300;
            // The last field, "gs-1", is the game session id that the backend must later be asked
            // about.
            manager.connectionInfo = ConnectionInfoData{"127.0.0.1", std::to_string(port), "session", "gs-1"};
            manager.ConnectToServer(true);
            ASSERT_TRUE(Pump(manager, [&] { return manager.connected(); }, std::chrono::seconds(5), server.get()))
                << c.what;
            plug.opponentTeamData = GVX::TeamData{};  // in a match
            // The client can count itself connected before the server lists it; without this wait
            // the loop below might find no connection to drop.
            ASSERT_TRUE(Pump(manager, [&] { return server->Connections().size() == 1; }, std::chrono::seconds(5),
                             server.get()));
            for (ConnectionId conn : server->Connections()) server->Disconnect(conn);
            // With the listener gone the rejoin attempts find nobody, which leaves the match to
            // the backend's decision or to the lost connection.
            if (!c.serverStays) server.reset();
            const auto over = [&] { return plug.failure.has_value() || plug.matchEnded; };
            if (c.serverStays) {
                // Rejoined: the asking stops, and nothing ends the match.
                ASSERT_TRUE(Pump(manager, [&] { return manager.rejoinsAfterLoss() == 1 && manager.connected(); },
                                 std::chrono::seconds(5), server.get()))
                    << c.what;
                EXPECT_FALSE(plug.AwaitingMatchDecision()) << c.what;
                // Two seconds outlast the decisionWait of 1500 ms, so a wait still running after
                // the rejoin would show up here as a failure.
                EXPECT_FALSE(Pump(manager, over, std::chrono::seconds(2), server.get())) << c.what;
            } else {
                ASSERT_TRUE(Pump(manager, over, std::chrono::seconds(15))) << c.what;
                EXPECT_FALSE(manager.connecting()) << c.what;
                EXPECT_FALSE(ReconnectingUI::DisplayingMessage) << c.what;
                EXPECT_EQ(backend.session, "gs-1") << c.what;
            }
            // A failed decision shows its reason with a sentence added: "The match server
            // stopped." becomes "The match server stopped. The match does not count."
            EXPECT_EQ(plug.failure, c.failure) << c.what;
            EXPECT_EQ(plug.matchEnded, c.ended) << c.what;
            EXPECT_EQ(plug.lastResult ? std::optional<std::int32_t>(plug.lastResult->cashAmount) : std::nullopt, c.cash)
                << c.what;
            // Once: nothing more comes of later frames.
            const int asked = backend.asks;
            // The condition never holds, so this runs for the full second and gives a second
            // ending or another ask time to appear.
            Pump(manager, [] { return false; }, std::chrono::seconds(1), server.get());
            EXPECT_EQ(failures.reasons.size(), c.failure ? 1u : 0u) << c.what;
            if (!c.serverStays) {
                EXPECT_EQ(backend.asks, asked) << c.what;
            }
            // The matchday context outlives both listeners, so they are taken off before the plug
            // and the failure list go out of scope.
            ME::MatchdayContext::instance().events.RemoveListener(&failures, &Failures::on);
            plug.RemoveMatchdayListeners();
        }
    }
    MatchDecisionQuery::ask = ownAsk;
}

// Online matches end to end, every part a real process on loopback: two
// headless clients matchmake through the backend, the fleet starts a match
// server for them, both join and the match plays to its end; each client
// received exactly the state messages the server sent, and the result
// reached the backend.
#include "match/day/MatchdayContext.h"
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"
#include "net/client/MatchClient.h"
#include "net/server/ServerToken.h"
#include "net/transport/Transport.h"
#include "net/wire/MatchCalls.h"
#include "support/BackendUserCalls.h"
#include "support/OnlineMatchRig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

using nlohmann::json;

namespace {

json lastMatchEnd(const BackendProcess& backend) {
    const json request = backend.lastRequest("/GVXMatchEnd");
    return request.is_null() ? request : json::parse(request["body"].get<std::string>());
}

// Both clients received exactly the state messages the server sent, in order.
void expectBothReceivedWhatWasSent(const OnlineMatchRig& rig) {
    const auto sent = rig.serverSent();
    ASSERT_GT(sent.size(), 50u);
    for (const char* client : {"a", "b"}) {
        const auto received = rig.received(client);
        EXPECT_EQ(received.size(), sent.size()) << client;
        EXPECT_TRUE(received == sent) << client << ": the received messages differ from those sent";
    }
}

}  // namespace

TEST(OnlineMatch, TwoClientsPlayAWholeMatchAndReceiveExactlyWhatTheServerSent) {
    OnlineMatchRig rig;
    // Client a also takes a tactics pause and brings a substitute on.
    auto home = rig.client("a", {"--tactics-pause"});
    auto away = rig.client("b");
    ASSERT_EQ(home->waitForExit(std::chrono::seconds(480)), 0) << home->output();
    ASSERT_EQ(away->waitForExit(std::chrono::seconds(30)), 0) << away->output();
    EXPECT_EQ(rig.result("a")["end"], "MatchEnd");
    EXPECT_EQ(rig.result("b")["end"], "MatchEnd");

    expectBothReceivedWhatWasSent(rig);

    const json result = lastMatchEnd(rig.backend());
    ASSERT_TRUE(result.is_object());
    const std::set<std::string> users = {rig.result("a")["uid"], rig.result("b")["uid"]};
    EXPECT_EQ(users, (std::set<std::string>{result["homeData"]["uid"], result["awayData"]["uid"]}));
    // Each client was told the other as its opponent and played the match
    // built for these two users, home first.
    EXPECT_EQ(rig.result("a")["opponent"], rig.result("b")["uid"]);
    EXPECT_EQ(rig.result("b")["opponent"], rig.result("a")["uid"]);
    const json fixture = {result["homeData"]["uid"], result["awayData"]["uid"]};
    EXPECT_EQ(rig.result("a")["fixture"], fixture);
    EXPECT_EQ(rig.result("b")["fixture"], fixture);
    // The substitution went through the engine and the backend.
    EXPECT_EQ(rig.result("a")["tacticsTaken"], true) << FileText(rig.folder() / "a.out");
    const json sub = rig.backend().lastRequest("/GVXMatchSubstitute");
    ASSERT_TRUE(sub.is_object());
    EXPECT_EQ(json::parse(sub["body"].get<std::string>())["playerIDs"].size(), 1u);
    EXPECT_EQ(result["homeData"]["disconnected"], false);
    EXPECT_EQ(result["homeGoals"], result["homeData"]["goals"]);
    // At most one player of the match (none when the backend's new accounts
    // bring no line-up, so that no player of the match has an id).
    int best = 0;
    for (const char* side : {"homeData", "awayData"})
        for (const auto& [id, figures] : result[side]["players"].items()) best += figures["ManOfTheMatch"].get<int>();
    EXPECT_LE(best, 1);
    // Each client's end-of-match message brought its own rewards: the cash
    // its record was credited (a new account's cash before), and a pack for a win only.
    const BackendUserCalls calls(rig.backend());
    const std::int64_t newAccountCash = calls.call("RetrieveUserData", calls.signIn())["Userdata"]["GVX_Cash"];
    for (const char* client : {"a", "b"}) {
        const json saved = json::parse(FileText(rig.folder() / (std::string(client) + ".identity.json")));
        const json data = calls.call("RetrieveUserData", BackendUser{saved["uid"], saved["idToken"]})["Userdata"];
        const json rewards = rig.result(client)["rewards"];
        ASSERT_TRUE(rewards.is_object()) << client << ": " << rig.result(client).dump();
        ASSERT_FALSE(data["GVX_LastFixtures"].empty()) << client;
        EXPECT_EQ(rewards["cashAmount"], data["GVX_Cash"].get<std::int64_t>() - newAccountCash) << client;
        EXPECT_EQ(rewards["matchReward"].is_object(), data["GVX_LastFixtures"].back()["Result"] == 0) << client;
    }
    // The server ended with its match, once the result was posted.
    EXPECT_NO_THROW(rig.fleet().process().waitFor(std::regex("gs-1 ended with status 0")))
        << rig.fleet().process().output();
}

namespace {

// Waits until the client has written at least `count` state messages.
bool waitForStates(const OnlineMatchRig& rig, const std::string& client, std::size_t count) {
    for (int i = 0; i < 1200; ++i) {
        if (rig.received(client).size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Kills the away client once it has some of the match.
void killMidMatch(const OnlineMatchRig& rig, ProgramProcess& away) {
    ASSERT_TRUE(waitForStates(rig, "b", 40)) << away.output();
    ::kill(away.pid(), SIGKILL);
    away.waitForExit(std::chrono::seconds(5));
}

}  // namespace

TEST(OnlineMatch, AClientKilledMidMatchAndStartedAgainRejoinsAndCatchesUp) {
    OnlineMatchRig rig;
    auto home = rig.client("a");
    auto away = rig.client("b");
    killMidMatch(rig, *away);
    if (HasFatalFailure()) return;
    // The server notices the loss (its peer time-out) and holds the match.
    const int port = json::parse(FileText(rig.folder() / "b.session.json"))["port"];
    for (int i = 0; i < 400 && rig.serverLog(port).find("lost its connection") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(rig.serverLog(port).find("lost its connection"), std::string::npos) << rig.serverLog(port);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // a transfer under way may still finish
    const std::size_t heldAt = rig.serverSent().size();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(rig.serverSent().size(), heldAt);  // nothing new is played while a player is missing
    away = rig.client("b");                       // the same identity and match: a rejoin
    ASSERT_EQ(away->waitForExit(std::chrono::seconds(480)), 0) << away->output();
    ASSERT_EQ(home->waitForExit(std::chrono::seconds(30)), 0) << home->output();

    const auto sent = rig.serverSent();
    ASSERT_GT(sent.size(), heldAt + 1);
    // The resume sent the last state again, to both, as the next state.
    EXPECT_TRUE(sent[heldAt] == sent[heldAt - 1]);
    EXPECT_EQ(rig.result("b")["rejoined"], true);
    EXPECT_TRUE(rig.received("a") == sent) << "a: the received messages differ from those sent";
    // The returned client asked for every state it lacked, from the first:
    // its stream is the server's record, byte for byte.
    EXPECT_TRUE(rig.received("b") == sent) << "b: " << rig.received("b").size() << " messages, not the "
                                           << sent.size() << " sent";
    EXPECT_EQ(rig.result("b")["states"].get<std::size_t>(), sent.size());
    const json result = lastMatchEnd(rig.backend());
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["homeData"]["disconnected"], false);
    EXPECT_EQ(result["awayData"]["disconnected"], false);
}

TEST(OnlineMatch, APlayerWhoNeverReturnsEndsTheMatchAfterTheWindowWithTheResultPosted) {
    OnlineMatchRig rig;
    auto home = rig.client("a");
    auto away = rig.client("b");
    killMidMatch(rig, *away);
    if (HasFatalFailure()) return;
    ASSERT_EQ(home->waitForExit(std::chrono::seconds(120)), 0) << home->output();
    EXPECT_EQ(rig.result("a")["end"], "EndMatchDueToReconnectTimeout");
    const json result = lastMatchEnd(rig.backend());
    ASSERT_TRUE(result.is_object());
    const std::string lost = json::parse(FileText(rig.folder() / "b.identity.json"))["uid"];
    const bool awayLost = result["awayData"]["uid"] == lost;
    EXPECT_EQ(result[awayLost ? "awayData" : "homeData"]["disconnected"], true);
    EXPECT_EQ(result[awayLost ? "homeData" : "awayData"]["disconnected"], false);
    // The backend's quitter rule, applied once: the one who left lost, the
    // one who stayed won.
    const BackendUserCalls calls(rig.backend());
    // The fixture's "Result": 0 a win, 1 a loss.
    for (const auto& [client, outcome] : {std::pair{"a", 0}, std::pair{"b", 1}}) {
        const json saved = json::parse(FileText(rig.folder() / (std::string(client) + ".identity.json")));
        const json data = calls.call("RetrieveUserData", BackendUser{saved["uid"], saved["idToken"]})["Userdata"];
        ASSERT_EQ(data["GVX_LastFixtures"].size(), 1u) << client;
        EXPECT_EQ(data["GVX_LastFixtures"][0]["Result"], outcome) << client;
    }
}

TEST(OnlineMatch, AServerKilledMidMatchIsReportedFailedByTheFleetAndBothClientsEndWithTheBackendsDecision) {
    OnlineMatchRig rig;
    auto home = rig.client("a");
    auto away = rig.client("b");
    ASSERT_TRUE(waitForStates(rig, "b", 40)) << away->output();
    const auto servers = rig.fleet().waitForServers("Allocated", 1);
    ASSERT_EQ(servers.size(), 1u);
    const pid_t server = servers[0]["pid"].get<pid_t>();
    ASSERT_GT(server, 0);
    const auto killedAt = std::chrono::steady_clock::now();
    ::kill(server, SIGKILL);
    // Each client notices, tries to rejoin, asks the backend how the match
    // was decided and ends with that.
    for (auto* client : {home.get(), away.get()}) EXPECT_NE(client->waitForExit(std::chrono::seconds(60)), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - killedAt, std::chrono::seconds(15));
    for (const char* client : {"a", "b"}) {
        const json result = rig.result(client);
        EXPECT_EQ(result["end"], "failed: The match server stopped. The match does not count.")
            << client << ": " << result.dump() << FileText(rig.folder() / (std::string(client) + ".out"));
        EXPECT_EQ(result["decision"], (json{{"outcome", "failed"}, {"reason", "The match server stopped."}}))
            << client;
        EXPECT_TRUE(result["rewards"].is_null()) << client;
    }
    // The fleet reported the match failed, once; no result was posted for
    // it, and each player asked the backend for its decision.
    EXPECT_NO_THROW(rig.fleet().process().waitFor(std::regex("died holding its match; the failure is reported")))
        << rig.fleet().process().output();
    const json failure = rig.backend().lastRequest("/GVXMatchFailure");
    ASSERT_TRUE(failure.is_object());
    EXPECT_EQ(json::parse(failure["body"].get<std::string>())["reason"], "The match server stopped.");
    std::map<std::string, int> calls;
    std::set<std::string> asking;
    for (const json& request : rig.backend().requests()) {
        const std::string path = request.value("target", std::string());
        ++calls[path];
        if (path == "/GetMatchDecision") asking.insert(json::parse(request["body"].get<std::string>())["uid"]);
    }
    EXPECT_EQ(calls["/GVXMatchFailure"], 1);
    EXPECT_EQ(calls["/GVXMatchEnd"], 0);
    const std::set<std::string> players = {rig.result("a")["uid"], rig.result("b")["uid"]};
    EXPECT_EQ(asking, players);
    // A client started again on the match finds no server and hears the
    // same decision.
    away = rig.client("b");
    EXPECT_NE(away->waitForExit(std::chrono::seconds(60)), 0);
    EXPECT_EQ(rig.result("b")["rejoined"], true);
    EXPECT_EQ(rig.result("b")["decision"], (json{{"outcome", "failed"}, {"reason", "The match server stopped."}}))
        << rig.result("b").dump() << FileText(rig.folder() / "b.out");
    // So does one whose saved address is another match's server by now
    // (ports are reused): that server refuses it, and the refusal is the
    // match lost for good, not a refusal to join.
    auto other = rig.client("c");
    auto opponent = rig.client("d");
    ASSERT_TRUE(waitForStates(rig, "c", 5)) << other->output();
    const auto allocated = rig.fleet().waitForServers("Allocated", 1);
    ASSERT_EQ(allocated.size(), 1u);
    const auto sessionFile = rig.folder() / "a.session.json";
    json saved = json::parse(FileText(sessionFile));
    saved["port"] = allocated[0]["port"];
    std::ofstream(sessionFile) << saved.dump();
    home = rig.client("a");
    EXPECT_NE(home->waitForExit(std::chrono::seconds(60)), 0);
    EXPECT_EQ(rig.result("a")["decision"], (json{{"outcome", "failed"}, {"reason", "The match server stopped."}}))
        << rig.result("a").dump() << FileText(rig.folder() / "a.out");
    // The match counted for neither.
    const BackendUserCalls users(rig.backend());
    for (const char* client : {"a", "b"}) {
        const json saved = json::parse(FileText(rig.folder() / (std::string(client) + ".identity.json")));
        const json data = users.call("RetrieveUserData", BackendUser{saved["uid"], saved["idToken"]})["Userdata"];
        EXPECT_TRUE(data["GVX_LastFixtures"].empty()) << client;
    }
}

namespace {

json readJsonFile(const std::filesystem::path& file) {
    for (int i = 0; i < 600 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return json::parse(FileText(file), nullptr, false);
}

// One join on its own connection; the first match call the server answers with.
std::uint16_t hostileJoin(int port, const std::string& uid, const std::string& token, const std::string& session,
                          const std::vector<std::uint16_t>& extraCommands = {}) {
    using namespace QuillonSpace;
    auto transport = Transport::Connect("127.0.0.1", static_cast<std::uint16_t>(port));
    std::uint16_t answer = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        for (const auto& event : transport->Service(10)) {
            if (event.kind == TransportEvent::Kind::Connected) {
                transport->Send(event.connection, NetObject::Match, Calls::InitialPlayerData::id,
                                Calls::InitialPlayerData::Encode(uid, token, "Hostile FC", 0, GameType::Debug, true,
                                                                 uid, session, true, 0.01f));
                for (auto command : extraCommands) transport->Send(event.connection, NetObject::Match, command, {});
                // A frame far beyond any command's size.
                transport->Send(event.connection, NetObject::Match, Calls::SendEmote::id,
                                std::vector<std::uint8_t>(200000, 0xFF));
            } else if (event.kind == TransportEvent::Kind::Message && event.object == NetObject::Match &&
                       event.message != Calls::KeepAlive::id) {
                answer = event.message;
            } else if (event.kind == TransportEvent::Kind::Disconnected) {
                return 1;
            }
        }
    }
    transport->Close(200);
    return answer;
}

}  // namespace

TEST(OnlineMatch, AHostileClientChangesNothingForThePlayers) {
    OnlineMatchRig rig;
    // Client a also cheats from inside the match: non-finite inputs and
    // readiness, a pause key of another, tactics outside a pause. Neither
    // plays its pauses, so that any input taken would be a cheat's.
    auto home = rig.client("a", {"--hostile", "--no-answers"});
    const json identity = readJsonFile(rig.folder() / "a.identity.json");
    auto away = rig.client("b", {"--no-answers"});
    const json session = readJsonFile(rig.folder() / "a.session.json");
    ASSERT_TRUE(session.is_object());
    const int port = session["port"];
    const std::string uid = identity["uid"], playerSession = session["playerSessionId"];

    // Another key's token for user a, with a's own session: refused.
    const auto foreignKeyFile = rig.folder() / "foreign.key";
    ASSERT_EQ(std::system(("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" +
                           foreignKeyFile.string() + "' 2>/dev/null").c_str()), 0);
    const std::string foreignKey = FileText(foreignKeyFile);
    const std::string forged =
        net::server::SignServerToken(foreignKey, {}, {{"sub", uid}, {"iss", "matchday-backend"}},
                                     net::server::UnixSecondsNow());
    const std::vector<std::uint16_t> readiness = {QuillonSpace::Calls::FixtureAccepted::id,
                                                  QuillonSpace::Calls::FixtureAccepted::id,
                                                  QuillonSpace::Calls::UserMsgSetupComplete::id,
                                                  QuillonSpace::Calls::UserMsgSetupComplete::id};
    EXPECT_EQ(hostileJoin(port, uid, forged, playerSession, readiness), QuillonSpace::Calls::DisallowJoin::id);
    // A real user of the backend who is not in this match, with a's session: refused.
    BackendUserCalls users(rig.backend());
    const auto stranger = users.signIn();
    EXPECT_EQ(hostileJoin(port, stranger.uid, stranger.token, playerSession, readiness),
              QuillonSpace::Calls::DisallowJoin::id);
    // No token at all.
    EXPECT_EQ(hostileJoin(port, uid, "", playerSession), QuillonSpace::Calls::DisallowJoin::id);

    ASSERT_EQ(home->waitForExit(std::chrono::seconds(480)), 0) << home->output();
    ASSERT_EQ(away->waitForExit(std::chrono::seconds(30)), 0) << away->output();
    expectBothReceivedWhatWasSent(rig);
    const json result = lastMatchEnd(rig.backend());
    ASSERT_TRUE(result.is_object());
    const std::set<std::string> players = {result["homeData"]["uid"], result["awayData"]["uid"]};
    EXPECT_EQ(players.count(stranger.uid), 0u);
    EXPECT_EQ(players.count(uid), 1u);
    const std::string log = rig.serverLog(port);
    EXPECT_NE(log.find("RecordMatchInput() - refused"), std::string::npos);
    EXPECT_EQ(log.find("Added to inputs."), std::string::npos);
    EXPECT_NE(log.find("No tactics pause"), std::string::npos) << "tactics outside a pause were not answered";
}

namespace {

// The resident memory of a process, in kilobytes; 0 when it cannot be read.
long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A hostile peer: many connections that never join and flood the server
// with frames, fixture requests and refused joins, for `seconds`.
void flood(int port, std::chrono::seconds seconds) {
    using namespace QuillonSpace;
    std::vector<std::unique_ptr<Transport>> peers;
    for (int i = 0; i < 24; ++i) peers.push_back(Transport::Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    std::vector<bool> connected(peers.size(), false);
    const auto until = std::chrono::steady_clock::now() + seconds;
    std::uint32_t n = 0;
    while (std::chrono::steady_clock::now() < until) {
        for (std::size_t i = 0; i < peers.size(); ++i) {
            auto& peer = peers[i];
            if (!peer) continue;
            for (const auto& e : peer->Service(0)) {
                if (e.kind == TransportEvent::Kind::Connected) connected[i] = true;
                if (e.kind == TransportEvent::Kind::Disconnected) connected[i] = false;
            }
            if (!connected[i]) {
                // Closed by the server: come back with a new connection.
                if (peer->ConnectionCount() == 0 && ++n % 50 == 0)
                    peer = Transport::Connect("127.0.0.1", static_cast<std::uint16_t>(port));
                continue;
            }
            for (int k = 0; k < 20; ++k, ++n) {
                switch (n % 4) {
                    case 0: peer->Send(1, NetObject::Match, Calls::RequestFixtureInfo::id, {}); break;
                    case 1: peer->Send(1, NetObject::Match, Calls::SendEmote::id, Calls::SendEmote::Encode(1)); break;
                    case 2: peer->Send(1, NetObject::Match, static_cast<std::uint16_t>(n), Bytes(64, 0xEE)); break;
                    default:
                        peer->Send(1, NetObject::Match, Calls::InitialPlayerData::id,
                                   Calls::InitialPlayerData::Encode("intruder-" + std::to_string(n % 7), "forged", "FC X",
                                                                    0, GameType::Exhibition, false, "x", "psess-x", true,
                                                                    3.0f));
                }
            }
            peer->Flush();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

TEST(OnlineMatch, AFloodFromConnectionsThatNeverJoinChangesNothingAndStaysWithinItsBounds) {
    OnlineMatchRig rig;
    auto home = rig.client("a");
    auto away = rig.client("b");
    ASSERT_TRUE(waitForStates(rig, "b", 20)) << away->output();
    const auto servers = rig.fleet().waitForServers("Allocated", 1);
    ASSERT_EQ(servers.size(), 1u);
    const pid_t server = servers[0]["pid"].get<pid_t>();
    const int port = servers[0]["port"];
    const long before = residentKb(server);
    flood(port, std::chrono::seconds(10));
    const long after = residentKb(server);
    ASSERT_EQ(home->waitForExit(std::chrono::seconds(480)), 0) << home->output();
    ASSERT_EQ(away->waitForExit(std::chrono::seconds(30)), 0) << away->output();
    // The match is the players' as the server recorded it.
    expectBothReceivedWhatWasSent(rig);
    // The server's memory and log stayed within their bounds.
#if !defined(__SANITIZE_ADDRESS__)
    // (Under the address sanitizer freed memory is held in its quarantine, so
    // the server's resident size says nothing of what it keeps.)
    EXPECT_LT(after - before, 64 * 1024) << before << " kB before the flood, " << after << " kB after";
#else
    (void)before;
    (void)after;
#endif
    const std::string log = rig.serverLog(port);
    EXPECT_LT(log.size(), 4u << 20) << "the log grew to " << log.size() << " bytes";
    EXPECT_NE(log.find("writes no more lines to the log"), std::string::npos);
}

namespace {

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

TEST(OnlineMatch, TwoHeadlessUsersAnswerTheirOwnPausesAndTheServerSkipsWhatBothVotedFor) {
    // A match with a goal: the same users answering the same way play the same match.
    // Match seed 49: the first from 19 on with a goal since the fall's cut and
    // the sideways braking moved the goal (before, seed 19, the first from 9
    // on with a goal since runs are held to a footballer's top speed and the
    // whistle, the runs through their points and the fetcher are mended;
    // seed 9 before that; seed 8 before the runs that end moving and the long
    // kick's touch were mended, the first from 3 on with a goal since the
    // built-in squads, whose records the server keeps for players without
    // attributes, play with their skills).
    OnlineMatchRig rig(nlohmann::json::object(), {{"seed", 3}, {"matchSeed", 49}});
    auto home = rig.client("a", {"--vote-skips"});
    auto away = rig.client("b", {"--vote-skips", "--answer-after", "0.2"});
    ASSERT_EQ(home->waitForExit(std::chrono::seconds(480)), 0) << home->output();
    ASSERT_EQ(away->waitForExit(std::chrono::seconds(30)), 0) << away->output();
    expectBothReceivedWhatWasSent(rig);

    const json session = json::parse(FileText(rig.folder() / "a.session.json"));
    const std::string log = rig.serverLog(session["port"].get<int>());
    // Every pause of a user's side had that user's pass in time: none waited
    // out its answer window.
    EXPECT_GT(occurrences(log, "ServerSide.RecordMatchInput() - Added to inputs."), 0u) << log;
    EXPECT_EQ(occurrences(log, " timed out"), 0u) << log;
    // Each goal marked a stretch both users voted to skip, and the server skipped it.
    const json result = lastMatchEnd(rig.backend());
    ASSERT_TRUE(result.is_object());
    const int goals = result["homeGoals"].get<int>() + result["awayGoals"].get<int>();
    ASSERT_GT(goals, 0) << "the match had no goal to skip";
    EXPECT_GT(occurrences(log, "skip performed: "), 0u) << log;
    EXPECT_LE(occurrences(log, "skip performed: "), static_cast<std::size_t>(goals)) << log;
    EXPECT_NE(log.find(" PLAYERS SKIPPED 2|"), std::string::npos) << log;
}

TEST(OnlineMatch, AUsersAnswersAtItsOwnSidesPausesLandInTheMatchAndEveryoneReceivesTheSameStream) {
    OnlineMatchRig rig;
    auto other = rig.client("b");
    // The user of this test: a real client on the match connection that
    // reaches each pause of the match as it arrives and answers every one
    // with a pass, its own side's and (refused) the other side's.
    ME::MatchdayContext::instance().Reset();
    QuillonSpace::MatchClient::Options options;
    options.recordPath = (rig.folder() / "me.states").string();
    options.matchTime = "1.0";
    options.clubName = "FC me";
    auto client = std::make_unique<QuillonSpace::MatchClient>(options);
    QuillonSpace::MatchClient& me = *client;
    ASSERT_TRUE(me.SignIn(rig.backend().baseAddress(), rig.backend().caFile().string(), "device-me", true));
    me.Matchmake();
    std::set<std::int32_t> answered;
    const auto start = std::chrono::steady_clock::now();
    while (!me.ended() && std::chrono::steady_clock::now() - start < std::chrono::seconds(480)) {
        me.Step(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (ME::cMatch* match = me.match(); match && match->interactions) {
            for (const auto& pause : match->interactions->pendingPauses) {
                if (!pause || pause->interacted || !pause->chain) continue;
                if (answered.insert(pause->pauseID).second) me.SendInput(QuillonSpace::MatchClient::AnswerTo(*pause));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(me.ended()) << "the match did not end";
    ASSERT_EQ(other->waitForExit(std::chrono::seconds(30)), 0) << other->output();
    ASSERT_FALSE(answered.empty()) << "no pause came";
    client.reset();  // its recording complete

    const json session = json::parse(FileText(rig.folder() / "b.session.json"));
    const std::string log = rig.serverLog(session["port"].get<int>());
    EXPECT_NE(log.find("ServerSide.RecordMatchInput() - Added to inputs."), std::string::npos) << log;
    EXPECT_NE(log.find("no pending pause of the player's side takes it"), std::string::npos) << log;
    // Both clients received the server's stream as it was sent.
    const auto sent = rig.serverSent();
    EXPECT_TRUE(OnlineMatchRig::readRecord(rig.folder() / "me.states") == sent);
    EXPECT_TRUE(rig.received("b") == sent);
    EXPECT_TRUE(lastMatchEnd(rig.backend()).is_object());
}

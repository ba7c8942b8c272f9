// The local fleet with real match-server processes: servers report ready on
// their own ports, a matched pair is given one with a player session each,
// sessions are accepted only as the fleet made them, and a server ends at
// its lifespan or when asked.
#include "net/hosting/FleetHosting.h"
#include "net/hosting/PlayerSessionBook.h"
#include "support/FleetProcess.h"

#include "support/FileText.h"

#include <gtest/gtest.h>

using nlohmann::json;
using namespace net::hosting;

namespace {


// Drives a fleet process with real match servers and checks it three ways: by the replies of its
// endpoints, by the text files it and its servers write, and by a PlayerSessionBook in the test
// itself that acts for a server. Every test allocates first, because the server id, port and
// player sessions that later steps use come from that reply. The servers write in their own time,
// so a text is waited for by polling its file, and the test goes on as soon as it appears.
bool waitForText(const std::filesystem::path& file, const std::string& text, int seconds = 20) {
    // Ten looks a second: the default of 20 seconds gives 200. The whole file is read anew each
    // time, so text written before the call counts too. With 0 seconds the file is never looked at
    // and the answer is false.
    for (int i = 0; i < seconds * 10; ++i) {
        if (FileText(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace

TEST(Fleet, AllocatesAReadyServerWithOneSessionPerUserAndAcceptsOnlyThose) {
    FleetProcess fleet({.warm = 2, .serverConfig = {}});
    const auto ready = fleet.waitForServers("Ready", 2);
    // Stops the test here, since ready[0] and ready[1] are read next.
    ASSERT_EQ(ready.size(), 2u) << fleet.process().output();
    EXPECT_NE(ready[0]["port"], ready[1]["port"]);
    for (const auto& server : ready) {
        EXPECT_GE(server["port"].get<int>(), 1600);
        EXPECT_LE(server["port"].get<int>(), 3999);
        const auto log = fleet.dataFolder() / "ServerLogs" / std::to_string(server["port"].get<int>()) /
                         "gameSessionLogs.txt";
        EXPECT_TRUE(waitForText(log, " PROCESSREADY SUCCESS.")) << FileText(log);
    }

    // Refused are no users, three users, an empty user id among good ones, and a plain string in
    // place of the list. One user alone is allowed, as the lifespan test shows.
    for (const json& bad : {json{{"players", json::array()}}, json{{"players", {"a", "b", "c"}}},
                            json{{"players", {"a", ""}}}, json{{"players", "a"}}})
        EXPECT_EQ(fleet.post("/allocate", bad).first, 400) << bad.dump();

    const auto [status, session] = fleet.post("/allocate", {{"players", {"user-a", "user-b"}}, {"matchTime", 0.2}});
    ASSERT_EQ(status, 200) << session.dump();
    ASSERT_EQ(session["playerSessions"].size(), 2u);
    EXPECT_EQ(session["ipAddress"], "127.0.0.1");
    const std::string serverId = session["serverId"];
    const int port = session["port"];
    const auto log = fleet.dataFolder() / "ServerLogs" / std::to_string(port) / "gameSessionLogs.txt";
    // The server writes this itself, so it shows that the allocation reached the process and that
    // it counts both users.
    EXPECT_TRUE(waitForText(log, "-Game session MatchmakingPlayers: 2")) << FileText(log);
    EXPECT_TRUE(waitForText(log, "match server serving on port " + std::to_string(port))) << FileText(log);
    // The fleet keeps its warm count: a new server comes up beside the allocated one.
    EXPECT_EQ(fleet.waitForServers("Ready", 2).size(), 2u);

    // Session acceptance and removal through the hosting interface, as the server makes them.
    FleetHosting hosting(fleet.address(), serverId);
    ServerLog quiet;
    PlayerSessionBook book(&hosting, quiet);
    const std::string sessionA = session["playerSessions"][0]["playerSessionId"];
    const std::string sessionB = session["playerSessions"][1]["playerSessionId"];
    // A session id the fleet never made is refused, and the connection leaves no trace in the
    // count.
    EXPECT_FALSE(book.ConnectPlayer(7, "FC Same", "psess-forged"));
    EXPECT_EQ(book.numConnectedPlayers(), 0);
    // Two users whose clubs share a name keep their own sessions.
    EXPECT_EQ(book.ConnectPlayer(1, "FC Same", sessionA), session["playerSessions"][0]["uid"].get<std::string>());
    EXPECT_EQ(book.ConnectPlayer(2, "FC Same", sessionB), session["playerSessions"][1]["uid"].get<std::string>());
    EXPECT_EQ(book.numConnectedPlayers(), 2);
    EXPECT_EQ(book.SessionOf(1), sessionA);
    EXPECT_EQ(book.SessionOf(2), sessionB);
    // The result follows from who is left: connection 9 never joined, so Unknown; connection 1
    // goes while 2 is still in, so Removed; connection 2 then brings the count to 0, so
    // LastRemoved. The refused connection 3 in between does not count.
    EXPECT_EQ(book.DisconnectPlayerByConnection(9), PlayerSessionBook::Removal::Unknown);
    EXPECT_EQ(book.DisconnectPlayerByConnection(1), PlayerSessionBook::Removal::Removed);
    // A removed session cannot be taken up again.
    EXPECT_FALSE(book.ConnectPlayer(3, "FC Same", sessionA));
    EXPECT_EQ(book.DisconnectPlayerByConnection(2), PlayerSessionBook::Removal::LastRemoved);
    EXPECT_EQ(book.numConnectedPlayers(), 0);
}

TEST(Fleet, AFailedRemovalStillCountsThePlayerOut) {
    // Held by pointer so that the fleet can be ended in mid-test while hosting and book live on.
    auto fleet = std::make_unique<FleetProcess>(FleetProcess::Options{.warm = 1, .serverConfig = {}});
    const auto [status, session] = fleet->post("/allocate", {{"players", {"user-a", "user-b"}}});
    ASSERT_EQ(status, 200) << session.dump();
    FleetHosting hosting(fleet->address(), session["serverId"]);
    ServerLog quiet;
    PlayerSessionBook book(&hosting, quiet);
    // Both players must be in while the fleet still answers; a connection that was never accepted
    // could not show how a removal is counted.
    ASSERT_TRUE(book.ConnectPlayer(1, "A", session["playerSessions"][0]["playerSessionId"]));
    ASSERT_TRUE(book.ConnectPlayer(2, "B", session["playerSessions"][1]["playerSessionId"]));
    fleet.reset();  // the service is gone: every removal fails
    // The book goes by its own count, 2 to 1 and then 1 to 0, and not by the fleet's answer.
    // Otherwise a server whose fleet is gone would never see its last player leave.
    EXPECT_EQ(book.DisconnectPlayerByConnection(1), PlayerSessionBook::Removal::Removed);
    EXPECT_EQ(book.DisconnectPlayerByConnection(2), PlayerSessionBook::Removal::LastRemoved);
}

TEST(Fleet, AServerEndsAtItsLifespanOrWhenAskedWithExitStatusZero) {
    // The 2-second lifespan fits well inside the 20 seconds each wait allows; the 60-second
    // session timeout does not.
    FleetProcess fleet({.warm = 1, .lifespanSeconds = 2, .healthTimeoutSeconds = 2, .sessionTimeoutSeconds = 60, .serverConfig = {}});
    const auto [status, session] = fleet.post("/allocate", {{"players", {"user-a"}}});
    ASSERT_EQ(status, 200) << session.dump();
    const std::string lifespanId = session["serverId"];
    const auto log =
        fleet.dataFolder() / "ServerLogs" / std::to_string(session["port"].get<int>()) / "gameSessionLogs.txt";
    EXPECT_TRUE(waitForText(log, "-Game session MatchmakingPlayers: 1"));
    EXPECT_TRUE(waitForText(log, "GameTimeout() { server.health = false; }")) << FileText(log);
    // The exit status is in the fleet's own output, one level above the data folder, not in the
    // server's log. The server id in the text keeps another server's end from matching.
    EXPECT_TRUE(waitForText(fleet.dataFolder() / "../fleet.out", lifespanId + " ended with status 0"))
        << fleet.process().output();

    // With a warm count of 1 the first allocation took the only ready server, so this one needs a
    // server the fleet started since.
    const auto [again, second] = fleet.post("/allocate", {{"players", {"user-a", "user-b"}}});
    ASSERT_EQ(again, 200) << second.dump();
    const std::string askedId = second["serverId"];
    // The 200 only answers the request; that the process really ended is shown by the fleet's
    // output below.
    EXPECT_EQ(fleet.post("/shutdown", {{"serverId", askedId}}).first, 200);
    EXPECT_TRUE(waitForText(fleet.dataFolder() / "../fleet.out", askedId + " ended with status 0"))
        << fleet.process().output();
    EXPECT_EQ(fleet.post("/shutdown", {{"serverId", "gs-none"}}).first, 404);
}

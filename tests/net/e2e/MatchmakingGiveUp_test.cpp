// A client that gives up matchmaking leaves no ticket behind: one that gives
// up on its own cancels its ticket (and hears it acknowledged) before it
// exits, and the ticket of one that was killed mid-search is given up by the
// backend once it has gone unpolled for seconds. The next players are paired
// with each other, never with either of them.
#include "support/OnlineMatchRig.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

using nlohmann::json;

namespace {

json waitForJson(const std::filesystem::path& file, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        const json read = json::parse(FileText(file), nullptr, false);
        if (read.is_object()) return read;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return json();
}

}  // namespace

TEST(MatchmakingGiveUp, NeitherAClientThatGaveUpNorOneThatWasKilledIsPairedWithTheNextPlayer) {
    OnlineMatchRig rig;
    // One gives up after two seconds of searching.
    auto quitter = rig.client("q", {"--search-seconds", "2"});
    EXPECT_NE(quitter->waitForExit(std::chrono::seconds(60)), 0);
    EXPECT_NE(quitter->output().find("the search is cancelled (acknowledged)"), std::string::npos) << quitter->output();
    const json cancel = rig.backend().lastRequest("/CancelMatchmaking");
    ASSERT_TRUE(cancel.is_object());
    // One is killed while it searches: it sends nothing more.
    auto ghost = rig.client("g");
    ASSERT_TRUE(waitForJson(rig.folder() / "g.identity.json").is_object());
    for (int i = 0; i < 100 && rig.backend().lastRequest("/GetMatchmakingStatus").is_null(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(ghost->pid(), SIGKILL);
    ghost->waitForExit(std::chrono::seconds(5));
    std::this_thread::sleep_for(std::chrono::seconds(11));  // its ticket goes unpolled past the limit

    auto a = rig.client("a");
    std::this_thread::sleep_for(std::chrono::seconds(2));  // a alone would pair with any ticket still searching
    auto b = rig.client("b");
    const json sessionA = waitForJson(rig.folder() / "a.session.json");
    const json sessionB = waitForJson(rig.folder() / "b.session.json");
    ASSERT_TRUE(sessionA.is_object()) << a->output();
    ASSERT_TRUE(sessionB.is_object()) << b->output();
    EXPECT_EQ(sessionA["port"], sessionB["port"]) << "a and b were not paired with each other";
    EXPECT_FALSE(std::filesystem::exists(rig.folder() / "q.session.json"));
    EXPECT_FALSE(std::filesystem::exists(rig.folder() / "g.session.json"));
    // One server was allocated, for a and b.
    const auto servers = rig.fleet().waitForServers("Allocated", 1);
    ASSERT_EQ(servers.size(), 1u);
    std::set<std::string> players;
    for (const auto& session : servers[0]["session"]["playerSessions"]) players.insert(session["uid"].get<std::string>());
    const std::string uidA = waitForJson(rig.folder() / "a.identity.json")["uid"];
    const std::string uidB = waitForJson(rig.folder() / "b.identity.json")["uid"];
    EXPECT_EQ(players, (std::set<std::string>{uidA, uidB}));
}

// Online matches end to end, every part a real process on loopback: two
// headless clients matchmake through the backend, the fleet starts a match
// server for them, both join and the match plays to its end; each client
// received exactly the state messages the server sent, and the result
// reached the backend.
#include "support/OnlineMatchRig.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

json lastMatchEnd(const BackendProcess& backend) {
    const json request = backend.lastRequest("/GVXMatchEnd");
    return request.is_null() ? request : json::parse(request["body"].get<std::string>());
}

}  // namespace

TEST(OnlineMatch, TwoClientsPlayAWholeMatchAndReceiveExactlyWhatTheServerSent) {
    OnlineMatchRig rig;
    auto home = rig.client("a");
    auto away = rig.client("b");
    ASSERT_EQ(home->waitForExit(std::chrono::seconds(240)), 0) << home->output();
    ASSERT_EQ(away->waitForExit(std::chrono::seconds(30)), 0) << away->output();
    EXPECT_EQ(rig.result("a")["end"], "MatchEnd");
    EXPECT_EQ(rig.result("b")["end"], "MatchEnd");

    const auto sent = rig.serverSent();
    ASSERT_GT(sent.size(), 50u);
    for (const char* client : {"a", "b"}) {
        const auto received = rig.received(client);
        EXPECT_EQ(received.size(), sent.size()) << client;
        EXPECT_TRUE(received == sent) << client << ": the received messages differ from those sent";
    }

    const json result = lastMatchEnd(rig.backend());
    ASSERT_TRUE(result.is_object());
    const std::set<std::string> users = {rig.result("a")["uid"], rig.result("b")["uid"]};
    EXPECT_EQ(users, (std::set<std::string>{result["homeData"]["uid"], result["awayData"]["uid"]}));
    EXPECT_EQ(result["homeData"]["disconnected"], false);
    EXPECT_EQ(result["homeGoals"], result["homeData"]["goals"]);
    // The server ended with its match, once the result was posted.
    EXPECT_TRUE(rig.fleet().waitForServers("Allocated", 0).empty());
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

}  // namespace

TEST(OnlineMatch, AClientKilledMidMatchAndStartedAgainRejoinsAndCatchesUp) {
    OnlineMatchRig rig;
    auto home = rig.client("a");
    auto away = rig.client("b");
    ASSERT_TRUE(waitForStates(rig, "b", 40)) << away->output();
    ::kill(away->pid(), SIGKILL);
    away->waitForExit(std::chrono::seconds(5));
    std::this_thread::sleep_for(std::chrono::seconds(6));  // the server notices the loss and holds the match
    const std::size_t heldAt = rig.serverSent().size();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(rig.serverSent().size(), heldAt);  // nothing new is played while a player is missing
    away = rig.client("b");                       // the same identity and match: a rejoin
    ASSERT_EQ(away->waitForExit(std::chrono::seconds(240)), 0) << away->output();
    ASSERT_EQ(home->waitForExit(std::chrono::seconds(30)), 0) << home->output();

    const auto sent = rig.serverSent();
    EXPECT_GT(sent.size(), heldAt);
    EXPECT_EQ(rig.result("b")["rejoined"], true);
    for (const char* client : {"a", "b"}) {
        const auto received = rig.received(client);
        EXPECT_EQ(received.size(), sent.size()) << client;
        EXPECT_TRUE(received == sent) << client << ": the received messages differ from those sent";
    }
    const json result = lastMatchEnd(rig.backend());
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["homeData"]["disconnected"], false);
    EXPECT_EQ(result["awayData"]["disconnected"], false);
}

TEST(OnlineMatch, APlayerWhoNeverReturnsEndsTheMatchAfterTheWindowWithTheResultPosted) {
    OnlineMatchRig rig;
    auto home = rig.client("a");
    auto away = rig.client("b");
    ASSERT_TRUE(waitForStates(rig, "b", 40)) << away->output();
    ::kill(away->pid(), SIGKILL);
    ASSERT_EQ(home->waitForExit(std::chrono::seconds(120)), 0) << home->output();
    EXPECT_EQ(rig.result("a")["end"], "EndMatchDueToReconnectTimeout");
    const json result = lastMatchEnd(rig.backend());
    ASSERT_TRUE(result.is_object());
    const std::string lost = json::parse(std::ifstream(rig.folder() / "b.identity.json"))["uid"];
    const bool awayLost = result["awayData"]["uid"] == lost;
    EXPECT_EQ(result[awayLost ? "awayData" : "homeData"]["disconnected"], true);
    EXPECT_EQ(result[awayLost ? "homeData" : "awayData"]["disconnected"], false);
}

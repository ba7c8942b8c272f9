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

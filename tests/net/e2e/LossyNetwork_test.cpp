// An online match over a poor network: the two users are matched through
// the backend, and each headless client reaches the match server through a
// relay of its own that loses, repeats and reorders a share of the
// datagrams both ways (bounded in count and time). Both clients still end
// with the very stream the server sent, byte for byte.
#include "support/BackendUserCalls.h"
#include "support/OnlineMatchRig.h"
#include "support/UdpLossProxy.h"

#include <gtest/gtest.h>

#include <fstream>

using nlohmann::json;

TEST(LossyNetwork, BothClientsEndWithTheServersStreamThoughTheNetworkLosesRepeatsAndReordersDatagrams) {
    OnlineMatchRig rig;
    const BackendUserCalls calls(rig.backend());
    const BackendUser users[2] = {calls.signIn(), calls.signIn()};
    // The search, as the clients would make it; the second ticket completes the pair.
    const json first = calls.call("StartMatchmaking", users[0], {{"divid", 1}});
    ASSERT_EQ(first["status"], "SEARCHING") << first.dump();
    const json second = calls.call("StartMatchmaking", users[1], {{"divid", 1}});
    ASSERT_EQ(second["status"], "COMPLETED") << second.dump();
    const json polled = calls.call("GetMatchmakingStatus", users[0], {{"ticketid", first["ticketId"]}});
    ASSERT_EQ(polled["status"], "COMPLETED") << polled.dump();
    const json matches[2] = {polled["match"], second["match"]};
    const int serverPort = matches[0]["port"];

    std::vector<std::unique_ptr<UdpLossProxy>> relays;
    std::vector<std::unique_ptr<ProgramProcess>> clients;
    const char* names[2] = {"a", "b"};
    for (int i = 0; i < 2; ++i) {
        relays.push_back(std::make_unique<UdpLossProxy>(UdpLossProxy::Faults{
            .drop = 0.08, .repeat = 0.04, .reorder = 0.04, .maxFaults = 600, .faultSeconds = 60.0,
            .seed = static_cast<std::uint32_t>(17 + i)}));
        relays.back()->forwardTo(static_cast<std::uint16_t>(serverPort));
        const std::string name = names[i];
        std::ofstream(rig.folder() / (name + ".identity.json")) << json{{"uid", users[i].uid}, {"idToken", users[i].token}}.dump();
        std::ofstream(rig.folder() / (name + ".session.json"))
            << json{{"ipAddress", "127.0.0.1"}, {"port", relays.back()->port()},
                    {"playerSessionId", matches[i]["playerSessionId"]}}.dump();
        clients.push_back(rig.client(name));
    }
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(clients[static_cast<std::size_t>(i)]->waitForExit(std::chrono::seconds(480)), 0)
            << clients[static_cast<std::size_t>(i)]->output();

    const auto sent = rig.serverSent();
    ASSERT_GT(sent.size(), 50u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rig.result(names[i])["end"], "MatchEnd") << names[i];
        const auto received = rig.received(names[i]);
        EXPECT_TRUE(received == sent) << names[i] << ": " << received.size() << " messages, not the " << sent.size()
                                      << " sent";
        // The network did harm the match.
        const UdpLossProxy& relay = *relays[static_cast<std::size_t>(i)];
        EXPECT_GT(relay.dropped(), 0) << names[i];
        EXPECT_GT(relay.repeated(), 0) << names[i];
        EXPECT_GT(relay.reordered(), 0) << names[i];
    }
}

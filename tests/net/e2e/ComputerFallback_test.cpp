// A user whom no opponent joins plays the computer, every part a real
// process on loopback: the headless client waits in the matchmaker's queue,
// the backend gives up on an opponent after its configured wait and asks
// the fleet for a server for that user alone, and the client joins it and
// receives the match against the computer (stopped once the stream flows).
#include "net/server/ServerToken.h"
#include "support/FileText.h"
#include "support/OnlineMatchRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using nlohmann::json;

TEST(ComputerFallback, AUserNobodyJoinsPlaysTheComputerAfterTheWait) {
    OnlineMatchRig rig(json{{"computerOpponentAfterSeconds", 3}});
    const auto searchStarted = std::chrono::steady_clock::now();
    auto client = rig.client("alone");
    const auto deadline = searchStarted + std::chrono::seconds(120);
    while (rig.received("alone").size() < 20 && client->running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GE(rig.received("alone").size(), 20u) << client->output();
    client->stop();

    // It searched, then got a server after the wait.
    const json session = json::parse(FileText(rig.folder() / "alone.session.json"), nullptr, false);
    ASSERT_TRUE(session.is_object());
    EXPECT_GT(session.value("port", 0), 0);
    std::size_t polls = 0;
    for (const auto& request : rig.backend().requests())
        if (request.value("target", std::string()) == "/GetMatchmakingStatus") ++polls;
    EXPECT_GT(polls, 2u);  // not paired at once

    // The server played the user against the computer.
    const json pre = rig.backend().lastRequest("/GVXPreMatch");
    ASSERT_TRUE(pre.is_object());
    EXPECT_EQ(json::parse(pre["body"].get<std::string>())["isBot"], true);
    for (const auto& header : pre["headers"])
        if (header[0] == "Authorization") {
            // The record keeps the token's claims, not its signature.
            const json claims = BackendProcess::recordedClaims(header[1].get<std::string>());
            ASSERT_TRUE(claims.is_object()) << header[1];
            EXPECT_EQ(claims["isBot"], true);
            EXPECT_FALSE(claims.contains("awayUID"));
        }
}

// Who the matchmaker pairs, against the real backend and a real fleet of
// match servers on loopback: a user left waiting gets the computer once
// the wait is over, at that user's own poll and at nobody else's, and
// nothing a client sends brings it on sooner; a clan friendly pairs only
// its own two players and never falls back to the computer.
#include "BackendCalls.h"

#include "support/FleetProcess.h"
#include "support/StoredRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using nlohmann::json;

namespace {

FleetProcess::Options idleFleet() {
    FleetProcess::Options options;
    options.warm = 0;
    options.lifespanSeconds = 120;
    return options;
}

// The servers the fleet has started, with the matchmaker data each was given.
json servers(const FleetProcess& fleet) {
    httplib::Client client(fleet.address());
    const auto reply = client.Get("/servers");
    const json body = reply ? json::parse(reply->body, nullptr, false) : json();
    return body.is_object() ? body.value("servers", json::array()) : json::array();
}

std::size_t teamsOf(const json& server) {
    return json::parse(server["session"]["matchmakerData"].get<std::string>())["teams"].size();
}

BackendProcess::Options pairing(const FleetProcess& fleet, int computerAfterSeconds) {
    BackendProcess::Options options;
    options.config = {{"fleetAddress", fleet.address()}, {"computerOpponentAfterSeconds", computerAfterSeconds}};
    return options;
}

json poll(BackendCalls& calls, const SignedInUser& user, const std::string& ticket) {
    return calls.call("GetMatchmakingStatus", user, {{"ticketid", ticket}}).body;
}

std::string start(BackendCalls& calls, const SignedInUser& user, const json& body) {
    const auto reply = calls.call("StartMatchmaking", user, body);
    EXPECT_TRUE(reply.body.value("success", false)) << reply.text;
    return reply.body.value("ticketId", std::string());
}

} // namespace

TEST(BackendMatchmaking, AUserLeftWaitingPlaysTheComputerAtItsOwnPollOnly) {
    FleetProcess fleet(idleFleet());
    BackendProcess backend(pairing(fleet, 2));
    BackendCalls calls(backend);
    const auto waiting = calls.signIn();
    const auto other = calls.signIn();

    // Asking for the computer changes nothing: the matchmaker decides.
    const std::string ticket = start(calls, waiting, {{"divid", 1}, {"forceBotMatch", true}, {"isBot", true}});
    EXPECT_EQ(poll(calls, waiting, ticket)["status"], "SEARCHING");
    std::this_thread::sleep_for(std::chrono::milliseconds(2300));
    // Another user's poll of the ticket is refused and starts nothing.
    EXPECT_FALSE(poll(calls, other, ticket).value("success", true));
    EXPECT_EQ(servers(fleet).size(), 0u) << servers(fleet).dump();

    const json found = poll(calls, waiting, ticket);
    ASSERT_EQ(found["status"], "COMPLETED") << found.dump();
    EXPECT_EQ(found["data"]["TicketList"][0]["Status"], "MatchmakingSucceeded");
    EXPECT_GT(found["match"]["port"].get<int>(), 0);
    EXPECT_FALSE(found["match"]["playerSessionId"].get<std::string>().empty());
    // The server was asked for that one user: a match against the computer.
    const json started = servers(fleet);
    ASSERT_EQ(started.size(), 1u) << started.dump();
    EXPECT_EQ(teamsOf(started[0]), 1u) << started.dump();

    // A ticket that finds an opponent before the wait is over plays that opponent.
    const std::string first = start(calls, waiting, {{"divid", 1}});
    const std::string second = start(calls, other, {{"divid", 1}});
    const json paired = poll(calls, other, second);
    EXPECT_EQ(paired["status"], "COMPLETED");
    EXPECT_EQ(poll(calls, waiting, first)["match"]["gameSessionId"], paired["match"]["gameSessionId"]);
    ASSERT_EQ(servers(fleet).size(), 2u);
    EXPECT_EQ(teamsOf(servers(fleet)[1]), 2u);
}

TEST(BackendMatchmaking, AClanFriendlyPairsOnlyItsTwoPlayersAndNeverTheComputer) {
    FleetProcess fleet(idleFleet());
    BackendProcess backend(pairing(fleet, 1));
    BackendCalls calls(backend);
    const auto challenger = calls.signIn(), opponent = calls.signIn(), clanmate = calls.signIn(),
               stranger = calls.signIn();
    editStoredRecord(backend, challenger.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
    const json clanBody = {{"clanName", "Friendlies"}, {"clanDescription", "d"}, {"badgeID", 1}, {"nameplateID", 1},
                           {"kitID", 1}, {"country", 44}, {"levelReq", 0}, {"type", 0}};
    const std::int64_t clan = calls.call("CreateClan", challenger, clanBody).body["data"]["clan"]["ClanID"];
    for (const auto* joiner : {&opponent, &clanmate}) {
        giveClanJoiningMatches(backend, joiner->uid);
        calls.call("JoinClan", *joiner, {{"clanID", clan}});
    }
    const auto created =
        calls.call("CreateClanFriendlyMatch", challenger, {{"clanID", clan}, {"wager", 0}, {"opponentUid", opponent.uid}});
    ASSERT_TRUE(created.body.value("success", false)) << created.text;
    const std::string friendly = created.body["friendlyMatchID"];
    const json asked = {{"clanId", clan}, {"matchType", 1}, {"wagerTier", 0}, {"creatorUID", friendly}};

    // Before it is accepted the friendly is not played.
    EXPECT_FALSE(calls.call("StartMatchmaking", challenger, asked).body.value("success", true));
    ASSERT_TRUE(calls.call("AcceptClanFriendlyMatch", opponent, {{"friendlyMatchID", friendly}}).body["success"].get<bool>());

    // Nobody else plays it: not a clanmate, not someone of no clan naming it.
    EXPECT_FALSE(calls.call("StartMatchmaking", clanmate, asked).body.value("success", true));
    EXPECT_FALSE(calls.call("StartMatchmaking", stranger, asked).body.value("success", true));

    // The challenger waits past the computer's time; a division ticket
    // meanwhile is not paired with the friendly.
    const std::string home = start(calls, challenger, asked);
    const std::string division = start(calls, clanmate, {{"divid", 1}, {"matchType", 1}});
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    EXPECT_EQ(poll(calls, challenger, home)["status"], "SEARCHING");
    EXPECT_EQ(servers(fleet).size(), 0u);
    calls.call("CancelMatchmaking", clanmate, {{"ticketid", division}});

    // The opponent's ticket for it pairs the two on one server.
    const std::string away = start(calls, opponent, asked);
    const json awayFound = poll(calls, opponent, away), homeFound = poll(calls, challenger, home);
    ASSERT_EQ(awayFound["status"], "COMPLETED") << awayFound.dump();
    ASSERT_EQ(homeFound["status"], "COMPLETED") << homeFound.dump();
    EXPECT_EQ(awayFound["match"]["gameSessionId"], homeFound["match"]["gameSessionId"]);
    EXPECT_NE(awayFound["match"]["playerSessionId"], homeFound["match"]["playerSessionId"]);
    const json started = servers(fleet);
    ASSERT_EQ(started.size(), 1u) << started.dump();
    EXPECT_EQ(teamsOf(started[0]), 2u);
}

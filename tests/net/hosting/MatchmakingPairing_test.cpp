// The backend pairs two users' tickets through the real fleet: both
// tickets complete with the same server and each user's own player
// session; a fleet that cannot be reached fails both with a reason.
#include "support/BackendUserCalls.h"
#include "support/FleetProcess.h"

#include <gtest/gtest.h>

using nlohmann::json;

// Runs the backend against a real fleet, and then against an address where none answers, to follow
// two tickets from search to outcome. The first user's call leaves a waiting ticket; the second
// user's call makes the pair and carries the outcome in its own reply, so the first user learns of
// it only by polling. What the users are told is then compared with what the fleet itself lists.
TEST(MatchmakingPairing, TwoSearchingUsersGetOneServerAndTheirOwnSessions) {
    FleetProcess fleet({.warm = 1, .serverConfig = {}});
    BackendProcess::Options options;
    // The fleet must be up before this, as its address goes into the backend's configuration.
    // MatchTime is set here as the text "0.2" and is expected in the fleet's session as the number
    // 0.2.
    options.config = {{"fleetAddress", fleet.address()}, {"remoteConfig", {{"MatchTime", "0.2"}}}};
    BackendProcess backend(options);
    BackendUserCalls calls(backend);
    const auto a = calls.signIn(), b = calls.signIn(), c = calls.signIn();

    const json first = calls.call("StartMatchmaking", a, {{"divid", 1}});
    ASSERT_EQ(first["status"], "SEARCHING") << first.dump();
    EXPECT_EQ(first["data"]["MatchmakingTicket"]["Status"], "MatchmakingSearching");
    const json second = calls.call("StartMatchmaking", b, {{"divid", 1}});
    // The second call is already complete on return, so the allocation has taken place within it.
    ASSERT_EQ(second["status"], "COMPLETED") << second.dump();

    // The id is passed as "ticketid" here and as "ticketId" in the other test; the ticket is
    // expected to be found under both spellings.
    const json polled = calls.call("GetMatchmakingStatus", a, {{"ticketid", first["ticketId"]}});
    ASSERT_EQ(polled["status"], "COMPLETED") << polled.dump();
    // Both are references into the replies, not copies, so polled and second must stay alive and
    // unchanged while they are used.
    const json& ticketA = polled["data"]["TicketList"][0];
    const json& ticketB = second["data"]["TicketList"][0];
    EXPECT_EQ(ticketA["Status"], "MatchmakingSucceeded");
    EXPECT_EQ(ticketA["GameSessionConnectionInfo"]["IpAddress"], "127.0.0.1");
    EXPECT_EQ(ticketA["GameSessionConnectionInfo"]["Port"], ticketB["GameSessionConnectionInfo"]["Port"]);
    EXPECT_EQ(ticketA["Players"][0]["PlayerId"], a.uid);
    EXPECT_EQ(ticketB["Players"][0]["PlayerId"], b.uid);
    EXPECT_NE(ticketA["Players"][0]["PlayerSessionId"], ticketB["Players"][0]["PlayerSessionId"]);
    // Nobody sees another user's session.
    EXPECT_EQ(polled.dump().find(ticketB["Players"][0]["PlayerSessionId"].get<std::string>()), std::string::npos);

    // The fleet made those sessions for those users on the allocated server.
    const auto allocated = fleet.waitForServers("Allocated", 1);
    ASSERT_EQ(allocated.size(), 1u);
    EXPECT_EQ(allocated[0]["port"], ticketA["GameSessionConnectionInfo"]["Port"]);
    EXPECT_EQ(allocated[0]["session"]["matchTime"], 0.2);
    json expected = json::array({{{"playerSessionId", ticketA["Players"][0]["PlayerSessionId"]}, {"uid", a.uid}},
                                 {{"playerSessionId", ticketB["Players"][0]["PlayerSessionId"]}, {"uid", b.uid}}});
    json sessions = allocated[0]["session"]["playerSessions"];
    // Both lists are sorted by uid before they are compared, because the order of the sessions is
    // not part of what is checked.
    std::sort(sessions.begin(), sessions.end(), [](const json& x, const json& y) { return x["uid"] < y["uid"]; });
    std::sort(expected.begin(), expected.end(), [](const json& x, const json& y) { return x["uid"] < y["uid"]; });
    EXPECT_EQ(sessions, expected);

    // A third user waits alone; a user never pairs with their own earlier ticket.
    EXPECT_EQ(calls.call("StartMatchmaking", c, {{"divid", 1}})["status"], "SEARCHING");
    // The first call left a waiting ticket of this same user. Were it taken as a partner, this
    // call would answer COMPLETED and a server would go to one user twice.
    EXPECT_EQ(calls.call("StartMatchmaking", c, {{"divid", 1}})["status"], "SEARCHING");
}

TEST(MatchmakingPairing, AnUnreachableFleetFailsBothTicketsWithAReason) {
    BackendProcess::Options options;
    // Port 1 on the local machine, where no fleet listens, so the connection fails.
    options.config = {{"fleetAddress", "http://127.0.0.1:1"}};
    BackendProcess backend(options);
    BackendUserCalls calls(backend);
    const auto a = calls.signIn(), b = calls.signIn();
    const json first = calls.call("StartMatchmaking", a);
    const json second = calls.call("StartMatchmaking", b);
    // Neither call gives a divid, yet the two are still paired; the failure comes when the pair
    // needs a server.
    EXPECT_EQ(second["status"], "FAILED") << second.dump();
    EXPECT_EQ(second["reason"], "the match-server fleet cannot be reached");
    // The first user made no further request to match, so the failure must have been stored on the
    // waiting ticket too, or this user would go on searching.
    const json polled = calls.call("GetMatchmakingStatus", a, {{"ticketId", first["ticketId"]}});
    EXPECT_EQ(polled["status"], "FAILED");
    EXPECT_EQ(polled["data"]["TicketList"][0]["Status"], "MatchmakingFailed");
}

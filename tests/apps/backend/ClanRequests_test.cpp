// Clans against the real backend: creation for credits, searches whose
// names hold "&" and "=", ranks and removal checked by role, and friendly
// challenges whose wagers are checked and taken on the backend.
#include "BackendCalls.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

json clanBody(const std::string& name) {
    return {{"clanName", name}, {"clanDescription", "d"}, {"badgeID", 1}, {"nameplateID", 1}, {"kitID", 1},
            {"country", 44}, {"levelReq", 0}, {"type", 0}};
}

std::string encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
        else out += std::string("%") + hex[c >> 4] + hex[c & 15];
    }
    return out;
}

struct ClanSetup {
    BackendProcess backend;
    BackendCalls calls{backend};
    SignedInUser leader = calls.signIn();
    SignedInUser officer = calls.signIn();
    SignedInUser member = calls.signIn();
    std::int64_t clanId = -1;

    ClanSetup() {
        setCredits(leader, 200);
        const auto created = calls.call("CreateClan", leader, clanBody("Cats & Dogs = Friends"));
        clanId = created.body["data"]["clan"]["ClanID"];
        for (const auto* joiner : {&officer, &member}) {
            giveClanJoiningMatches(backend, joiner->uid);
            calls.call("JoinClan", *joiner, {{"clanID", clanId}});
        }
        calls.call("PromoteClanMember", leader, {{"clanID", clanId}, {"memberID", officer.uid}, {"demote", false}});
    }
    void setCredits(const SignedInUser& user, int credits) {
        editStoredRecord(backend, user.uid, [credits](json& r) { r["Userdata"]["Credits"] = credits; });
    }
    json data(const SignedInUser& user) { return calls.call("RetrieveUserData", user).body; }
};

} // namespace

TEST(BackendClans, CreationCostsTwoHundredCredits) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto refused = calls.call("CreateClan", user, clanBody("Poor"));
    EXPECT_FALSE(refused.body["success"].get<bool>());
    EXPECT_EQ(refused.body["balances"]["Credits"], 100);
    EXPECT_FALSE(calls.call("RetrieveUserData", user).body.contains("clan"));
}

TEST(BackendClans, SearchByNameWithAmpersandAndEqualsFindsTheClan) {
    ClanSetup setup;
    ASSERT_GE(setup.clanId, 0);
    const std::string query = "GetClans?clanID=&clanName=" + encode("Cats & Dogs = Friends") +
                              "&clanUID=&limit=&country=&getMembers=true&isAvailable=false";
    const auto found = setup.calls.get(query, setup.member.token);
    ASSERT_EQ(found.status, 200) << found.text;
    ASSERT_EQ(found.body["data"].size(), 1u);
    EXPECT_EQ(found.body["data"][0]["ClanName"], "Cats & Dogs = Friends");
    EXPECT_EQ(found.body["data"][0]["Members"].size(), 3u);
    EXPECT_FALSE(found.body["data"][0].contains("ChatToken"));
    // The name cut at the "&" is another search, which the encoded one is not.
    const auto cut = setup.calls.get("GetClans?clanName=Dogs%20%3D&getMembers=false", setup.member.token);
    EXPECT_EQ(cut.body["data"].size(), 1u);
    EXPECT_FALSE(cut.body["data"][0].contains("Members"));
    EXPECT_EQ(setup.calls.get("GetClans?clanName=Horses", setup.member.token).body["data"].size(), 0u);
    // The clan comes with the members' customer-record load (and, where
    // the backend runs a chat server, the member's chat credential: here
    // none, see ClanChat).
    const json record = setup.data(setup.member);
    EXPECT_EQ(record["clan"]["ClanID"], setup.clanId);
    EXPECT_EQ(record["pubnubToken"], "");
}

TEST(BackendClans, RanksAndRemovalAreCheckedByRole) {
    ClanSetup setup;
    auto& calls = setup.calls;
    const json promoteMember = {{"clanID", setup.clanId}, {"memberID", setup.member.uid}, {"demote", false}};
    // Only the leader promotes and demotes.
    EXPECT_FALSE(calls.call("PromoteClanMember", setup.officer, promoteMember).body["success"].get<bool>());
    EXPECT_FALSE(calls.call("PromoteClanMember", setup.member, promoteMember).body["success"].get<bool>());
    // Members remove nobody; officers remove members but not the leader.
    EXPECT_FALSE(calls.call("RemoveClanMember", setup.member, {{"clanID", setup.clanId}, {"memberID", setup.officer.uid}})
                     .body["success"].get<bool>());
    EXPECT_FALSE(calls.call("RemoveClanMember", setup.officer, {{"clanID", setup.clanId}, {"memberID", setup.leader.uid}})
                     .body["success"].get<bool>());
    json members = calls.get("GetClans?clanID=" + std::to_string(setup.clanId) + "&getMembers=true", setup.leader.token)
                       .body["data"][0]["Members"];
    EXPECT_EQ(members.size(), 3u);

    const auto demoted = calls.call("PromoteClanMember", setup.leader,
                                    {{"clanID", setup.clanId}, {"memberID", setup.officer.uid}, {"demote", true}});
    EXPECT_EQ(demoted.body["data"]["Role"], 3) << demoted.text;
    const auto promoted = calls.call("PromoteClanMember", setup.leader, promoteMember);
    EXPECT_EQ(promoted.body["data"]["Role"], 2) << promoted.text;
    const auto removed = calls.call("RemoveClanMember", setup.member, {{"clanID", setup.clanId}, {"memberID", setup.officer.uid}});
    EXPECT_TRUE(removed.body["success"].get<bool>()) << removed.text;
    EXPECT_FALSE(setup.data(setup.officer).contains("clan"));
    // A clan the caller is not in is refused whatever his role there.
    EXPECT_FALSE(calls.call("RemoveClanMember", setup.officer, {{"clanID", setup.clanId}, {"memberID", setup.member.uid}})
                     .body["success"].get<bool>());
}

TEST(BackendClans, WagersAreTakenOnAcceptanceAndTheChallengersOwnReportPaysNothing) {
    ClanSetup setup;
    auto& calls = setup.calls;
    // Very high wager: 250 cash each; both hold 500.
    const auto created = calls.call("CreateClanFriendlyMatch", setup.leader,
                                    {{"clanID", setup.clanId}, {"wager", 3}, {"opponentUid", setup.member.uid}});
    ASSERT_TRUE(created.body["success"].get<bool>()) << created.text;
    const std::string ticket = created.body["friendlyMatchID"];
    EXPECT_FALSE(calls.call("AcceptClanFriendlyMatch", setup.officer, {{"friendlyMatchID", ticket}}).body["success"].get<bool>());
    EXPECT_FALSE(calls.call("AcceptClanFriendlyMatch", setup.leader, {{"friendlyMatchID", ticket}}).body["success"].get<bool>());
    const auto accepted = calls.call("AcceptClanFriendlyMatch", setup.member, {{"friendlyMatchID", ticket}});
    ASSERT_TRUE(accepted.body["success"].get<bool>()) << accepted.text;
    EXPECT_EQ(accepted.body["balances"]["GVX_Cash"], 250);
    EXPECT_EQ(setup.data(setup.leader)["Userdata"]["GVX_Cash"], 250);
    // Only the challenger reports, and a report pays nothing: only the
    // result of the match server the friendly is played on settles it.
    EXPECT_FALSE(calls.call("UpdateClanFriendlyMatch", setup.member,
                            {{"friendlyMatchID", ticket}, {"homeGoals", 0}, {"awayGoals", 5}, {"matchComplete", true}})
                     .body["success"].get<bool>());
    for (const int homeGoals : {1, 3}) {
        const auto report = calls.call("UpdateClanFriendlyMatch", setup.leader,
                                       {{"friendlyMatchID", ticket}, {"homeGoals", homeGoals}, {"awayGoals", 2}, {"matchComplete", true}});
        EXPECT_FALSE(report.body["success"].get<bool>()) << report.text;
        EXPECT_EQ(setup.data(setup.leader)["Userdata"]["GVX_Cash"], 250);
        EXPECT_EQ(setup.data(setup.member)["Userdata"]["GVX_Cash"], 250);
    }

    // An open challenge goes to the first member who takes it; a wager the
    // challenger cannot cover any more is refused with his balances.
    const auto second = calls.call("CreateClanFriendlyMatch", setup.leader, {{"clanID", setup.clanId}, {"wager", 2}});
    const std::string open = second.body["friendlyMatchID"];
    const auto officerTakes = calls.call("AcceptClanFriendlyMatch", setup.officer, {{"friendlyMatchID", open}});
    ASSERT_TRUE(officerTakes.body["success"].get<bool>()) << officerTakes.text;
    EXPECT_EQ(officerTakes.body["balances"]["GVX_Cash"], 400);
    const auto broke = calls.call("CreateClanFriendlyMatch", setup.leader, {{"clanID", setup.clanId}, {"wager", 3}});
    EXPECT_FALSE(broke.body["success"].get<bool>());
    EXPECT_EQ(broke.body["balances"]["GVX_Cash"], 150);
    EXPECT_EQ(setup.data(setup.leader)["Userdata"]["GVX_Cash"], 150);
}

// A friendly accepted while its opponent was not on the chat channel is
// cancelled by either of its two players' clients, and both wagers go back;
// nobody else cancels it, and an open challenge stays its challenger's.
TEST(BackendClans, AnAcceptedFriendlyEitherPlayerCancelsReturnsBothWagers) {
    ClanSetup setup;
    auto& calls = setup.calls;
    const auto cash = [&](const SignedInUser& u) { return setup.data(u)["Userdata"]["GVX_Cash"].get<std::int64_t>(); };
    const std::int64_t leaderBefore = cash(setup.leader), memberBefore = cash(setup.member);
    for (const SignedInUser* canceller : {&setup.member, &setup.leader}) {
        const auto created = calls.call("CreateClanFriendlyMatch", setup.leader, {{"clanID", setup.clanId}, {"wager", 1}});
        ASSERT_TRUE(created.body["success"].get<bool>()) << created.text;
        const std::string ticket = created.body["friendlyMatchID"];
        EXPECT_FALSE(calls.call("CancelClanFriendlyMatch", setup.member, {{"friendlyMatchID", ticket}})
                         .body["success"].get<bool>())
            << "an open challenge is its challenger's to cancel";
        ASSERT_TRUE(calls.call("AcceptClanFriendlyMatch", setup.member, {{"friendlyMatchID", ticket}})
                        .body["success"].get<bool>());
        EXPECT_EQ(cash(setup.leader), leaderBefore - 50);
        EXPECT_EQ(cash(setup.member), memberBefore - 50);
        EXPECT_FALSE(calls.call("CancelClanFriendlyMatch", setup.officer, {{"friendlyMatchID", ticket}})
                         .body["success"].get<bool>())
            << "only its two players cancel an accepted friendly";
        const auto cancelled = calls.call("CancelClanFriendlyMatch", *canceller, {{"friendlyMatchID", ticket}});
        ASSERT_TRUE(cancelled.body["success"].get<bool>()) << cancelled.text;
        EXPECT_EQ(cancelled.body["balances"]["GVX_Cash"], canceller == &setup.leader ? leaderBefore : memberBefore);
        EXPECT_EQ(cash(setup.leader), leaderBefore);
        EXPECT_EQ(cash(setup.member), memberBefore);
        // Once: a second cancel finds nothing to cancel, and pays nothing.
        EXPECT_FALSE(calls.call("CancelClanFriendlyMatch", *canceller, {{"friendlyMatchID", ticket}})
                         .body["success"].get<bool>());
        EXPECT_FALSE(calls.call("AcceptClanFriendlyMatch", setup.officer, {{"friendlyMatchID", ticket}})
                         .body["success"].get<bool>());
        EXPECT_EQ(cash(setup.leader), leaderBefore);
    }
}

// The join requirements are the backend's, read from the joiner's own
// record: the clan's season-pass level and ten matches of his club. A level
// requirement is one the screens offer, for the create and the edit alike.
TEST(BackendClans, AJoinNeedsTheClansLevelAndTenMatchesAndALevelRequirementIsOneOnOffer) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto leader = calls.signIn(), joiner = calls.signIn();
    editStoredRecord(backend, leader.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
    json body = clanBody("Climbers");
    for (int refused : {3, -1, 1001}) {
        body["levelReq"] = refused;
        EXPECT_FALSE(calls.call("CreateClan", leader, body).body.value("success", false)) << refused;
    }
    body["levelReq"] = 25;
    const auto created = calls.call("CreateClan", leader, body);
    ASSERT_TRUE(created.body.value("success", false)) << created.text;
    const std::int64_t clanId = created.body["data"]["clan"]["ClanID"];
    json edit = clanBody("Climbers");
    edit["clanID"] = clanId;
    edit["levelReq"] = 7;
    EXPECT_FALSE(calls.call("EditClan", leader, edit).body.value("success", false)) << "the edit keeps the same rule";

    struct Case {
        int level, wins, draws;
        bool joins;
    };
    for (const Case c : {Case{30, 5, 4, false}, Case{24, 10, 0, false}, Case{25, 6, 4, true}}) {
        editStoredRecord(backend, joiner.uid, [c](json& r) {
            r["Userdata"]["GVX_BattlePass"]["Level"] = c.level;
            r["Userdata"]["GVX_Club"]["TotalWins"] = c.wins;
            r["Userdata"]["GVX_Club"]["TotalDraws"] = c.draws;
        });
        const auto joined = calls.call("JoinClan", joiner, {{"clanID", clanId}});
        EXPECT_EQ(joined.body.value("success", false), c.joins) << c.level << " " << c.wins << " " << c.draws << joined.text;
    }
}

// The account family against the real backend: club creation, the profile
// save, the privacy requests and the developer resets, each seen again in
// the next customer-record load.
#include "BackendCalls.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// A complete club creation request whose names and IDs are repeated in the checks below. Tests
// that need another captain overwrite selectedPlayer in their own copy.
json createClubBody() {
    return {{"clubName", "Harbour Town"}, {"stadiumName", "The Quay"}, {"badgeID", 3}, {"kitID", 2},
            {"bannerID", 1}, {"gdprAccepted", true}, {"selectedPlayer", 7},
            {"trackingData", {{"Email", ""}, {"AdvertisingID", "0"}, {"CountryCode", "GB"}, {"IsOver18", true}}}};
}

// Loads the customer record again on every call, so a comparison with it shows what the backend
// stored and not merely what an earlier reply claimed.
json userdata(BackendCalls& calls, const SignedInUser& user) {
    return calls.call("RetrieveUserData", user).body["Userdata"];
}

} // namespace

TEST(BackendAccount, ClubCreationGivesASquadWithTheCaptainOnce) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const auto created = calls.call("InitialiseUserGvx", user, createClubBody());
    ASSERT_EQ(created.status, 200) << created.text;
    ASSERT_TRUE(created.body["success"].get<bool>());
    // The squad is an object keyed by player ID written as text, which is why the captain is
    // looked up as "7" and not by number.
    const json& players = created.body["updatedData"]["GVX_Players"];
    // The captain is one of the 18 and is not added on top of them.
    EXPECT_EQ(players.size(), 18u);
    EXPECT_TRUE(players.contains("7"));
    EXPECT_EQ(created.body["updatedData"]["GVX_Club"]["Name"], "Harbour Town");
    EXPECT_EQ(created.body["updatedData"]["GVX_Club"]["Kit"]["HomeID"], 2);
    EXPECT_EQ(created.body["updatedData"]["GVX_Facility"]["Name"], "The Quay");
    EXPECT_EQ(created.body["playerData"].size(), 18u);

    const json data = userdata(calls, user);
    // The squad given in the creation reply must be the one that was saved, card for card.
    EXPECT_EQ(data["GVX_Players"], players);
    EXPECT_EQ(data["GVX_Club"]["BadgeID"], 3);
    EXPECT_EQ(data["UserManagerProfile"]["CustomerDeviceData"]["CountryCode"], "GB");

    // A club can be created once per account. The repeat is answered with success false, and the
    // load after it shows that no new squad was dealt over the old one.
    const auto again = calls.call("InitialiseUserGvx", user, createClubBody());
    EXPECT_FALSE(again.body["success"].get<bool>());
    EXPECT_EQ(userdata(calls, user)["GVX_Players"], players);
}

// The captain choice asks for its two footballers by their fixed IDs and
// the club creation sends the one chosen: both are the backend's, named by
// the shipped name data, and the chosen one joins the new squad.
TEST(BackendAccount, TheCaptainChoicesFootballersAreServedAndTheChosenOneJoinsTheSquad) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    // The inner braces hold two numbers and no text key, so the JSON library builds an array from
    // them.
    const auto offered = calls.call("RetrievePlayerData", user, {{"playerIds", {43493, 36211}}});
    ASSERT_EQ(offered.status, 200) << offered.text;
    const json& records = offered.body["playerResults"];
    ASSERT_EQ(records.size(), 2u) << offered.text;
    // The records come back in the order in which the IDs were asked for.
    EXPECT_EQ(records[0]["PlayerID"], 43493);
    EXPECT_EQ(records[0]["PlayerDataID"], 43493);
    EXPECT_EQ(records[1]["PlayerDataID"], 36211);
    json body = createClubBody();
    body["selectedPlayer"] = 36211;
    const auto created = calls.call("InitialiseUserGvx", user, body);
    ASSERT_EQ(created.status, 200) << created.text;
    const json& players = created.body["updatedData"]["GVX_Players"];
    EXPECT_EQ(players.size(), 18u);
    ASSERT_TRUE(players.contains("36211"));
    EXPECT_EQ(players["36211"]["PlayerDataID"], 36211);
    // The footballer who was offered but not chosen must stay out of the squad.
    EXPECT_FALSE(players.contains("43493"));
}

TEST(BackendAccount, ProfileSaveKeepsTacticsAndLooksButNotTheStadiumLevel) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    const json players = calls.call("InitialiseUserGvx", user, createClubBody()).body["updatedData"]["GVX_Players"];
    // The line-up is built from the IDs the account owns, because the save is checked against the
    // squad. The 18 IDs are cut down to 16 places.
    std::vector<int> lineUp;
    for (const auto& [id, card] : players.items()) lineUp.push_back(std::stoi(id));
    lineUp.resize(16);
    // A place may be -1, which no player has as an ID. It passes the ownership check and is stored
    // as sent.
    lineUp[10] = -1;
    // The club part leaves out the badge and the facility part asks for level 8. These two cover
    // members that must survive a partial save and one that a client cannot set.
    const json profile = {{"GVX_Club", {{"Name", "Harbour Town"}, {"Nationality", "SCO"}}},
                          {"GVX_Tactics", {{"lineUp", lineUp}, {"formation", 2}}},
                          {"GVX_Facility", {{"Name", "New Quay"}, {"Level", 8}, {"Colour", "red"}}}};
    // The profile travels as JSON text inside the JSON body, so the backend parses it a second
    // time. The indented form is accepted as well as the compact one used further down.
    const auto saved = calls.call("SaveUserGVX", user, {{"userprofile", profile.dump(2)}});
    ASSERT_EQ(saved.status, 200) << saved.text;
    const json data = userdata(calls, user);
    EXPECT_EQ(data["GVX_Tactics"]["lineUp"], json(lineUp));
    EXPECT_EQ(data["GVX_Club"]["Nationality"], "SCO");
    EXPECT_EQ(data["GVX_Club"]["BadgeID"], 3); // members the save leaves out keep their values
    EXPECT_EQ(data["GVX_Facility"]["Name"], "New Quay");
    EXPECT_EQ(data["GVX_Facility"]["Colour"], "red");
    // The level sent was 8, yet it stays at 1 while the name and colour beside it are taken over.
    EXPECT_EQ(data["GVX_Facility"]["Level"], 1);

    // A line-up naming a player the user does not own is refused whole.
    lineUp[0] = unownedFromTheTop(players, 1).at(0);
    // The club name in this request would be valid on its own. It is there to show that the
    // refusal of the line-up also keeps the other parts from being saved.
    const json bad = {{"GVX_Tactics", {{"lineUp", lineUp}}}, {"GVX_Club", {{"Name", "Changed"}}}};
    const auto refused = calls.call("SaveUserGVX", user, {{"userprofile", bad.dump()}});
    EXPECT_FALSE(refused.body["success"].get<bool>());
    EXPECT_EQ(userdata(calls, user)["GVX_Club"]["Name"], "Harbour Town");
    // Text that does not parse is a bad request with status 400, unlike a readable profile that
    // breaks a rule, which is answered with success false.
    EXPECT_EQ(calls.call("SaveUserGVX", user, {{"userprofile", "{not json"}}).status, 400);
}

// Sets the flags first, reads them back in one load, then undoes two of them and reads again.
TEST(BackendAccount, PrivacyRequestsSetTheAccountFlags) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto user = calls.signIn();
    EXPECT_EQ(calls.call("GDPRRequestData", user, {{"emailAddress", "a@b.org"}}).body["data"]["GDPRDataRequested"], true);
    EXPECT_EQ(calls.call("GDPRRequestAccountDeletion", user, {{"emailAddress", "a@b.org"}, {"cancelRequest", false}}).status, 200);
    // An address that is not well formed is answered with an error inside the data. The deletion
    // asked for just before stays in force, as the load below shows.
    EXPECT_TRUE(calls.call("GDPRRequestAccountDeletion", user, {{"emailAddress", "x."}, {"cancelRequest", false}})
                    .body["data"]
                    .contains("error"));
    EXPECT_EQ(calls.call("GDPRRevokeTrackingConsent", user, {{"reinstate", false}}).status, 200);
    json record = calls.call("RetrieveUserData", user).body;
    EXPECT_TRUE(record["GDPRDataRequested"].get<bool>());
    EXPECT_TRUE(record["AccountDeletionRequested"].get<bool>());
    // Withdrawn consent is recorded as the time it happened, so any value above 0 means rejected.
    EXPECT_GT(record["GDPRejectedDate"].get<std::int64_t>(), 0);

    // Cancelling works with an empty address, unlike making the request.
    calls.call("GDPRRequestAccountDeletion", user, {{"emailAddress", ""}, {"cancelRequest", true}});
    calls.call("GDPRRevokeTrackingConsent", user, {{"reinstate", true}});
    record = calls.call("RetrieveUserData", user).body;
    EXPECT_FALSE(record["AccountDeletionRequested"].get<bool>());
    // Reinstating consent puts the date back to 0 and does not remove the member.
    EXPECT_EQ(record["GDPRejectedDate"], 0);
}

// The same endpoints are called by an ordinary account and by a test account. The flag given to
// signIn decides which kind is made.
TEST(BackendAccount, DeveloperResetsAnswerOnlyForTestAccounts) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto player = calls.signIn(false);
    const auto tester = calls.signIn(true);
    for (const char* endpoint : {"TempDeleteResetUserAccount", "SeasonResetOrvexTempTest"}) {
        const auto refused = calls.call(endpoint, player);
        EXPECT_EQ(refused.status, 403) << endpoint << ": " << refused.text;
    }
    // The refused calls must not have touched the ordinary account, which still loads.
    EXPECT_EQ(calls.call("RetrieveUserData", player).status, 200);

    const auto reset = calls.call("SeasonResetOrvexTempTest", tester);
    ASSERT_EQ(reset.status, 200) << reset.text;
    EXPECT_EQ(reset.body["Userdata"]["SeasonNumber"], 1);
    EXPECT_TRUE(reset.body.contains("seasonResetData"));
    // Seen again in a new load, so the season number was stored and not only sent in the reply.
    EXPECT_EQ(calls.call("RetrieveUserData", tester).body["Userdata"]["SeasonNumber"], 1);

    EXPECT_EQ(calls.call("TempDeleteResetUserAccount", tester).status, 200);
    // Once the account is deleted its old sign-in is worth nothing, so the load is answered with
    // 401 and not with an empty record.
    EXPECT_EQ(calls.call("RetrieveUserData", tester).status, 401);
}

TEST(BackendAccount, TestAccountsAreRefusedWhereTheConfigurationDoesNotAllowThem) {
    BackendProcess::Options options;
    // The options are read when the process is constructed, so they have to be set before that.
    options.allowTestAccounts = false;
    BackendProcess backend(options);
    BackendCalls calls(backend);
    // The sign-in is posted directly because this test needs the refusal itself and not a
    // signed-in user.
    const auto reply = calls.post("SignInAnonymously", {{"deviceId", "d"}, {"testAccount", true}});
    EXPECT_FALSE(reply.body["success"].get<bool>());
    // Without a token the caller has nothing to use for later requests.
    EXPECT_FALSE(reply.body.contains("idToken"));
}

TEST(BackendAccount, RemoteConfigurationServesMatchTimeAndStaticDataVersions) {
    BackendProcess::Options options;
    // Only SaleOn is configured here. MatchTime is left out on purpose of the comparison below,
    // where it must still be served.
    options.config = {{"remoteConfig", {{"SaleOn", "true"}}}, {"staticDataVersions", {{"players", 7}}}};
    BackendProcess backend(options);
    BackendCalls calls(backend);
    const auto reply = calls.call("GetRemoteConfig", calls.signIn());
    ASSERT_EQ(reply.status, 200) << reply.text;
    // Configured values are added to the built-in ones and do not replace the set. The values are
    // text, even for numbers and flags, while the static data versions are numbers.
    EXPECT_EQ(reply.body["values"]["MatchTime"], "3.0");
    EXPECT_EQ(reply.body["values"]["SaleOn"], "true");
    EXPECT_EQ(reply.body["staticDataVersions"]["players"], 7);
}

TEST(BackendAccount, EndOfSeasonPicksAndPackFollowTheSeasonReset) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto tester = calls.signIn(true);
    // Before the season reset there is no reward pack, so opening one is refused.
    EXPECT_FALSE(calls.call("OpenEOSRewardPack", tester).body["success"].get<bool>());
    const auto reset = calls.call("SeasonResetOrvexTempTest", tester);
    // The reset creates the end-of-season data, including the three players that may be chosen
    // from. They are read from the reply because the later calls must name one of them.
    const json candidates = reset.body["Userdata"]["EndOfSeasonData"]["playerPicks"][0]["Candidates"];
    ASSERT_EQ(candidates.size(), 3u) << reset.text;
    // A player who is not among the candidates is refused, and the attempt does not use up the
    // pick, as the next call succeeds.
    EXPECT_FALSE(calls.call("AddPlayerPick", tester, {{"playerID", 0}}).body["success"].get<bool>());
    const auto picked = calls.call("AddPlayerPick", tester, {{"playerID", candidates[1]}});
    ASSERT_TRUE(picked.body["success"].get<bool>()) << picked.text;
    EXPECT_EQ(picked.body["data"]["End_of_Season"]["playerPicks"][0]["PickedPlayerID"], candidates[1]);
    // One choice is allowed per pick, so another candidate is refused once the first has been
    // taken.
    EXPECT_FALSE(calls.call("AddPlayerPick", tester, {{"playerID", candidates[2]}}).body["success"].get<bool>());

    // Raising the pack costs credits, a twentieth of the club value missing
    // to the next pack's threshold, and lifts the club value to it: from 0
    // to 1000 for 50 of the 100 credits, to 2000 for the other 50; the
    // next, to 4000, costs 100 and is refused with nothing changed.
    const auto raise = calls.call("PurchaseNextEOSPack", tester);
    ASSERT_TRUE(raise.body["success"].get<bool>()) << raise.text;
    EXPECT_EQ(raise.body["data"]["updatedCredits"], 50);
    EXPECT_EQ(raise.body["data"]["updatedClubValue"], 1000);
    // The pack number is sent as text.
    EXPECT_EQ(raise.body["data"]["updatedEndOfSeason"]["packAchieved"], "2");
    const auto second = calls.call("PurchaseNextEOSPack", tester);
    ASSERT_TRUE(second.body["success"].get<bool>()) << second.text;
    EXPECT_EQ(second.body["data"]["updatedCredits"], 0);
    EXPECT_EQ(second.body["data"]["updatedClubValue"], 2000);
    // The whole record is kept for comparison, so a change to credits, club value or pack would be
    // noticed after the refused raise.
    const json before = userdata(calls, tester);
    const auto third = calls.call("PurchaseNextEOSPack", tester);
    EXPECT_FALSE(third.body["success"].get<bool>()) << third.text;
    EXPECT_EQ(userdata(calls, tester), before);
    // Opening it gives its players (the third pack: four) once.
    const auto opened = calls.call("OpenEOSRewardPack", tester);
    ASSERT_TRUE(opened.body["success"].get<bool>()) << opened.text;
    EXPECT_EQ(opened.body["data"]["updatedPlayers"].size(), 4u);
    // Opening uses the pack up, so a second attempt is refused and cannot give the players again.
    EXPECT_FALSE(calls.call("OpenEOSRewardPack", tester).body["success"].get<bool>());
    EXPECT_FALSE(calls.call("PurchaseNextEOSPack", tester).body["success"].get<bool>()) << "no pack left to raise";
    // This account never created a club and so had no squad. Its five players are the one picked
    // and the four from the pack.
    EXPECT_EQ(userdata(calls, tester)["GVX_Players"].size(), 5u);
}

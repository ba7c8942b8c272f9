// Claims and purchases applied before the backend was killed stay applied
// after its restart: the same request is refused and nothing is paid or
// charged twice, since what was applied is stored with the change it made.
#include "BackendCalls.h"
#include "support/StoredRecord.h"

#include <gtest/gtest.h>

#include <csignal>

using nlohmann::json;

namespace {

// One test claims an objective and buys a player, kills the backend's process, starts it again and
// sends the same two requests through a new BackendCalls. userdata() reads the user's record on
// both sides of the kill, and the copy taken before it is the measure for everything checked after
// it.
json userdata(BackendCalls& calls, const SignedInUser& user) {
    return calls.call("RetrieveUserData", user).body["Userdata"];
}

}  // namespace

TEST(BackendRestart, AClaimAndAPurchaseMadeBeforeTheKillAreNotMadeAgainAfterTheRestart) {
    BackendProcess backend;
    BackendCalls first(backend);
    const auto user = first.signIn();
    const json club = {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1}, {"bannerID", 1},
                       {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", json::object()}};
    const json owned = first.call("InitialiseUserGvx", user, club).body["updatedData"]["GVX_Players"];
    // The objective is written straight into the stored record, complete and unclaimed, so the
    // claim can succeed without playing for it.
    editStoredRecord(backend, user.uid, [](json& r) {
        r["Userdata"]["ObjcetivesDaily"] = json::array(
            {{{"ID", 4}, {"complete", true}, {"claimed", false}, {"Reward", {{"itemID", 1}, {"premiumCurrencyAmount", 25}}}}});
    });
    const json claim = {{"objectiveId", 4}, {"objectiveCategory", 0}};
    ASSERT_TRUE(first.call("ClaimCompletedObjective", user, claim).body["success"].get<bool>());
    std::string offered;
    const json offers = first.call("SeasonalDraftFetchPlayerData", user).body["draftPlayerData"];
    // Takes the first offer the new squad lacks, so finding this ID in GVX_Players at the end
    // proves the purchase.
    for (const auto& [id, record] : offers.items())
        if (!owned.contains(id) && offered.empty()) offered = id;
    ASSERT_FALSE(offered.empty()) << offers.dump();
    const json purchase = {{"purchasedPlayers", {{offered, 2}}}};
    const auto bought = first.call("SeasonalDraftPurchasePlayers", user, purchase);
    ASSERT_TRUE(bought.body["success"].get<bool>()) << bought.text;
    ASSERT_EQ(bought.body["updatedData"]["Draft_Points"], 900);
    const json after = userdata(first, user);

    ::kill(backend.pid(), SIGKILL);
    // SIGKILL cannot be caught, so the backend had no chance to save on exit: what survives was
    // already stored.
    backend.restart();
    BackendCalls again(backend);
    EXPECT_FALSE(again.call("ClaimCompletedObjective", user, claim).body["success"].get<bool>());
    EXPECT_FALSE(again.call("SeasonalDraftPurchasePlayers", user, purchase).body["success"].get<bool>());
    // Comparing the whole record also shows that the two refused requests changed nothing.
    EXPECT_EQ(userdata(again, user), after);
    // A new user's 100 credits plus the objective's 25, paid once.
    EXPECT_EQ(after["Credits"], 125);
    EXPECT_EQ(after["Club_Value"], 900);  // the draft points
    EXPECT_TRUE(after["GVX_Players"].contains(offered));
}

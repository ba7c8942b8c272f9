// The spotlight refreshes against the real backend: a period's refreshes are
// counted on the stored record and priced by their place in the period (the
// first the video's, then 50 to 250 coins), the sixth is the last, and the
// period's new offers start the count again, for nothing.
#include "BackendCalls.h"

#include <gtest/gtest.h>

#include <string>

using nlohmann::json;

namespace {

struct SpotlightClub {
    BackendProcess backend;
    BackendCalls calls{backend};
    SignedInUser user = calls.signIn();

    SpotlightClub() { calls.createClub(user); }
    json data() { return calls.call("RetrieveUserData", user).body["Userdata"]; }
    BackendReply refresh(const std::string& type) {
        return calls.call("GetSpotlightPlayers", user, type.empty() ? json::object() : json{{"type", type}});
    }
    void edit(const std::function<void(json&)>& change) {
        editStoredRecord(backend, user.uid, [&](json& r) { change(r["Userdata"]); });
    }
};

std::int64_t coins(const json& data) { return data["Credits"].get<std::int64_t>(); }

} // namespace

TEST(BackendSpotlight, EachRefreshForCoinsCostsItsPlaceInThePeriodAndTheSixthIsTheLast) {
    SpotlightClub club;
    const auto first = club.refresh("");
    ASSERT_TRUE(first.body["success"].get<bool>()) << first.text;
    EXPECT_EQ(first.body["data"]["SpotlightRefreshCount"], 0);
    EXPECT_EQ(first.body["data"]["SpotlightRefreshCost"], 0);
    // The video's refresh has been used; the coins cover every refresh left.
    club.edit([](json& d) {
        d["SpotlightRefreshCount"] = 1;
        d["Credits"] = 1000;
    });
    const struct {
        int countBefore;
        std::int64_t charged;
        std::int64_t nextCost;  // what the reply asks for the refresh after it
    } steps[] = {{1, 50, 100}, {2, 100, 150}, {3, 150, 200}, {4, 200, 250}, {5, 250, 0}};
    std::int64_t balance = 1000;
    json offers = club.data()["SpotlightPlayers"];
    for (const auto& s : steps) {
        SCOPED_TRACE(s.countBefore);
        const auto reply = club.refresh("credits");
        ASSERT_TRUE(reply.body["success"].get<bool>()) << reply.text;
        const json& d = reply.body["data"];
        EXPECT_FALSE(d.contains("error")) << reply.text;
        balance -= s.charged;
        EXPECT_EQ(d["Credits"], balance);
        EXPECT_EQ(d["SpotlightRefreshCount"], s.countBefore + 1);
        EXPECT_EQ(d["SpotlightRefreshCost"], s.nextCost);
        const json stored = club.data();
        EXPECT_EQ(coins(stored), balance);
        EXPECT_EQ(stored["SpotlightRefreshCount"], s.countBefore + 1);
        EXPECT_EQ(stored["SpotlightPlayers"], d["SpotlightPlayer"]);
        offers = stored["SpotlightPlayers"];
    }
    // Past the sixth: refused with the reason, nothing charged or changed.
    const json before = club.data();
    const auto refused = club.refresh("credits");
    ASSERT_TRUE(refused.body["data"].contains("error")) << refused.text;
    EXPECT_EQ(refused.body["data"]["SpotlightRefreshCount"], 6);
    EXPECT_EQ(club.data(), before);
    // A request of no kind within the period changes nothing either.
    club.refresh("");
    EXPECT_EQ(club.data(), before);
}

TEST(BackendSpotlight, TheFirstRefreshIsNotForCoinsAndAShortBalanceIsRefused) {
    SpotlightClub club;
    club.refresh("");
    const json fresh = club.data();
    const auto video = club.refresh("credits");
    ASSERT_TRUE(video.body["data"].contains("error")) << video.text;
    EXPECT_EQ(club.data(), fresh) << "the period's first refresh is the video's, not bought";

    club.edit([](json& d) {
        d["SpotlightRefreshCount"] = 3;
        d["Credits"] = 149;
    });
    const json before = club.data();
    const auto shortOf = club.refresh("credits");
    EXPECT_FALSE(shortOf.body["success"].get<bool>()) << shortOf.text;
    EXPECT_EQ(club.data(), before);
}

TEST(BackendSpotlight, TheNextPeriodBringsNewOffersForNothingAndStartsTheCountAgain) {
    SpotlightClub club;
    club.refresh("");
    // Every refresh of the period used; the period's time then runs out.
    club.edit([](json& d) {
        d["SpotlightRefreshCount"] = 6;
        d["PlayerSpotlightRefreshTimer"] = 1;
    });
    const std::int64_t balance = coins(club.data());
    for (const char* type : {"credits", ""}) {
        SCOPED_TRACE(type);
        club.edit([](json& d) {
            d["SpotlightRefreshCount"] = 6;
            d["PlayerSpotlightRefreshTimer"] = 1;
        });
        const auto reply = club.refresh(type);
        ASSERT_TRUE(reply.body["success"].get<bool>()) << reply.text;
        const json& d = reply.body["data"];
        EXPECT_FALSE(d.contains("error")) << reply.text;
        EXPECT_EQ(d["SpotlightRefreshCount"], 0);
        EXPECT_EQ(d["Credits"], balance) << "the new period's offers cost nothing";
        EXPECT_GT(d["SpotlightRefreshTimer"].get<std::int64_t>(), 1);
        EXPECT_FALSE(d["SpotlightPlayer"].empty());
        EXPECT_EQ(club.data()["SpotlightRefreshCount"], 0);
    }
}

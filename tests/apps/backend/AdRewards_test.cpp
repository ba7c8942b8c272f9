// The rewarded videos of the advert stand-in against the real backend: a
// view opens only for a kind with something to give now, its reward is the
// backend's for the kind (whatever the client sends besides), only once the
// advert has run its length on the backend's clock, and only once.
#include "BackendCalls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using nlohmann::json;

namespace {

struct AdClub {
    BackendProcess backend{BackendProcess::Options{true, false, {{"testClock", true}}}};
    BackendCalls calls{backend};
    SignedInUser user = calls.signIn();

    AdClub() { calls.createClub(user); }
    json data() { return calls.call("RetrieveUserData", user).body["Userdata"]; }
    BackendReply call(const std::string& endpoint, json body = json::object()) { return calls.call(endpoint, user, body); }
    void advance(std::int64_t ms) {
        const auto moved = call("AdvanceTestClock", {{"milliseconds", ms}});
        ASSERT_TRUE(moved.body.value("success", false)) << moved.text;
    }
    void edit(const std::function<void(json&)>& change) {
        editStoredRecord(backend, user.uid, [&](json& r) { change(r["Userdata"]); });
    }
    std::string view(int kind) {
        const auto opened = call("StartAdView", {{"kind", kind}});
        EXPECT_TRUE(opened.body.value("success", false)) << opened.text;
        EXPECT_GE(opened.body.value("advertMs", 0), 1000);
        return opened.body.value("viewId", std::string());
    }
};

bool succeeded(const BackendReply& reply) { return reply.body.value("success", false); }

} // namespace

TEST(BackendAdRewards, TheSpotlightVideoRefreshesTheOffersOnceAfterTheAdvertHasRun) {
    AdClub club;
    club.call("GetSpotlightPlayers");
    const json before = club.data();
    ASSERT_EQ(before["SpotlightRefreshCount"], 0);
    const std::string id = club.view(7);
    // Before the advert has run its length: nothing.
    EXPECT_FALSE(succeeded(club.call("GrantAdReward", {{"viewId", id}})));
    EXPECT_EQ(club.data()["SpotlightRefreshCount"], 0);
    club.advance(3500);
    EXPECT_FALSE(succeeded(club.call("GrantAdReward", {{"viewId", "guess"}})));
    // A client's own amount or kind is not read.
    const auto granted = club.call("GrantAdReward", {{"viewId", id}, {"amount", 100000}, {"kind", 0}});
    ASSERT_TRUE(succeeded(granted)) << granted.text;
    EXPECT_EQ(granted.body["kind"], 7);
    const json after = club.data();
    EXPECT_EQ(after["SpotlightRefreshCount"], 1);
    EXPECT_EQ(after["SpotlightRefreshCost"], 50);
    EXPECT_EQ(after["Credits"], before["Credits"]);
    EXPECT_EQ(after["PlayerSpotlightRefreshTimer"], before["PlayerSpotlightRefreshTimer"]) << "the period goes on";
    EXPECT_FALSE(succeeded(club.call("GrantAdReward", {{"viewId", id}}))) << "granted once";
    // The period's video refresh is used: no second view.
    EXPECT_FALSE(succeeded(club.call("StartAdView", {{"kind", 7}})));
}

TEST(BackendAdRewards, AMatchPackVideoTakesTenMinutesOffItsOwnSlotsRunningTimer) {
    AdClub club;
    // A won match brings a match pack into slot 1; it is not unlocking yet,
    // so there is no timer to shorten, nor is there in an empty slot.
    const std::string match = club.call("StartOfflineMatch").body["matchId"];
    ASSERT_TRUE(succeeded(club.call("SubmitOfflineMatchResult", {{"matchId", match}, {"homeGoals", 1}, {"awayGoals", 0}})));
    EXPECT_FALSE(succeeded(club.call("StartAdView", {{"kind", 0}})));
    ASSERT_TRUE(succeeded(club.call("StartTimedPackSlot", {{"slotID", 0}})));
    const std::int64_t before = club.data()["TimedPacks"]["0"]["PackOpenTime"];
    ASSERT_GT(before, 0);
    EXPECT_FALSE(succeeded(club.call("StartAdView", {{"kind", 1}}))) << "slot 2 is empty";
    const std::string id = club.view(0);
    club.advance(3500);
    const auto granted = club.call("GrantAdReward", {{"viewId", id}});
    ASSERT_TRUE(succeeded(granted)) << granted.text;
    EXPECT_EQ(club.data()["TimedPacks"]["0"]["PackOpenTime"], before - 600000);
    EXPECT_EQ(granted.body["TimedPacks"]["0"]["PackOpenTime"], before - 600000);
}

TEST(BackendAdRewards, KindsWithNothingToGiveOpenNoView) {
    AdClub club;
    for (const int kind : {4, 5, 6, 8, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(succeeded(club.call("StartAdView", {{"kind", kind}})));
    }
}

// The stadium's (6) and the training facility's (5) video: ten minutes off
// the running upgrade, granted once per upgrade, whether by the advert or
// by the facilities' own request.
TEST(BackendAdRewards, AFacilityVideoTakesTenMinutesOffTheRunningUpgradeOncePerUpgrade) {
    struct Case {
        int kind;
        const char* answered;
    };
    for (const Case& c : {Case{6, "facilityUpgradeEndTime"}, Case{5, "updatedTrainingFacilityUpgradeTime"}}) {
        SCOPED_TRACE(c.kind);
        AdClub club;
        EXPECT_FALSE(succeeded(club.call("StartAdView", {{"kind", c.kind}}))) << "no upgrade is running";
        const std::int64_t ends = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::system_clock::now().time_since_epoch()).count() + 20 * 60 * 1000;
        club.edit([&](json& d) {
            if (c.kind == 6) d["GVX_Facility"]["BuildTime"] = ends;
            else d["GVX_TrainingFacilityUpgradeTime"] = ends;
        });
        const std::string id = club.view(c.kind);
        club.advance(3500);
        const auto granted = club.call("GrantAdReward", {{"viewId", id}});
        ASSERT_TRUE(succeeded(granted)) << granted.text;
        EXPECT_EQ(granted.body[c.answered], ends - 600000);
        const json after = club.data();
        EXPECT_EQ(c.kind == 6 ? after["GVX_Facility"]["BuildTime"] : after["GVX_TrainingFacilityUpgradeTime"], ends - 600000);
        EXPECT_FALSE(succeeded(club.call("StartAdView", {{"kind", c.kind}}))) << "once per upgrade";
        EXPECT_FALSE(succeeded(club.call("ClaimRewardedVideoTime", {{"rewardType", c.kind}}))) << "nor by the facilities' request";
    }
}

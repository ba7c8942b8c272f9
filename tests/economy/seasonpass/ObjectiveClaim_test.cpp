// The objectives tab's rows and a claim through the real backend: a row is
// claimed once the backend says so, and a refused claim leaves it unclaimed
// with the backend's reason.
#include "app/backend/BackendClientFixture.h"
#include "support/StoredRecord.h"

#include "app/account/GVXAccount.h"
#include "economy/seasonpass/ObjectiveRows.h"

using json = nlohmann::json;

// The cases pin three independent rules. The bar needs an objective that is not complete and a
// numeric target above zero, the button needs complete without claimed, and the icon follows
// claimed alone. That is why the last case, claimed but not complete, shows bar and icon together.
TEST(ObjectiveRows, TheRowShowsProgressClaimAndClaimedAsTheObjectiveStands) {
    struct Case {
        const char* why;
        json target;
        bool complete, claimed;
        bool bar, button, icon;
    };
    const Case cases[] = {
        {"in progress", 4, false, false, true, false, false},
        {"no target", 0, false, false, false, false, false},
        {"no number", "x", false, false, false, false, false},
        {"complete, unclaimed", 4, true, false, false, true, false},
        {"complete, claimed", 4, true, true, false, false, true},
        {"claimed, not complete", 4, false, true, true, false, true},
    };
    for (const auto& c : cases) {
        GVX::Objective objective;
        // The case's target goes in as the first of the three values, so 0 and the text "x" both
        // reach the row as targets that cannot be divided by.
        objective.Value = {c.target, nullptr, nullptr};
        objective.ProgressValue = 1;
        objective.complete = c.complete;
        objective.claimed = c.claimed;
        const auto row = GVX::DrawObjectiveRow(objective);
        EXPECT_EQ(row.progressShown, c.bar) << c.why;
        EXPECT_EQ(row.claimButton, c.button) << c.why;
        EXPECT_EQ(row.claimedIcon, c.icon) << c.why;
        // Every case with a bar has target 4, so progress 1 gives "1/4" and a fill of 1 / 4 =
        // 0.25. A new bar case with another target would need its own expected text and fill.
        if (c.bar) {
            EXPECT_EQ(row.progressText, "1/4") << c.why;
            EXPECT_FLOAT_EQ(row.fill, 0.25f) << c.why;
        }
    }
}

TEST_F(BackendClientTest, AnObjectiveIsClaimedOnceAndARefusedClaimStaysUnclaimedWithItsReason) {
    editStoredRecord(*backend, uid, [](json& r) {
        r["Userdata"]["ObjcetivesDaily"] = json::array({{{"ID", 4}, {"Category", 0}, {"complete", true}, {"claimed", false},
                                                         {"Value", {1, nullptr, nullptr}},
                                                         {"Reward", {{"itemID", 1}, {"premiumCurrencyAmount", 25}}}}});
    });
    // The load follows the edit, so the client and the backend start from the same unclaimed
    // objective.
    loadCustomerRecord();
    GVX::GVXAccount account;
    // Taken before the claim, so the checks below measure the reward of 25 whatever the starting
    // balance is.
    const auto credits = account.PremiumCurrency();
    GVX::ObjectiveClaim claim(bus, [this](const auto& request) { calls.RequestServerCall(request); });
    std::optional<GVX::ObjectiveRowState> row;
    // A copy held by value: it still says unclaimed after the claim succeeds, which lets it serve
    // as the stale row later.
    const GVX::Objective objective = account.DailyObjectives().at(0);
    claim.Claim(objective, [&](const GVX::ObjectiveRowState& r) { row = r; });
    ASSERT_TRUE(pump([&] { return row.has_value(); }));
    EXPECT_TRUE(row->claimedIcon);
    EXPECT_FALSE(row->claimButton);
    EXPECT_EQ(account.PremiumCurrency(), credits + 25);

    // The same claim again, as a stale row would send it: refused, not claimed by this claim.
    row.reset();
    GVX::Objective stale = objective;
    claim.Claim(stale, [&](const GVX::ObjectiveRowState& r) { row = r; });
    // The reset before this claim matters: with the first answer still in the row, this wait would
    // end at once and the reason would be read from the wrong reply.
    ASSERT_TRUE(pump([&] { return row.has_value(); }));
    EXPECT_EQ(row->reason, "this objective's reward has been claimed already");
    // The total stays at one reward; a second payment would make it 50 above the start.
    EXPECT_EQ(account.PremiumCurrency(), credits + 25);
    EXPECT_FALSE(claim.Running());
}

TEST_F(BackendClientTest, AClaimOfAnUnfinishedObjectiveShowsItUnclaimedWithTheReason) {
    editStoredRecord(*backend, uid, [](json& r) {
        r["Userdata"]["ObjcetivesDaily"] = json::array({{{"ID", 5}, {"Category", 0}, {"complete", true}, {"claimed", false},
                                                         {"Value", {3, nullptr, nullptr}},
                                                         {"Reward", {{"itemID", 1}, {"premiumCurrencyAmount", 25}}}}});
    });
    // Loaded before the next edit, so the client keeps the objective as complete. Loading after it
    // would make both sides agree and lose the disagreement this test needs.
    loadCustomerRecord();
    // The backend's record says otherwise: the objective is not complete there.
    editStoredRecord(*backend, uid, [](json& r) { r["Userdata"]["ObjcetivesDaily"][0]["complete"] = false; });
    GVX::GVXAccount account;
    GVX::ObjectiveClaim claim(bus, [this](const auto& request) { calls.RequestServerCall(request); });
    std::optional<GVX::ObjectiveRowState> row;
    claim.Claim(account.DailyObjectives().at(0), [&](const GVX::ObjectiveRowState& r) { row = r; });
    // A refusal also calls back with a row, so this wait ends without a successful claim.
    ASSERT_TRUE(pump([&] { return row.has_value(); }));
    EXPECT_FALSE(row->claimedIcon);
    EXPECT_EQ(row->reason, "this objective is not completed yet");
}

// The reward records: a day's login reward read from the customer
// metadata's map with its keys in any letter case, and the players handed to
// a screen keeping an empty map.
#include "economy/seasonpass/RewardRecords.h"

#include <gtest/gtest.h>

using nlohmann::json;

TEST(RewardRecords, ALoginRewardReadsItsKeysInAnyCaseAndTheHandedPlayersKeepAnEmptyMap) {
    struct Case {
        const char* what;
        json entry;
        std::int64_t credits, boosts, cash;
    };
    const Case cases[] = {
        {"as named", {{"Credits", 50}, {"Boosts", 2}, {"CashToAdd", 1000}}, 50, 2, 1000},
        {"other case", {{"credits", 5}, {"cashtoadd", 10}}, 5, 0, 10},
        {"not an object", json::array(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto day = DailyLoginRewardsContents::FromJson(c.entry);
        EXPECT_EQ(day.Credits, c.credits);
        EXPECT_EQ(day.Boosts, c.boosts);
        EXPECT_EQ(day.CashToAdd, c.cash);
    }
    GVX::Player best;
    best.PlayerID = 7;
    const GVX::PassPlayersToScreenOpts handed({best}, best);
    EXPECT_TRUE(handed.NewPlayerDataDic.empty());
    EXPECT_EQ(handed.NewPlayerIDs.size(), 1u);
    EXPECT_EQ(handed.BestPlayer.PlayerID, 7);
}

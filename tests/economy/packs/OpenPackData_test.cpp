// The pack result's tests and the player each opening flow features.
#include "economy/packs/OpenPackData.h"

#include "app/data/StaticData.h"

#include <gtest/gtest.h>

using GVX::OpenPackData;
using nlohmann::json;

namespace {

// Fills in only the ID. A rating is not part of what this sets, so a test that ranks players must
// also call rate() for the same ID.
GVX::Player owned(std::int32_t id) {
    GVX::Player p;
    p.PlayerID = id;
    return p;
}

// Replaces the whole record in the global table, and nothing here takes it out again, so these IDs
// stay rated for later tests in the same process.
void rate(std::int32_t id, std::int32_t rating) {
    GVX::PlayerData record;
    record.PlayerID = id;
    record.Rating = rating;
    GVX::StaticData::PlayerDataDict[id] = record;
}

}  // namespace

TEST(OpenPackData, TheTestsReadWhatThePackResultHolds) {
    struct Case {
        const char* why;
        json reply;
        bool players, newPlayers, cash, credits, packs, draft;
    };
    // The second case has keys present with zero or empty values and still expects false
    // everywhere: a key alone does not count, its content must be more than nothing.
    const Case cases[] = {
        {"a full result",
         {{"updatedData", {{"GVX_Players", {{"5", json::object()}}}, {"GVX_Cash", 10}, {"Credits", 3}, {"GVX_Packs", {{"k", 1}}}, {"Draft_Points", 2}}},
          {"newPlayerData", {{"5", json::object()}}}},
         true, true, true, true, true, true},
        {"zeros and empties", {{"updatedData", {{"GVX_Players", json::object()}, {"GVX_Cash", 0}, {"Credits", 0}, {"Draft_Points", 0}}}, {"newPlayerData", json::object()}},
         false, false, false, false, false, false},
        {"no new player records", {{"updatedData", json::object()}}, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const auto data = OpenPackData::FromJson(c.reply);
        // Has to be an ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(data) << c.why;
        EXPECT_EQ(data->HasUpdatedOrNewPlayers(), c.players) << c.why;
        EXPECT_EQ(data->HasNewPlayers(), c.newPlayers) << c.why;
        EXPECT_EQ(data->HasFreeCurrency(), c.cash) << c.why;
        EXPECT_EQ(data->HasPremiumCurrency(), c.credits) << c.why;
        EXPECT_EQ(data->HasPacks(), c.packs) << c.why;
        EXPECT_EQ(data->HasDraftPoints(), c.draft) << c.why;
    }
    // With neither updatedData nor newPlayerData there is no result at all, whereas the third case
    // shows that an empty updatedData alone is enough for one.
    EXPECT_FALSE(OpenPackData::FromJson({{"addedItems", json::object()}}));
}

TEST(OpenPackData, TheBestPlayerIsTheHighestRatedTheFirstOfEqualOnes) {
    rate(901, 70);
    rate(902, 85);
    rate(903, 85);
    // Player 1 is owned but not rated here and not in the pack, so it must not be picked while a
    // pack card is owned.
    const std::map<std::int32_t, GVX::Player> squad = {{901, owned(901)}, {902, owned(902)}, {903, owned(903)}, {1, owned(1)}};
    // 999 is listed as received but is neither owned nor rated here, and it must not disturb the
    // choice.
    const auto data = OpenPackData::FromJson(
        {{"updatedData", {{"GVX_Players", {{"901", json::object()}, {"903", json::object()}, {"902", json::object()}}}}},
         {"addedItems", {{"playerRecievedAmount", {{"901", 1}, {"903", 1}, {"902", 1}, {"999", 1}}}}}});
    ASSERT_TRUE(data);
    // The map's order is by key: 901, 902, 903; 902 and 903 tie, 902 comes first.
    EXPECT_EQ(data->BestPlayerFirstPack(squad)->PlayerID, 902);
    EXPECT_EQ(data->BestPurchasedPackPlayer(squad)->PlayerID, 902);
    // A first pack whose best card the account lacks features its first player.
    const std::map<std::int32_t, GVX::Player> without = {{1, owned(1)}, {901, owned(901)}};
    // 901 is in this pack and owned, yet it is not the answer: 902 is missing, so the squad's
    // lowest key, 1, is taken.
    EXPECT_EQ(data->BestPlayerFirstPack(without)->PlayerID, 1);
    // Here the cards not owned are passed over instead: 902, 903 and 999 drop out, which leaves
    // 901.
    EXPECT_EQ(data->BestPurchasedPackPlayer(without)->PlayerID, 901);
    EXPECT_FALSE(data->BestPurchasedPackPlayer({}));
}

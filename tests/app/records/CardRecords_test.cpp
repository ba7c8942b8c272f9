/*
 * Checks the card rating bands, the draft point tables and the team colour records through their
 * getters and JSON readers. The band tests put level caps into the global GVXMetaData::PlayerData,
 * which the minimum getters read when called, so the fixture empties it after each test. The other
 * tests build their own values and need no set-up.
 */
#include "app/account/GVXMetaData.h"
#include "app/records/CardConstants.h"
#include "app/records/ConsumableCard.h"
#include "app/records/DraftPointsCost.h"
#include "app/records/TeamColourRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

class CardBandsTest : public ::testing::Test {
protected:
    void TearDown() override { GVXMetaData::PlayerData = {}; }
    // Replaces the whole of PlayerData first, so a second call drops the tiers it does not name
    // instead of merging with the earlier ones.
    static void SetMaxLevels(std::initializer_list<std::pair<int, int>> levels) {
        GVXMetaData::PlayerData = {};
        for (auto [type, max] : levels) GVXMetaData::PlayerData.CardTypeCriteria[type].MaxLevel = max;
    }
};

TEST_F(CardBandsTest, BandsComeDownTwoPerLevel) {
    using namespace CardConstants;
    SetMaxLevels({{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}});
    // The getters run while this array is built, so the caps have to be set before it.
    const std::pair<int, int> bands[] = {
        {SilverMinValue(), SilverMaxValue()}, {GreenMinValue(), GreenMaxValue()},
        {BlueMinValue(), BlueMaxValue()},     {PurpleMinValue(), PurpleMaxValue()},
        {GoldMinValue(), GoldMaxValue()},
    };
    const std::pair<int, int> expected[] = {{64, 80}, {75, 85}, {80, 90}, {85, 94}, {89, 99}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bands[i], expected[i]) << "tier " << i;

    // Silver's cap falls from 4 to 0 and its minimum rises from 64 to 72; Gold's cap rises from 4
    // to 10 and its minimum falls from 89 to 77. Tiers 1 to 3 now have no entry, which stops
    // Green's minimum but not its maximum.
    SetMaxLevels({{0, 0}, {4, 10}});
    EXPECT_EQ(SilverMinValue(), 72);
    EXPECT_EQ(GoldMinValue(), 77);
    EXPECT_THROW(GreenMinValue(), std::out_of_range) << "a tier the criteria lack";
    EXPECT_EQ(GreenMaxValue(), 85);
}

TEST(CardConstantsTest, OrdinaryTiersAndArtNames) {
    using namespace CardConstants;
    EXPECT_EQ(NormalCards.size(), 4u);
    EXPECT_EQ(std::count(NormalCards.begin(), NormalCards.end(), PlayerCardType::Gold), 0);
    EXPECT_STREQ(SeasonPassSmall, "SmallSeasonPassCard");
    EXPECT_STREQ(LargeSpecialCardSpriteSheet, "LargeSpecialPlayerCardSpriteSheet");
    EXPECT_STREQ(GoalkeepingTrainingCard, "GK");
    EXPECT_EQ(static_cast<int>(TrainingCardID::TrainingGK5), 24);
    EXPECT_EQ(static_cast<int>(ConsumableCardID::TrainingAttk1), 3);
    ScoutingCard scouting;
    scouting.Sell();
    scouting.Use();
    EXPECT_TRUE(scouting.Name.empty());
}

TEST(DraftPointsTest, TierKeysAreRequired) {
    const json full = {{"0", 10}, {"1", 20}, {"2", 30}, {"3", 40}, {"4", 50}, {"LimitedEdition", 99}};
    const DraftPointsCost cost = DraftPointsCost::FromJson(full);
    EXPECT_EQ(cost.Silver, 10);
    EXPECT_EQ(cost.Purple, 40);
    EXPECT_EQ(cost.Gold, 50);
    EXPECT_EQ(cost.LimitedEdition, 99);
    EXPECT_EQ(DraftPointsValue::FromJson(full).Blue, 30);

    json noPurple = full;
    noPurple.erase("3");
    // Caught by hand because the error's path is checked too: it must name the missing key.
    try {
        DraftPointsCost::FromJson(noPurple);
        FAIL() << "a table without \"3\" was read";
    } catch (const Json::FormatError& e) {
        EXPECT_EQ(e.path(), "3");
    }
    EXPECT_THROW(DraftPointsValue::FromJson(noPurple), Json::FormatError);
    json noLimited = full;
    noLimited.erase("LimitedEdition");
    EXPECT_EQ(DraftPointsCost::FromJson(noLimited).LimitedEdition, 0) << "only the tier keys are required";
    EXPECT_THROW(DraftPointsCost::FromJson(json::array()), Json::FormatError);
    // A plain json keeps its keys sorted, so comparing the text also holds the writer to that
    // order: 0 to 4, then LimitedEdition.
    EXPECT_EQ(Json::Write(cost).dump(), full.dump());
}

TEST(TeamColoursTest, BadgeKeepsItsOwnIDBesideTheColourSet) {
    TeamBadgeData badge;
    // JSON keys are case-sensitive, so ID and id are two entries and must land in two members.
    Json::Read(json{{"ID", 7}, {"id", 3}, {"PrimaryColour", "FF0000"}, {"SecondaryColour", "00FF00"},
                    {"TertiaryColour", "0000FF"}},
               badge);
    EXPECT_EQ(badge.ID, 7);
    EXPECT_EQ(badge.id, 3);
    EXPECT_EQ(badge.ToColourArray(), (std::array<std::string, 3>{"FF0000", "00FF00", "0000FF"}));
    EXPECT_EQ(Json::Write(badge).begin().key(), "ID") << "the badge's own ID is written first";
    TeamBannerData banner;
    Json::Read(json{{"ID", 4}}, banner);
    EXPECT_EQ(banner.ID, 4);
}

}  // namespace

/*
 * Checks how the season reset record is read, where several JSON keys differ from the member
 * names, such as packPlayers for rewardedPackplayers. The nested records are optional, and a
 * missing key is not the same as a null one.
 */
#include "app/json/JsonFields.h"
#include "app/records/SeasonEndData.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

TEST(SeasonEndData, ReadsTheResetRecordByItsKeys) {
    SeasonEndData reset;
    Json::Read(json{{"playerData", {{"12", {{"PlayerID", 12}, {"Rating", 81}}}}},
                    {"packPlayers", {12, 14}},
                    {"endSeasonData",
                     {{"Stats", {{"Draws", 2}, {"Wins", 6}, {"Losses", 2}}},
                      {"DivisionData", {{"Highest", 3}, {"Current", 4}}},
                      {"BattlePassLevel", 17},
                      {"RewardedPack", "Gold#EndOfSeason#1"},
                      {"RewardedDraftPoints", 250}}}},
               reset);
    // The JSON key is the text "12", while the map is looked up by the number 12.
    EXPECT_EQ(reset.PlayerData.at(12).Rating, 81);
    EXPECT_EQ(reset.rewardedPackplayers, (std::vector<std::int32_t>{12, 14}));
    // Stops the test here if the record is absent, since the next line dereferences it.
    ASSERT_TRUE(reset.SeasonalEndData);
    const auto& end = *reset.SeasonalEndData;
    EXPECT_EQ(end.EndSeasonStats->Wins, 6);
    EXPECT_EQ(end.EndSeasonDivisionData->HighestDivision, 3);
    EXPECT_EQ(end.EndSeasonDivisionData->CurrentDivision, 4);
    EXPECT_EQ(end.BattlePassLevel, 17);
    EXPECT_EQ(end.RewardedPack, "Gold#EndOfSeason#1");
    EXPECT_EQ(end.RewardedDraftPoints, 250);
}

TEST(SeasonEndData, AMissingDivisionRecordStaysEmptyAndANullOneIsNone) {
    EndSeasondata missing;
    Json::Read(json{{"BattlePassLevel", 2}}, missing);
    // The nested records exist from construction, so a key that is not sent leaves one holding
    // zeros.
    ASSERT_TRUE(missing.EndSeasonDivisionData);
    EXPECT_EQ(missing.EndSeasonDivisionData->CurrentDivision, 0);
    ASSERT_TRUE(missing.EndSeasonStats);

    EndSeasondata null;
    // An explicit null empties the optional that construction had filled, and only that one: the
    // statistics stay.
    Json::Read(json{{"DivisionData", nullptr}}, null);
    EXPECT_FALSE(null.EndSeasonDivisionData);
    EXPECT_TRUE(null.EndSeasonStats);
}

}  // namespace

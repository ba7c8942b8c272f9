/*
 * Checks the questions a match result answers after being read from JSON, its text form, and the
 * search for a player in a line-up. Results are read over a default object, so a member that is
 * not sent keeps its default, and several cases rest on that.
 */
#include "app/json/JsonFields.h"
#include "app/records/ResultData.h"
#include "app/records/TeamData.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

ResultData resultOf(const json& j) {
    ResultData result;
    Json::Read(j, result);
    return result;
}

TEST(MatchResultRecords, DivisionRewardAndLevelUpReadFromTheResult) {
    struct Case {
        const char* name;
        json sent;
        bool divisionReward, leveledUp;
    };
    // Each answer hangs on one member: the reward text for the division reward, and BPLevelUpAmt
    // above 0 for the level-up, so XP alone is not enough. A null reward is read without an error
    // and counts as none.
    const Case cases[] = {
        {"nothing", json::object(), false, false},
        {"empty reward", {{"divisionUpdate", {{"reward", ""}, {"promoType", 2}}}}, false, false},
        {"null reward", {{"divisionUpdate", {{"reward", nullptr}}}}, false, false},
        {"reward", {{"divisionUpdate", {{"reward", "Gold#Div#1"}}}}, true, false},
        {"xp without a level", {{"battlePassData", {{"BPXPAdded", 40}, {"BPLevelUpAmt", 0}}}}, false, false},
        {"a level", {{"battlePassData", {{"BPLevelUpAmt", 1}}}}, false, true},
    };
    for (const Case& c : cases) {
        const ResultData result = resultOf(c.sent);
        EXPECT_EQ(result.HasDivisionReward(), c.divisionReward) << c.name;
        EXPECT_EQ(result.HasLeveledUp(), c.leveledUp) << c.name;
    }
}

TEST(MatchResultRecords, ManOfTheMatchIsNoneUntilNamed) {
    // None is -1 because 0 is accepted as an ID that can be sent.
    EXPECT_EQ(ResultData{}.momPlayerID, -1);
    EXPECT_EQ(resultOf({{"cashAmount", 3}}).momPlayerID, -1);
    EXPECT_EQ(resultOf({{"momPlayerID", 0}}).momPlayerID, 0) << "a sent ID replaces the default, 0 included";
}

TEST(MatchResultRecords, TextFormNamesRewardAndSeasonPass) {
    // Absent parts keep their labels and print nothing after them, hence the double space and the
    // space at the end.
    EXPECT_EQ(ResultData{}.ToString(), "ResultData: matchReward:  battlePassData: ");
    const ResultData result = resultOf(
        {{"matchReward", {{"packData", {{"PackID", "Gold#Match#1"}, {"PackOpenTime", 5}}}, {"slotAvailable", true}}},
         {"battlePassData", {{"BPXPAdded", 30}, {"BPLevelUpAmt", 1}, {"BPXPDetailed", {{"goalXP", 10}}}}}});
    // Members that were not sent, such as ExpirationTime, print as 0. The literals are joined as
    // they stand, so the space closing each piece is part of the expected text.
    EXPECT_EQ(result.ToString(),
              "ResultData: matchReward: MatchReward: packData: PackID: Gold#Match#1 PackOpenTime: 5 "
              "ExpirationTime: 0 slotAvailable: true battlePassData: BattlePassData: BPXPAdded: 30 "
              "BPLevelUpAmt: 1 BPXPDetailed: playGameXP: 0 matchResultXP: 0 cleanSheetXP: 0 goalXP: 10");
    DivisionUpdate update;
    update.reward = "Gold#Div#1";
    update.promoType = DivisionUpdate::PromotionType::Champions;
    EXPECT_EQ(update.ToString(), "DivisionUpdate: reward: Gold#Div#1 promoType: Champions");
}

TEST(MatchResultRecords, LineupLookupGivesTheLastMatchOrNone) {
    TeamData team;
    // Tactics, the line-up and each slot in it can be empty, and the lookup has to get past all
    // three without a throw.
    EXPECT_FALSE(team.GetPlayerFromLineup(7)) << "no tactics";
    team.Tactics.emplace();
    EXPECT_FALSE(team.GetPlayerFromLineup(7)) << "no line-up";
    auto card = [](std::int32_t id, std::int32_t dataId) {
        Player p;
        p.PlayerID = id;
        p.PlayerDataID = dataId;
        return p;
    };
    // ID 7 is in the list twice with different PlayerDataIDs, so 300 shows that the later entry
    // wins over 100. The empty slot between them must be skipped.
    team.Tactics->Lineup = std::vector<std::optional<Player>>{card(7, 100), std::nullopt, card(8, 200), card(7, 300)};
    const auto found = team.GetPlayerFromLineup(7);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->PlayerDataID, 300);
    EXPECT_EQ(team.GetPlayerFromLineup(8)->PlayerDataID, 200);
    EXPECT_FALSE(team.GetPlayerFromLineup(9));
}

}  // namespace

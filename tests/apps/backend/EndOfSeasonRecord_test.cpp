// The end-of-season record the backend keeps: the pack reached written as
// text (older records hold a number, still read), and each pick carrying
// the static records of the players it offers.
#include "BackendCalls.h"
#include "CustomerRecord.h"
#include "Endpoint.h"

#include <gtest/gtest.h>

using nlohmann::json;

// endOfSeasonStep reads text and plain numbers alike, and takes empty text, null, a missing key
// and a missing season as step 0. setEndOfSeasonStep writes text only, so a record that holds the
// number 4 holds the text "5" after its next write.
TEST(BackendEndOfSeason, ThePackReachedIsTextAndOlderNumbersAreRead) {
    const std::vector<std::pair<json, std::int64_t>> read = {
        {{{"packAchieved", "3"}}, 3}, {{{"packAchieved", 2}}, 2},       {{{"packAchieved", ""}}, 0},
        {{{"packAchieved", nullptr}}, 0}, {json::object(), 0},         {nullptr, 0},
    };
    for (const auto& [season, step] : read) EXPECT_EQ(backend::endOfSeasonStep(season), step) << season.dump();
    // Anything else is refused, not read as 0 or cut short: "2x" doesn't count as 2.
    for (const json& bad : {json{{"packAchieved", "Gold"}}, json{{"packAchieved", "-1"}}, json{{"packAchieved", true}},
                           json{{"packAchieved", "2x"}}})
        EXPECT_THROW(backend::endOfSeasonStep(bad), backend::Refusal) << bad.dump();
    json season = {{"packAchieved", 4}};
    backend::setEndOfSeasonStep(season, 5);
    EXPECT_EQ(season["packAchieved"], "5");
}

TEST(BackendEndOfSeason, TheSeasonResetOffersPicksWithTheirPlayersAndTheOpenedPackResetsTheText) {
    BackendProcess backend;
    BackendCalls calls(backend);
    const auto tester = calls.signIn(true);
    const auto fresh = calls.call("RetrieveUserData", tester);
    EXPECT_EQ(fresh.body["Userdata"]["EndOfSeasonData"]["packAchieved"], "0") << fresh.text;

    const auto reset = calls.call("SeasonResetOrvexTempTest", tester);
    const json season = reset.body["Userdata"]["EndOfSeasonData"];
    EXPECT_EQ(season["packAchieved"], "1") << reset.text;
    const json& pick = season["playerPicks"][0];
    EXPECT_EQ(pick["Picked"], false);
    ASSERT_EQ(pick["PlayerData"].size(), 3u);
    // The records stand in the same order as the candidate IDs, so the client can match them by
    // index.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(pick["PlayerData"][i]["PlayerID"], pick["Candidates"][i]);

    const auto picked = calls.call("AddPlayerPick", tester, {{"playerID", pick["Candidates"][0]}});
    ASSERT_TRUE(picked.body["success"].get<bool>()) << picked.text;
    EXPECT_EQ(picked.body["data"]["End_of_Season"]["playerPicks"][0]["Picked"], true);
    // Picking a player leaves the pack waiting; only opening it sets the text back to "0".
    EXPECT_EQ(picked.body["data"]["End_of_Season"]["packAchieved"], "1");

    const auto opened = calls.call("OpenEOSRewardPack", tester);
    ASSERT_TRUE(opened.body["success"].get<bool>()) << opened.text;
    EXPECT_EQ(opened.body["data"]["updatedUserData"]["EndOfSeasonData"]["packAchieved"], "0");
    // With the step back at "0" no pack is left to open, so the second request is refused.
    EXPECT_FALSE(calls.call("OpenEOSRewardPack", tester).body["success"].get<bool>());
}

// Objectives, player-exchange challenges and spotlight offers as the
// account and the replies hold them.
#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"
#include "app/records/EndOfSeasonData.h"
#include "app/records/Objective.h"
#include "app/records/OppPlayerCardSmall.h"
#include "app/records/PlayerExchangeData.h"
#include "app/records/SpotlightPlayer.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

// The itemID decides which reward class is built: 2 gives a pack reward and 6 a player reward.
TEST(ObjectiveRecordTest, RewardsAreBuiltByTheirItemAndWrittenBack) {
    const json list = json::array({
        {{"ID", 4}, {"Type", 1}, {"Name", "gvx-obj-win"}, {"Value", {3, "goals", nullptr}}, {"complete", true},
         {"ProgressValue", 2}, {"Reward", {{"itemID", 2}, {"packType", 3}, {"packID", "gold"}}}},
        {{"ID", 5}, {"Reward", {{"itemID", 6}, {"playerID", 77}, {"playerAmount", 1}}}},
        // No kind for 4, and a reward that is not an object: no reward, the
        // rest of the objective is read.
        {{"ID", 6}, {"Reward", {{"itemID", 4}}}},
        {{"ID", 7}, {"Reward", "gold"}, {"claimed", true}},
    });
    const auto objectives = GVXAccount::ReadObjectives(list);
    ASSERT_EQ(objectives.size(), 4u);
    // Reward is held by a base pointer, so the cast shows which class was really made.
    const auto* pack = dynamic_cast<const PackReward*>(objectives[0].Reward.get());
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->packType, 3);
    EXPECT_EQ(pack->packID, "gold");
    // Type 1 in the JSON is the seasonal kind.
    EXPECT_EQ(objectives[0].Type, GVXConstants::ObjectiveType::Seasonal);
    EXPECT_EQ(objectives[0].Value[1], "goals");
    const auto* player = dynamic_cast<const PlayerReward*>(objectives[1].Reward.get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playerID, 77);
    EXPECT_EQ(objectives[1].Value.size(), 3u);  // a new objective's three parameters
    // An itemID without a class gives a null reward, so code that uses Reward must check it first.
    EXPECT_EQ(objectives[2].Reward, nullptr);
    EXPECT_EQ(objectives[3].Reward, nullptr);
    // This member belongs to the objective whose reward could not be read, which shows that
    // reading went on past it.
    EXPECT_TRUE(objectives[3].claimed);

    // The written form reads back to the same reward.
    const json written = json(Json::Write(objectives[0]));
    // Compared as plain json, which sorts its members, so the order in which they were written
    // does not matter.
    EXPECT_EQ(written["Reward"], (json{{"itemID", 2}, {"packType", 3}, {"packID", "gold"}}));
    EXPECT_EQ(json(Json::Write(GVXAccount::ReadObjectives(json::array({written}))[0])), written);
    // A null reward is written as an explicit null; the member is not left out.
    EXPECT_TRUE(json(Json::Write(objectives[2]))["Reward"].is_null());

    // A wrong type in the objective's own ID fails the whole read, unlike a bad reward.
    EXPECT_THROW(GVXAccount::ReadObjectives(json::array({{{"ID", "four"}}})), Json::FormatError);
}

TEST(ObjectiveRecordTest, UpdatesReplaceByIDAndMarkUpdated) {
    // A controller of its own, not the shared instance, so no global account is touched. It is
    // declared before the account that is built on it and so outlives it.
    CustomerDataController customers;
    GVXAccount account(customers);
    // Loaded after the account was made, and the account sees it, so the record is fetched on use.
    // The key is spelled "ObjcetivesDaily" and has to match the reader exactly.
    customers.LoadCustomerRecord(
        json{{"Userdata", {{"ObjcetivesDaily", {{{"ID", 1}, {"ProgressValue", 0}}, {{"ID", 2}, {"ProgressValue", 0}}}},
                           {"ObjectivesSeasonal", {{{"ID", 1}}}}}}});
    account.UpdateDailyObjectives(
        GVXAccount::ReadObjectives(json::array({{{"ID", 2}, {"ProgressValue", 3}}, {{"ID", 9}, {"ProgressValue", 1}}})));
    const auto daily = account.DailyObjectives();
    ASSERT_EQ(daily.size(), 2u);  // no match for 9: not added
    // Objective 1 was not in the update, so it keeps its old state and is not marked.
    EXPECT_FALSE(daily[0].updated);
    EXPECT_EQ(daily[1].ProgressValue, 3);
    EXPECT_TRUE(daily[1].updated);
    // The seasonal list has an ID 1 of its own; IDs are matched within one list.
    EXPECT_FALSE(account.SeasonalObjectives()[0].updated);  // another list
}

TEST(PlayerExchangeRecordTest, AnimationsColoursAndRequirements) {
    // The first animation is shared; the card type picks the second, which is the explosion for 4
    // and the low rank for 3.
    EXPECT_EQ(PlayerExchangeData::GetAnimationList(3),
              (std::vector<std::string>{"PlayerExchangeRewardShow", "PlayerExchangeLowRank"}));
    EXPECT_EQ(PlayerExchangeData::GetAnimationList(4),
              (std::vector<std::string>{"PlayerExchangeRewardShow", "PlayerExchangeCardExplosion"}));
    const Color green = PlayerExchangeData::GetNewPlayerColour(1);
    // The colour bytes are scaled to 0 to 1: 0x35 is 53, and 53 / 255 is about 0.21.
    EXPECT_FLOAT_EQ(green.r, 0x35 / 255.0f);
    EXPECT_FLOAT_EQ(green.g, 0xEC / 255.0f);
    EXPECT_FLOAT_EQ(green.b, 0.0f);
    // Numbers without a colour throw on either side; there is no fallback colour.
    EXPECT_THROW(PlayerExchangeData::GetNewPlayerColour(30), std::out_of_range);
    EXPECT_THROW(PlayerExchangeData::GetNewPlayerColour(-1), std::out_of_range);

    using CardConstants::PlayerCardType;
    // Without challenge data the requirements fall back to six players and no nationality or
    // position limits. The reward type comes before the required type in the arguments, and both
    // have the same enum type, so the compiler would not notice a swap.
    const PlayerExchangeRequirementsInfo plain(PlayerExchangeChallengeType::Standard, PlayerCardType::Blue,
                                               PlayerCardType::Green, nullptr);
    EXPECT_EQ(plain.NumberOfPlayersRequired, 6);
    EXPECT_TRUE(plain.Nationality.empty());
    EXPECT_TRUE(plain.Position.empty());
    EXPECT_EQ(plain.rewardCardType, PlayerCardType::Blue);
    EXPECT_EQ(plain.requiredPlayerCard, PlayerCardType::Green);

    PlayerExchangeData challenge;
    // Nationality and Position are objects whose keys are numbers written as text; they are read
    // into maps with integer keys, so "44" becomes 44.
    Json::Read(json{{"PK", "euro-1"},
                    {"PlayerID", 12},
                    {"Criteria", {{"MinRating", 80}, {"PlayersRequired", 4}, {"Nationality", {{"44", 2}}},
                                  {"Position", {{"16384", 1}}}}},
                    {"EndDate", 1717243500000}},
               challenge);
    const PlayerExchangeRequirementsInfo specific(PlayerExchangeChallengeType::Specific, PlayerCardType::Gold,
                                                  PlayerCardType::Purple,
                                                  std::make_shared<PlayerExchangeData>(challenge));
    // The challenge's own count, 4, replaces the standard 6.
    EXPECT_EQ(specific.NumberOfPlayersRequired, 4);
    EXPECT_EQ(specific.MinRating, 80);
    EXPECT_EQ(specific.Nationality, (std::map<std::int32_t, std::int32_t>{{44, 2}}));
    EXPECT_EQ(specific.Position, (std::map<std::int32_t, std::int32_t>{{16384, 1}}));
    ASSERT_TRUE(specific.ChallengeData);
    // The date needs 64 bits and has to survive both the read and the copy into the shared
    // pointer.
    EXPECT_EQ(specific.ChallengeData->EndDate, 1717243500000);
}

TEST(SpotlightRecordTest, OffersAreSortedBestFirstAndTiesKeepTheirOrder) {
    // An offer without a rating gets no PlayerData at all, which is different from a rating of 0.
    auto offer = [](std::int32_t id, std::optional<std::int32_t> rating) {
        SpotlightPlayer o;
        o.PlayerID = id;
        if (rating) {
            o.PlayerData = PlayerData();
            o.PlayerData->PlayerID = id;
            o.PlayerData->Rating = *rating;
        }
        return o;
    };
    // The ratings are 70, none, 88, 70 and 91, so the order is 5, 3, then 1 and 4, which tie at 70
    // and stay as given. Offer 2 has no record and goes last.
    const auto sorted =
        SpotlightPlayer::SortByRating({offer(1, 70), offer(2, std::nullopt), offer(3, 88), offer(4, 70), offer(5, 91)});
    std::vector<std::int32_t> ids;
    for (const auto& o : sorted) ids.push_back(o.PlayerID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 3, 1, 4, 2}));
}

TEST(ObjectiveRecordTest, TheSecondObjectiveShapeAndThePickCountReadTheirMembers) {
    GVX::UserObjectives objective;
    GVX::Json::Read(nlohmann::json{{"ID", 4}, {"Area", 2}, {"ObjectiveData", {1, "x", nullptr}}, {"Progress", 0.5},
                                   {"Completed", true}},
                    objective);
    // Area 2 in the JSON is the UpgradeFacility value.
    EXPECT_EQ(objective.Area, GVX::GVXConstants::AreaToCheck::UpgradeFacility);
    EXPECT_EQ(objective.ObjectiveData[1], "x");
    EXPECT_TRUE(objective.Completed);
    // With no name or description in the JSON, both calls give empty text and do not fail.
    EXPECT_EQ(objective.GetName(), "");
    EXPECT_EQ(objective.GetDescription(), "");
    // A new objective already has three places, so index 0 to 2 can be read before any JSON is
    // loaded.
    EXPECT_EQ(GVX::UserObjectives().ObjectiveData.size(), 3u);
    GVX::PlayerPicksData picks;
    GVX::Json::Read(nlohmann::json{{"AmountofPlayerPicks", 3}, {"CardType", 2}}, picks);
    EXPECT_EQ(picks.AmountofPlayerPicks, 3);
    // Parsed again from its text, so the comparison ignores member order.
    EXPECT_EQ(nlohmann::json::parse(GVX::Json::Write(picks).dump()), (nlohmann::json{{"AmountofPlayerPicks", 3}, {"CardType", 2}}));
}
// An empty class has size 1 in C++, so adding a member wider than a byte stops the build here.
static_assert(sizeof(GVX::OppPlayerCardSmall) == 1, "the small opponent card holds nothing");

}  // namespace

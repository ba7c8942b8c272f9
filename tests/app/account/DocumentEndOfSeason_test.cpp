// The account's end-of-season record as the document holds it: read as its
// record and written back with the same members, the pack reached of older
// records (a number) read as text, a broken record refused as a whole; and
// the replies that replace it.
#include "app/account/GVXAccount.h"
#include "app/backend/requests/AddPlayerPick.h"
#include "app/backend/requests/PurchaseNextEOSPack.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

class DocumentEndOfSeasonTest : public ::testing::Test {
protected:
    // Both the customer record and the player dictionary are global and outlive the test. The
    // replies below put offered players into the dictionary, so without the clear a later test
    // could find player 31 without having registered it.
    void TearDown() override {
        CustomerDataController::Instance().CustomerDataHolder.reset();
        StaticData::PlayerDataDict.clear();
    }
    // Goes through a typed PlayerData and Json::Write, so the JSON carries the members as the
    // writer puts them out, defaults included. A short literal with just the two set members would
    // not compare equal once the record has been read and written again.
    static json offered(std::int32_t id) {
        PlayerData record;
        record.PlayerID = id;
        record.PhotoFileName = "p" + std::to_string(id);
        return json(Json::Write(record));
    }
    CustomerDataController& customers = CustomerDataController::Instance();
    GVXAccount account;
};

TEST_F(DocumentEndOfSeasonTest, TheRecordIsReadAndWrittenBackWithItsMembers) {
    const json season = {{"packAchieved", "Gold#EndOfSeason#1"},
                         {"PlayerPicks",
                          {{{"Picked", true}, {"PlayerData", {offered(4), offered(9)}}},
                           {{"Picked", false}, {"PlayerData", {offered(12)}}}}}};
    customers.LoadCustomerRecord({{"Userdata", {{"EndOfSeasonData", season}}}});
    const EndOfSeasonData read = account.endOfSeasonData();
    EXPECT_EQ(read.packAchieved, "Gold#EndOfSeason#1");
    ASSERT_EQ(read.PlayerPicks.size(), 2u);
    EXPECT_TRUE(read.PlayerPicks[0].Picked);
    ASSERT_EQ(read.PlayerPicks[0].PlayerData.size(), 2u);
    EXPECT_EQ(read.PlayerPicks[0].PlayerData[1].PlayerID, 9);
    EXPECT_EQ(read.PlayerPicks[1].PlayerData[0].PhotoFileName, "p12");

    const json written(Json::Write(*customers.CustomerDataHolder));
    // The comparison covers the nested picks and players too. It holds because the input already
    // uses the written member names and the written form of each player.
    EXPECT_EQ(written["Userdata"]["EndOfSeasonData"], season);
}

TEST_F(DocumentEndOfSeasonTest, ThePackReachedIsTextAndOlderNumbersAreRead) {
    struct Case {
        json value;
        std::string read;
    };
    // Each row pairs the JSON value sent with the text expected back. The number 3 becomes "3",
    // and 0 becomes "0" and is not taken for a missing value. The same text is expected from the
    // read and from the written document.
    const std::vector<Case> cases = {
        {"Silver#EndOfSeason#2", "Silver#EndOfSeason#2"}, {3, "3"}, {0, "0"}, {nullptr, ""}, {"", ""}};
    for (const auto& c : cases) {
        customers.LoadCustomerRecord({{"Userdata", {{"EndOfSeasonData", {{"packAchieved", c.value}}}}}});
        EXPECT_EQ(account.endOfSeasonData().packAchieved, c.read) << c.value.dump();
        const json written(Json::Write(*customers.CustomerDataHolder));
        EXPECT_EQ(written["Userdata"]["EndOfSeasonData"]["packAchieved"], c.read) << "always written as text";
    }
    // The backend's own member names in another letter case fill the record;
    // members the record does not have are ignored.
    customers.LoadCustomerRecord(
        {{"Userdata",
          {{"EndOfSeasonData",
            {{"packAchieved", "1"},
             {"playerPicks", {{{"Picked", false}, {"PlayerData", {offered(5)}}, {"Candidates", {5}}}}}}}}}});
    ASSERT_EQ(account.endOfSeasonData().PlayerPicks.size(), 1u);
    EXPECT_EQ(account.endOfSeasonData().PlayerPicks[0].PlayerData[0].PlayerID, 5);
}

TEST_F(DocumentEndOfSeasonTest, ABrokenRecordRefusesTheWholeDocument) {
    customers.LoadCustomerRecord({{"Userdata", {{"EndOfSeasonData", {{"packAchieved", "kept"}}}}}});
    // Whole numbers are accepted for the pack reached, but a boolean or a fraction such as 1.5 is
    // refused. The expected path names the member that failed, with list positions counted from 0:
    // "PlayerPicks.0.PlayerData.0.PlayerID" is the id of the first player in the first pick.
    const std::vector<std::pair<json, std::string>> cases = {
        {{{"packAchieved", true}}, "Userdata.EndOfSeasonData.packAchieved"},
        {{{"packAchieved", 1.5}}, "Userdata.EndOfSeasonData.packAchieved"},
        {{{"PlayerPicks", {{{"Picked", "yes"}}}}}, "Userdata.EndOfSeasonData.PlayerPicks.0.Picked"},
        {{{"PlayerPicks", {{{"PlayerData", {{{"PlayerID", "x"}}}}}}}},
         "Userdata.EndOfSeasonData.PlayerPicks.0.PlayerData.0.PlayerID"},
    };
    for (const auto& [season, path] : cases) {
        try {
            customers.LoadCustomerRecord({{"Userdata", {{"EndOfSeasonData", season}}}});
            ADD_FAILURE() << "read: " << season.dump();
        } catch (const Json::FormatError& e) {
            EXPECT_EQ(e.path(), path);
        }
        // Checked after each failed load, so one broken case cannot hide behind the next.
        EXPECT_EQ(account.endOfSeasonData().packAchieved, "kept") << "the record before stays";
    }
}

TEST_F(DocumentEndOfSeasonTest, TheRaiseReplyReplacesTheRecordAndRegistersTheOfferedPlayers) {
    customers.LoadCustomerRecord({{"Userdata", {{"Club_Value", 500}, {"Credits", 10}}}});
    PurchaseNextEOSPack request(nullptr);
    // The reply sends the pack as the number 2 and spells the list "playerPicks", so it follows
    // the same reading rules as a loaded document. Club value goes from 500 to 300 and credits
    // from 10 to 7.
    request.ServerCallBack({{"data",
                             {{"updatedEndOfSeason",
                               {{"packAchieved", 2}, {"playerPicks", {{{"Picked", false}, {"PlayerData", {offered(31)}}}}}}},
                              {"updatedCredits", 7},
                              {"updatedClubValue", 300}}}});
    EXPECT_EQ(account.endOfSeasonData().packAchieved, "2");
    EXPECT_EQ(account.Club_Value(), 300);
    EXPECT_EQ(account.PremiumCurrency(), 7);
    EXPECT_TRUE(StaticData::PlayerDataDict.contains(31));

    // A broken record in the reply changes nothing of the account.
    EXPECT_THROW(request.ServerCallBack({{"data",
                                          {{"updatedEndOfSeason", {{"packAchieved", false}}},
                                           {"updatedCredits", 1},
                                           {"updatedClubValue", 1}}}}),
                 Json::FormatError);
    // The refused reply also carried a valid credit count and club value, both 1. Finding 7 and
    // 300 still in place shows that neither is applied when the season record in the same reply
    // fails.
    EXPECT_EQ(account.endOfSeasonData().packAchieved, "2");
    EXPECT_EQ(account.Club_Value(), 300);
    EXPECT_EQ(account.PremiumCurrency(), 7);
}

TEST_F(DocumentEndOfSeasonTest, ThePickReplyAddsThePlayerAndReplacesTheRecord) {
    customers.LoadCustomerRecord({{"Userdata", {{"EndOfSeasonData", {{"packAchieved", "1"}}}}}});
    AddPlayerPick request(12, {});
    request.ServerCallBack({{"success", true},
                            {"data",
                             {{"PlayerObject", {{"PlayerID", 12}}},
                              {"End_of_Season",
                               {{"packAchieved", "1"}, {"PlayerPicks", {{{"Picked", true}, {"PlayerData", {offered(12)}}}}}}}}}});
    // The loaded document sent no players, so card 12 can come from the reply's "PlayerObject"
    // alone. The pick list is replaced separately, from "End_of_Season".
    EXPECT_TRUE(account.Players().contains(12));
    ASSERT_EQ(account.endOfSeasonData().PlayerPicks.size(), 1u);
    EXPECT_TRUE(account.endOfSeasonData().PlayerPicks[0].Picked);
}

}  // namespace

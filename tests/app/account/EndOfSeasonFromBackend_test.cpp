// The end-of-season record as the real backend writes it and the customer
// record load reads it: after a season reset the pack reached is text and
// each pick offers its players' static records.
#include "../backend/BackendClientFixture.h"

#include "app/account/GVXAccount.h"
#include "app/backend/FirebaseControllerAuthentication.h"

TEST_F(BackendClientTest, TheLoadReadsTheEndOfSeasonRecordOfASeasonReset) {
    loadCustomerRecord();
    GVX::GVXAccount account;
    EXPECT_EQ(account.endOfSeasonData().packAchieved, "0") << "a new account has reached no pack";
    EXPECT_TRUE(account.endOfSeasonData().PlayerPicks.empty());

    // The season reset is a developer request the client does not send.
    const std::string token = FirebaseControllerAuthentication::GetFirebaseToken();
    ASSERT_FALSE(token.empty());
    const auto reset = post("SeasonResetOrvexTempTest", {{"uid", uid},
                                                         {"token", token},
                                                         {"platform", "Android"},
                                                         {"version", "1.0.0"},
                                                         {"authtype", "Firebase"},
                                                         {"applicationidentifier", "com.matchday.test"}});
    ASSERT_TRUE(reset.value("success", false)) << reset.dump();

    loadCustomerRecord();
    const GVX::EndOfSeasonData season = account.endOfSeasonData();
    EXPECT_EQ(season.packAchieved, "1");
    ASSERT_EQ(season.PlayerPicks.size(), 1u);
    EXPECT_FALSE(season.PlayerPicks[0].Picked);
    ASSERT_EQ(season.PlayerPicks[0].PlayerData.size(), 3u);
    const json candidates = reset["Userdata"]["EndOfSeasonData"]["playerPicks"][0]["Candidates"];
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(season.PlayerPicks[0].PlayerData[i].PlayerID, candidates[i]);
}

// The exchange challenges through the client against the real backend: the
// customer-data load lists the backend's challenges and their footballers;
// the client's exchange request for a challenge brings the footballer on a
// captain card and the completed key; a second exchange for the same
// challenge is refused by the backend, reported with its reason, and the
// account keeps its cards.
#include "BackendClientFixture.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/ExchangePlayers.h"
#include "app/data/StaticData.h"
#include "support/StoredRecord.h"

#include <algorithm>

TEST_F(BackendClientTest, AChallengeListedByTheBackendIsExchangedOnceThroughTheClient) {
    loadCustomerRecord();
    createClub();
    // The pool's records, as the backend serves them: five highly rated
    // outfield players for the five-card challenge, a keeper and fifteen more.
    json ids = json::array();
    for (int id = 1; id <= 400; ++id) ids.push_back(id);
    const json records = postAsUser("RetrievePlayerData", {{"playerIds", ids}})["playerResults"];
    ASSERT_EQ(records.size(), 400u);
    std::vector<int> high, keeper, others;
    for (const auto& r : records) {
        const int id = r["PlayerID"], position = r["Position"], rating = r["Rating"];
        if (id == 362) continue;  // the challenge's footballer
        if (position == 1 && keeper.empty()) keeper.push_back(id);
        else if (position != 1 && rating >= 90 && high.size() < 5) high.push_back(id);
        else if (position != 1 && rating < 90 && others.size() < 15) others.push_back(id);
    }
    ASSERT_EQ(high.size(), 5u);
    editStoredRecord(*backend, uid, [&](json& r) {
        auto& players = r["Userdata"]["GVX_Players"] = json::object();
        for (const auto* set : {&high, &keeper, &others})
            for (int id : *set) players[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", id}, {"CardType", 0}};
        r["Userdata"]["GVX_Tactics"]["lineUp"] = std::vector<int>(16, -1);
    });
    loadCustomerRecord();
    ASSERT_TRUE(GVX::StaticData::PlayerExchangeChallengeData);
    std::vector<std::string> keys;
    for (const auto& c : *GVX::StaticData::PlayerExchangeChallengeData) keys.push_back(c.PK);
    EXPECT_EQ(keys, (std::vector<std::string>{"season-back-line", "season-high-rated", "season-nations"}));
    ASSERT_TRUE(GVX::StaticData::PlayerDataDict.contains(362)) << "the footballer's record came with the list";

    int answers = 0;
    std::any received;
    const auto exchange = [&] {
        calls.RequestServerCall(std::make_shared<GVX::ExchangePlayers>(
            std::vector<std::int32_t>(high.begin(), high.end()),
            [&](const std::any& card) {
                ++answers;
                received = card;
            },
            "season-high-rated"));
    };
    exchange();
    ASSERT_TRUE(pump([&] { return answers == 1; }));
    const auto* card = std::any_cast<GVX::Player>(&received);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->PlayerID, 362);
    EXPECT_EQ(card->CardType, GVX::CardConstants::PlayerCardType::CaptainCard);
    GVX::GVXAccount account;
    EXPECT_EQ(account.CompletedExchangeChallenges(), (std::vector<std::string>{"season-high-rated"}));
    for (int id : high) EXPECT_FALSE(account.GetPlayer(id)) << id;
    ASSERT_TRUE(pump([&] { return AjaxRequest::InFlight() == 0; }));  // the profile save after it

    // The same challenge again, with five cards the user still owns: the
    // backend refuses it and nothing changes.
    high.assign(others.begin(), others.begin() + 5);
    const std::size_t owned = account.Players().size();
    failModals.clear();
    serverCallErrors.clear();
    exchange();
    ASSERT_TRUE(pump([&] { return !failModals.empty(); }));
    EXPECT_EQ(failModals[0], "the exchange challenge is completed already");
    ASSERT_EQ(serverCallErrors.size(), 1u) << "the screen that sent it hears of the refusal";
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(account.Players().size(), owned);
    loadCustomerRecord();
    EXPECT_EQ(GVX::GVXAccount().Players().size(), owned) << "the stored record kept every card";
    for (int id : others) EXPECT_TRUE(GVX::GVXAccount().GetPlayer(id)) << id;
}

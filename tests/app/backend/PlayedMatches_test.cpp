// Matches played through the real backend and the account read back by the
// client: after each result the customer record still loads whole, the
// match-ready reply applies, and the next match is played on the same
// account.
#include "BackendClientFixture.h"

#include "app/account/CustomerDataLoadFailed.h"
#include "app/account/GVXAccount.h"
#include "app/backend/requests/GetMatchReadyData.h"

using json = nlohmann::json;

namespace {

struct LoadFailures {
    std::vector<std::string> messages;
    void on(const GVX::CustomerDataLoadFailed& e) { messages.push_back(e.Message); }
};

}  // namespace

class PlayedMatchesTest : public BackendClientTest {
protected:
    // An offline match through the backend, as the match scene reports it.
    void playOffline(int homeGoals, int awayGoals) {
        const json started = postAsUser("StartOfflineMatch", json::object());
        ASSERT_TRUE(started.value("success", false)) << started.dump();
        const json ended = postAsUser("SubmitOfflineMatchResult", {{"matchId", started["matchId"]},
                                                                    {"homeGoals", homeGoals},
                                                                    {"awayGoals", awayGoals},
                                                                    {"opponentName", "Rovers"}});
        ASSERT_TRUE(ended.value("success", false)) << ended.dump();
    }
    // A fresh load of the whole record, which must read.
    void reload() {
        CustomerDataController::Instance().CustomerDataHolder.reset();
        loadCustomerRecord();
        EXPECT_TRUE(failures.messages.empty()) << failures.messages.front();
    }
    void matchReady() {
        bool ready = false;
        calls.RequestServerCall(std::make_shared<GVX::GetMatchReadyData>([&] { ready = true; }));
        ASSERT_TRUE(pump([&] { return ready; }));
        EXPECT_TRUE(failModals.empty()) << failModals.front();
    }
    void SetUp() override {
        BackendClientTest::SetUp();
        bus.AddListener(&failures, &LoadFailures::on);
        loadCustomerRecord();
        createClub();
    }
    LoadFailures failures;
};

TEST_F(PlayedMatchesTest, AfterEachOfflineResultTheAccountLoadsAndTheNextMatchIsPlayed) {
    playOffline(3, 1);
    reload();
    GVX::GVXAccount account;
    ASSERT_EQ(account.LastFixtures().size(), 1u);
    EXPECT_EQ(account.LastFixtures()[0].Result, GVX::GVXConstants::MatchResult::Win);
    EXPECT_EQ(account.LastFixtures()[0].opponentName, "Rovers");
    EXPECT_EQ(account.LastFixtures()[0].goalsScored, 3);
    EXPECT_EQ(account.LastFixtures()[0].goalsConceded, 1);
    EXPECT_EQ(account.Club().TotalWins, 1);
    EXPECT_EQ(account.Club().TotalGoals, 3);
    matchReady();

    playOffline(0, 2);
    reload();
    matchReady();
    ASSERT_EQ(account.LastFixtures().size(), 2u);
    EXPECT_EQ(account.LastFixtures()[1].Result, GVX::GVXConstants::MatchResult::Lose);
    playOffline(1, 1);
    reload();
    EXPECT_EQ(account.LastFixtures()[2].Result, GVX::GVXConstants::MatchResult::Draw);
    EXPECT_EQ(account.Club().GetNumberOfMatchesPlayed(), 3);
    EXPECT_EQ(account.SeasonalData().Wins, 1);
}

/*
 * Checks the season and division counters, the statistics drawn from past fixtures, the account's
 * division history and the rules a user's tournament run takes over. The fixture-list statistics
 * are worked out from their arguments alone. The account tests go through global state instead:
 * the customer record supplies the user's division and history, and GVXMetaData supplies the list
 * of divisions, so both are set before a test and cleared after it.
 */
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/json/JsonFields.h"
#include "app/records/DivisionStats.h"
#include "app/records/Tournament.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;
using R = GVXConstants::MatchResult;

PastFixture fixture(std::int32_t scored, std::int32_t conceded) {
    PastFixture f;
    f.goalsScored = scored;
    f.goalsConceded = conceded;
    return f;
}

TEST(DivisionRecords, NewRecordsAndTheirCounts) {
    UsersDivision division;
    EXPECT_EQ(division.GetGamesRemaining(), 10);
    division.Wins = 3;
    division.Draws = 2;
    division.Losses = 1;
    // PlayedGames is set to 9 to disagree with the results on purpose: games played is 3 + 2 + 1 =
    // 6, and 10 - 6 leaves 4.
    division.PlayedGames = 9;
    EXPECT_EQ(division.GetGamesRemaining(), 4);
    EXPECT_EQ(division.GetGamesPlayed(), 6);

    Season season;
    season.WonMatch();
    season.DrawMatch();
    season.LostMatch();
    EXPECT_EQ(season.PointsEarned, 9);
    EXPECT_EQ(season.MatchesPlayed, 0);

    const PastFixture blank;
    EXPECT_EQ(blank.opponentName, "Dec");
    EXPECT_EQ(blank.Result, R::Draw);
    EXPECT_EQ(blank.goalsScored + blank.goalsConceded, 0);
}

TEST(DivisionRecords, BiggestWinAndBiggestLoss) {
    // The biggest loss is the widest defeat, written conceded first.
    struct Case {
        std::vector<PastFixture> fixtures;
        const char* win;
        const char* loss;
    };
    // Wins and losses are ranked by goal margin, and the first fixture wins a tie. In the last row
    // 2-0 and 4-2 both have a margin of 2, so 2-0 is kept; 1-4 and 0-3 both have 3, so the loss
    // reads 4-1. Draws count for neither, and a dash stands for no such match.
    const Case cases[] = {
        {{fixture(3, 0), fixture(1, 2), fixture(0, 4), fixture(2, 2)}, "3-0", "4-0"},
        {{fixture(1, 2), fixture(0, 1), fixture(5, 6)}, "-", "2-1"},
        {{fixture(2, 2), fixture(0, 0)}, "-", "-"},
        {{}, "-", "-"},
        {{fixture(2, 0), fixture(4, 2), fixture(1, 4), fixture(0, 3)}, "2-0", "4-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DivisionStats::GetBiggestWin(c.fixtures), c.win);
        EXPECT_EQ(DivisionStats::GetBiggestLoss(c.fixtures), c.loss);
    }
    // Only the user's own goals are added: 3 + 1 + 0 + 2 = 6.
    EXPECT_EQ(DivisionStats::GetTotalGoalsScored(cases[0].fixtures), 6);

    Player a, b, c;
    a.PlayerID = 1, a.GoalsScored = 4;
    b.PlayerID = 2, b.GoalsScored = 7;
    c.PlayerID = 3, c.GoalsScored = 7;
    // Players 2 and 3 both have 7 goals, and the earlier one in the list is returned.
    EXPECT_EQ(DivisionStats::GetTopGoalScorer({a, b, c})->PlayerID, 2);
    EXPECT_FALSE(DivisionStats::GetTopGoalScorer({}).has_value());
}

class AccountDivisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"userdata",
              {{"GVX_Division", {{"DivisionID", 3}}},
               {"GVX_DivisionTrackedData",
                {{"9", {{"Champions", 2}, {"Promotions", 1}}}, {"4", {{"Champions", 1}, {"Relegations", 2}}}}}}}});
        GVXMetaData::DivisionData = {};
    }
    // The controller and GVXMetaData outlive the fixture, so whatever is left in them would reach
    // the next test.
    void TearDown() override {
        CustomerDataController::Instance().CustomerDataHolder.reset();
        GVXMetaData::DivisionData = {};
        GVXMetaData::Sections.clear();
    }
};

TEST_F(AccountDivisionTest, HistoryTotals) {
    EXPECT_EQ(DivisionStats::GetNumberOfPromotions(), 2);
    // Titles are summed over the history entries, 2 + 1 = 3; an entry without a Relegations member
    // adds nothing to that total.
    EXPECT_EQ(DivisionStats::GetUserNumberOfTitles(), 3);
    EXPECT_EQ(DivisionStats::GetNumberOfRelegations(), 2);
    EXPECT_EQ(DivisionStats::GetUserHighestDivision(), 1);
    GVXAccount().SetDivisionHistory({});
    EXPECT_EQ(DivisionStats::GetUserHighestDivision(), 0);
}

TEST_F(AccountDivisionTest, TheDivisionsOfTheServerMetadataNormaliseTheUsersDivision) {
    GVXAccount account;
    // The results fit the number of divisions less the user's DivisionID of 3: 0 - 3 = -3 here,
    // and 10 - 3 = 7 once ten are loaded.
    EXPECT_EQ(account.DivisionNumberNormalised(), -3) << "no divisions loaded yet";
    json divisions = json::array();
    for (int id = 1; id <= 10; ++id) divisions.push_back({{"DivisionID", id}, {"PromoCriteria", 20}});
    // DivisionData appears twice because the outer key names the section and the inner one the
    // list inside it.
    GVXMetaData::UpdateMetaData({{"GVXMetaData", {{"DivisionData", {{"DivisionData", divisions}}}}}});
    EXPECT_EQ(account.DivisionNumberNormalised(), 7);
    EXPECT_EQ(GVXMetaData::DivisionData.Divisions.at(4).PromoCriteria, 20);

    // Another section leaves the divisions; a broken one reaches the caller
    // and leaves them too.
    GVXMetaData::UpdateMetaData({{"GVXMetaData", {{"PackData", json::object()}}}});
    EXPECT_EQ(account.DivisionNumberNormalised(), 7);
    EXPECT_THROW(GVXMetaData::UpdateMetaData({{"GVXMetaData", {{"DivisionData", {{"DivisionData", "ten"}}}}}}),
                 Json::FormatError);
    EXPECT_EQ(account.DivisionNumberNormalised(), 7);
}

TEST(TournamentRecords, AUsersRunTakesTheRulesButNotTheAverageOrTheEnd) {
    Tournament rules;
    Json::Read(json{{"ID", 1}, {"Name", "Eighty"}, {"TotalGames", 6}, {"CountryIDs", {44}}, {"MinimumChemistry", 0},
                    {"MinPlayerRating", 80}, {"AveragePlayerRating", 85}, {"EndDate", 1717243500000},
                    {"LeagueDataIDs", json::array()}, {"PlayerThersehold", 3}},
               rules);
    EXPECT_TRUE(rules.HasCountryRequirments());
    EXPECT_FALSE(rules.HasLeagueRequirements());
    EXPECT_FALSE(rules.HasChemistryRequirement());
    EXPECT_TRUE(rules.HasMinRatingRequirement());
    // A run starts from the rules, yet the average of 85 is not carried over and reads 60, and the
    // end date is left unset.
    const UsersTournament run(rules);
    EXPECT_EQ(run.ID, TournamentID::EightyRated);
    EXPECT_EQ(run.TotalGames, 6);
    EXPECT_EQ(run.CountryIDs, (std::vector<std::int32_t>{44}));
    EXPECT_EQ(run.PlayerThersehold, 3);
    // A fresh tournament does have a chemistry requirement, so a 0 here shows that the value was
    // copied and is not the default.
    EXPECT_EQ(run.MinimumChemistry, 0);
    EXPECT_EQ(run.AveragePlayerRating, 60);
    EXPECT_FALSE(run.EndDate);
    EXPECT_EQ(json(Json::Write(run))["Loses"], 0);
    // A new tournament's defaults.
    const Tournament fresh;
    EXPECT_EQ(fresh.TotalGames, 10);
    EXPECT_EQ(fresh.MaxPlayerRating, 99);
    EXPECT_TRUE(fresh.HasChemistryRequirement());
}

}  // namespace

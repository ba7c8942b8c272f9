// The ratings table and its change queue: changes wait for the viewer's
// clock, an own goal is no goal of its scorer, cards show their marker, and a
// match without a ratings table records its goals and cards all the same.
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/RatingsTable.h"
#include "me/flow/engineStates.h"
#include "me/setup/cMatchStats.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

namespace {

using statstest::StateBuilder;
using statstest::StatsMatchFixture;
using stats::RatingsEventType;
using stats::RatingsTable;
using ME::TeamID;

std::shared_ptr<stats::ScoreEvent> goal(float time, bool own) {
    StateBuilder s;
    s.state->time = time;
    return std::make_shared<stats::ScoreEvent>(*s, own, true, TeamID::HOME, 9, TeamID::HOME, 7);
}

const RatingsTable::Row& row(const RatingsTable& table, TeamID side, int number) {
    return table.rows[side == TeamID::HOME ? 0 : 1].at(static_cast<std::size_t>(number - 1));
}

TEST(RatingsTable, AChangeWaitsUntilTheViewerHasReachedIt) {
    StatsMatchFixture fixture;
    ME::cMatch& m = fixture.match();
    float shown = m.time;
    stats::ScopedStatsMatch presenter(&m, [&shown] { return shown; });
    RatingsTable table;
    const float later = m.time + 30.0f;
    stats::MatchEventManager::Instance().AddNewEvent(goal(later, false), true);
    table.UpdatePlayerStats();
    EXPECT_EQ(row(table, TeamID::HOME, 9).goals, "");
    EXPECT_EQ(table.eventsMan.events.size(), 2u);  // the goal and the assist wait
    shown = later;
    table.UpdatePlayerStats();
    EXPECT_EQ(row(table, TeamID::HOME, 9).goals, "1");
    EXPECT_TRUE(table.eventsMan.events.empty());
}

TEST(RatingsTable, AnOwnGoalIsNoGoalOfItsScorer) {
    StatsMatchFixture fixture;
    RatingsTable table;
    auto& manager = stats::MatchEventManager::Instance();
    manager.AddNewEvent(goal(10.0f, true), true);
    manager.EventWaitingRoom(1e6f, 0.0f);
    ASSERT_EQ(table.eventsMan.events.size(), 1u);  // and nobody assists an own goal
    EXPECT_EQ(table.eventsMan.events[0].myType, RatingsEventType::OwnGoal);
    stats::ScopedStatsMatch presenter(&fixture.match(), [] { return 1e6f; });  // the viewer is past it
    table.UpdatePlayerStats();
    EXPECT_EQ(row(table, TeamID::HOME, 9).goals, "");
    EXPECT_EQ(row(table, TeamID::HOME, 9).ownGoals, "1");
}

TEST(RatingsTable, RowsShowRatingsSubstitutionsAndCards) {
    StatsMatchFixture fixture;
    ME::cMatch& m = fixture.match();
    ME::cTeamStats& home = m.matchStats->team(TeamID::HOME);
    RatingsTable table;
    table.UpdatePlayerStats();
    // A starter keeps the text the table was loaded with until his rating moves.
    EXPECT_EQ(row(table, TeamID::HOME, 4).rating, "6");
    home.playerStats[4]->performance = 7.4f;
    home.sub.emplace_back(3930.0f, 14, 4);
    home.playerStats[6]->yellowCards = 2;
    home.playerStats[6]->redCards = 1;
    table.UpdatePlayerStats();
    EXPECT_EQ(row(table, TeamID::HOME, 4).rating, "7.4");
    EXPECT_EQ(row(table, TeamID::HOME, 4).subTimeOff, "66");
    EXPECT_EQ(row(table, TeamID::HOME, 14).subTimeOn, "66");
    EXPECT_EQ(row(table, TeamID::HOME, 15).rating, "-");  // on the bench
    table.UpdateStatsFromEvent({6, TeamID::HOME, 1.0f, RatingsEventType::YellowCard});
    EXPECT_EQ(row(table, TeamID::HOME, 6).card, RatingsTable::Card::SecondYellow);
}

TEST(RatingsTable, WithoutATableGoalsAndCardsAreRecordedAllTheSame) {
    StatsMatchFixture fixture;
    ASSERT_EQ(RatingsTable::Instance(), nullptr);
    auto& manager = stats::MatchEventManager::Instance();
    manager.AddNewEvent(goal(10.0f, false), true);
    StateBuilder card;
    card.onBall(TeamID::HOME, 8, 8);
    card.info("type", std::string("card")).info("cardState", static_cast<std::int32_t>(ME::engineStates::RED_CARD));
    card.info("playerNum", static_cast<std::int32_t>(5));
    manager.AddNewEvent(std::make_shared<stats::IncidentEvent>(*card), true);
    manager.EventWaitingRoom(1e6f, 0.0f);
    EXPECT_EQ(manager.GetPlayerData(stats::MatchEventType::Goal, TeamID::HOME, 9), 1);
    EXPECT_EQ(manager.GetEventData(TeamID::AWAY)->GetRedCards(5), 1);
}

}  // namespace

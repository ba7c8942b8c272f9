// One side's counters as recorded events are counted: fouls and cards,
// goals with assists and own goals, dribbles, unknown numbers and thirds.
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/TeamEventData.h"
#include "me/team/cTeam.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using statstest::StateBuilder;
using statstest::StatsMatchFixture;
using stats::IncidentType;
using stats::MatchEventManager;
using ME::TeamID;

// Each case starts from a fresh TeamEventData, so the figures are what a single SetFoulLost call
// adds. With None that is one foul; with the other four incidents it is two, even for a bare
// warning that adds no card.
TEST(TeamEventData, AFoulWithACardCountsTwiceAsAFoul) {
    struct Case {
        IncidentType card;
        int fouls, yellows, reds, warnings;
    };
    const Case cases[] = {
        {IncidentType::None, 1, 0, 0, 0},
        {IncidentType::Warning, 2, 0, 0, 1},
        {IncidentType::YellowCard, 2, 1, 0, 0},
        {IncidentType::SecondYellowCard, 2, 1, 0, 0},  // a yellow, not a red
        {IncidentType::RedCard, 2, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.card));
        stats::TeamEventData counters(TeamID::AWAY);
        counters.SetFoulLost(6, c.card);
        EXPECT_EQ(counters.GetFoulsConceded(6), c.fouls);
        EXPECT_EQ(counters.GetYellowCards(6), c.yellows);
        EXPECT_EQ(counters.GetRedCards(6), c.reds);
        EXPECT_EQ(counters.GetWarnings(6), c.warnings);
    }
}

// A goal of the side's player 9 with the given assist.
std::shared_ptr<stats::ScoreEvent> goal(TeamID side, bool own, TeamID assistTeam, int assister) {
    StateBuilder s;
    s.state->time = 50.0f;
    s.infoAt("shotPosition", 30, 0);
    // The flag for an assist is derived from the assisting side, so a goal built with UNDEFINED
    // has no assister and the number passed along with it is a mere filler.
    return std::make_shared<stats::ScoreEvent>(*s, own, assistTeam != TeamID::UNDEFINED, side, 9, assistTeam,
                                               assister);
}

TEST(TeamEventData, GoalsAssistsAndOwnGoals) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    // A conceded goal is booked on a keeper's number, not on the side as a whole, so the numbers
    // are asked of the match rather than fixed here.
    const int homeKeeper = fixture.match().team(TeamID::HOME)->getKeeperNum();
    const int awayKeeper = fixture.match().team(TeamID::AWAY)->getKeeperNum();
    manager.AddNewEvent(goal(TeamID::HOME, false, TeamID::HOME, 7), true);   // assisted by a team-mate
    manager.AddNewEvent(goal(TeamID::HOME, false, TeamID::AWAY, 4), true);   // the assist of the other side
    manager.AddNewEvent(goal(TeamID::HOME, true, TeamID::UNDEFINED, 0), true);  // an own goal
    // The goals carry the time 50 and were added with the waiting flag set; running the waiting
    // room at 1e6 is far past them, so all three are counted before the queries below.
    manager.EventWaitingRoom(1e6f, 0.0f);
    stats::TeamEventData& home = *manager.GetEventData(TeamID::HOME);
    stats::TeamEventData& away = *manager.GetEventData(TeamID::AWAY);
    // The own goal leaves this figure at two. The goal with an assister from the other side still
    // counts for its scorer, but away's number 4 gets no assist for it.
    EXPECT_EQ(home.GetGoalsScored(9), 2);
    EXPECT_EQ(home.GetAssists(7), 1);
    EXPECT_EQ(away.GetAssists(4), 0);
    EXPECT_EQ(home.GetOwnGoals(9), 1);
    // The side given to an own goal is the scorer's own. The two proper goals of home therefore go
    // against the away keeper, and the own goal goes against home's keeper.
    EXPECT_EQ(away.GetGoalsConceded(awayKeeper), 2);
    EXPECT_EQ(home.GetGoalsConceded(homeKeeper), 1);
    EXPECT_EQ(manager.GetOwnGoalData(TeamID::HOME, 9), 1);
}

// The own goal is the single event added here, so nothing else could mark number 9 as having taken
// part. Having an own goal on record and having taken part are separate facts.
TEST(TeamEventData, AnOwnGoalAloneSetsNoTookPartFlag) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    manager.AddNewEvent(goal(TeamID::HOME, true, TeamID::UNDEFINED, 0), true);
    manager.EventWaitingRoom(1e6f, 0.0f);
    EXPECT_FALSE(manager.DidPlayerTakePartInMatch(TeamID::HOME, 9));
}

// The order of the queries matters: GetGoalsScored must come first, because GetShots registers
// number 40 as a side effect and places it at the end of the player list.
TEST(TeamEventData, PlainQueriesLeaveAnUnknownNumberOutAddingOnesRegisterIt) {
    stats::TeamEventData counters(TeamID::HOME);
    EXPECT_EQ(counters.GetGoalsScored(40), 0);
    EXPECT_FALSE(counters.doesIdExist(40));
    EXPECT_EQ(counters.GetShots(40), 0);
    EXPECT_TRUE(counters.doesIdExist(40));
    EXPECT_EQ(counters.GetTeamPlayers().back(), 40);
    // Setters that count only a known player ignore an unknown one.
    counters.SetFoulWon(41);
    counters.SetGoalConceded(41);
    EXPECT_FALSE(counters.doesIdExist(41));
}

// The four x values lie just either side of the boundaries near -17.333 and 17.333, giving counts
// of 1, 2 and 1. Before the first position the shares are NaN, not zero, so a caller that displays
// them has to expect that.
TEST(ThirdData, SortsByLengthAndHasNoShareOfNothing) {
    stats::ThirdData thirds;
    const auto none = thirds.GetThirdPercentages();
    for (float p : none) EXPECT_TRUE(std::isnan(p));
    for (float x : {-17.34f, -17.33f, 17.33f, 17.34f}) thirds.AddPosition(stats::StatsVector{x, 0, 0});
    thirds.AddPosition(std::nullopt);  // logged and ignored
    EXPECT_EQ(thirds.GetThirdData(), (std::array<float, 3>{1, 2, 1}));
    // The shares are taken over four positions. Had the missing position been counted, the outer
    // thirds would show 20 instead of 25.
    EXPECT_EQ(thirds.GetThirdPercentages(), (std::array<float, 3>{25, 50, 25}));
}

TEST(TeamEventData, PassFiguresStopAtWhatTheViewerHasSeenShotFiguresDoNot) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    // The presenter's clock reads this variable by reference, so assigning to it moves the viewer.
    // It is declared before the presenter and so outlives it.
    float shown = 0.0f;
    stats::ScopedStatsMatch presenter(&fixture.match(), [&shown] { return shown; });
    StateBuilder s;
    s.player(TeamID::HOME, 4, 0, 0).player(TeamID::HOME, 8, 5, 0).onBall(TeamID::HOME, 8, 4);
    s.state->time = fixture.match().time + 30.0f;
    manager.AddNewEvent(std::make_shared<stats::PassEvent>(*s, 4), false);
    StateBuilder shot;
    shot.state->time = s.state->time;
    shot.state->prevTeamInPlay = TeamID::HOME;
    shot.state->prevPlayerOnBall = 9;
    manager.AddNewEvent(std::make_shared<stats::ShotEvent>(*shot, false, false), false);
    stats::TeamEventData& home = *manager.GetEventData(TeamID::HOME);
    shown = fixture.match().time;
    // Pass and shot both lie 30 seconds ahead of the viewer. The pass is held back at query time,
    // while the shot is counted at once.
    EXPECT_EQ(home.GetStatsForPasses(TeamID::HOME)[0].total, 0);
    EXPECT_EQ(home.GetStatsForShots(TeamID::HOME).total, 1);
    // Reaching the pass's exact time is enough, and no further event or update call is needed,
    // since the clock is read anew by the query.
    shown = s.state->time;
    EXPECT_EQ(home.GetStatsForPasses(TeamID::HOME)[0].total, 1);
}

}  // namespace

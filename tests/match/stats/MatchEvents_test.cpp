// The recorded event classes built from engine states: fallbacks of the
// goal's and the shot's positions, cards and their ratings, the drawing
// helpers.
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/RatingsTable.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cBall.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

namespace {

using statstest::StateBuilder;
using statstest::StatsMatchFixture;
using stats::RatingsEventType;
using ME::TeamID;

// The shooter's position has several possible sources, tried in a fixed order. Each case makes the
// sources differ so that the resulting x tells which one was used.
TEST(ScoreEvent, TakesTheShooterPositionFromTheFirstEntryPresent) {
    StatsMatchFixture fixture;
    {
        StateBuilder s;
        // Both entries are present with different values, 30 here and 20 in the previous state's
        // info, so x 20 proves the order.
        s.infoAt("shotPos", 30, 5);
        s.state->prevEngineStateInfo = ME::makeRef<ME::cStateInfo>();
        s.state->prevEngineStateInfo->set("shotPosition", ME::makeRef<ME::v3d>(20.0f, 1.0f, 0.0f));
        stats::ScoreEvent goal(*s, false, false, TeamID::HOME, 9, TeamID::UNDEFINED, 0);
        EXPECT_NEAR(goal.GetShotPosition().x, 20.0f, 0.01f);  // the previous "shotPosition" before "shotPos"
        // The assister was passed as 0 with no side; the event reports that as -1, not as player
        // 0.
        EXPECT_EQ(goal.Assist(), -1);
        EXPECT_EQ(goal.AssistingTeam(), TeamID::UNDEFINED);
    }
    {
        // None of the entries: the scorer's second run section in the previous saved state.
        ME::cMatch& m = fixture.match();
        StateBuilder previous;
        previous.player(TeamID::HOME, 9, 10, 10);
        auto run = previous.state->teams[TeamID::HOME]->players[0]->personState.run;
        auto to = ME::makeRef<ME::v3d>(33.0f, -4.0f, 0.0f);
        auto still = ME::makeRef<ME::v3d>(0.0f, 0.0f, 0.0f);
        // Adds a section that leads to (33, -4), away from the player's own place at (10, 10), so
        // the result shows that the run was read and not where he stood.
        ME::cRun::addSection(run.get(), 0.5f, to.get(), still.get());
        m.stateHistory.push_back(previous.state);
        // The previous saved state is the last but one in the history. This empty state on top
        // moves the prepared one into that place; without it the fallback would look at the wrong
        // state.
        m.stateHistory.push_back(ME::makeRef<ME::cState>());
        // Left without any shot entry, so that the constructor has to go on to the saved run.
        StateBuilder s;
        stats::ScoreEvent goal(*s, false, false, TeamID::HOME, 9, TeamID::UNDEFINED, 0);
        EXPECT_NEAR(goal.GetShotPosition().x, 33.0f, 0.01f);
        EXPECT_NEAR(goal.GetShotPosition().y, -4.0f, 0.01f);
    }
}

TEST(ShotEvent, WithoutAnEndPositionIsPlacedAtTheBallJustBeforeTheNextState) {
    StatsMatchFixture fixture;
    StateBuilder s;
    // The state is tied to the match's own clock, because the fallback asks the match's ball where
    // it will be at a time taken from this state.
    s.state->time = fixture.match().time;
    s.state->nextStateTime = fixture.match().time + 2.0f;
    s.state->prevBallPos = ME::makeRef<ME::v3d>(25.0f, 3.0f, 0.0f);
    stats::ShotEvent shot(*s, false, true);
    // Works out the expected place independently, 0.1 before the next state, to compare it with
    // the position the event chose.
    const ME::Ref<ME::v3d> ball = fixture.match().ball->getPositionAbs(s.state->nextStateTime - 0.1f);
    EXPECT_NEAR(shot.BallPosition().x, ball->vx, 0.02f);
    EXPECT_NEAR(shot.ShooterPosition().x, 25.0f, 0.01f);  // no shooter entries: the ball before the state
    EXPECT_TRUE(shot.ShotBlocked());
    // The shot takes its own shooter out of the players to be drawn, so the answer for him is
    // false.
    EXPECT_FALSE(shot.ShouldRenderPlayer(s.state->prevTeamInPlay, s.state->prevPlayerOnBall));
}

TEST(IncidentEvent, CardsRateTheOffenderOfTheOtherSide) {
    StatsMatchFixture fixture;
    // The incident is never handed this table, yet its rating arrives here, so the table has to
    // exist before the incidents are built.
    stats::RatingsTable table;
    struct Case {
        int cardState;
        stats::IncidentType type;
        bool rated;
        RatingsEventType rating;
    };
    // A second yellow keeps its own incident type but is rated as an ordinary yellow card. A
    // warning is not rated at all, so the rating in its row is only a filler that is never
    // compared.
    const Case cases[] = {
        {ME::engineStates::YELLOW_CARD, stats::IncidentType::YellowCard, true, RatingsEventType::YellowCard},
        {ME::engineStates::RED_CARD, stats::IncidentType::RedCard, true, RatingsEventType::RedCard},
        {ME::engineStates::SECOND_YELLOW_CARD, stats::IncidentType::SecondYellowCard, true,
         RatingsEventType::YellowCard},
        {ME::engineStates::NO_CARD, stats::IncidentType::Warning, false, RatingsEventType::Goal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardState);
        // The table is shared by the rows; clearing it makes the size below the number of ratings
        // from this one incident.
        table.eventsMan.events.clear();
        StateBuilder s;
        // HOME is on the ball, so the offender, number 5, belongs to the other side. The rating
        // must go to AWAY's 5 and not to the player on the ball.
        s.onBall(TeamID::HOME, 8, 8);
        s.info("type", std::string("card")).info("cardState", static_cast<std::int32_t>(c.cardState));
        s.info("playerNum", static_cast<std::int32_t>(5)).infoAt("foulPos", 10, 10);
        stats::IncidentEvent incident(*s);
        EXPECT_EQ(incident.MyIncidentType(), c.type);
        EXPECT_EQ(incident.GetTeamOfCausingPlayer(), TeamID::AWAY);
        ASSERT_EQ(table.eventsMan.events.size(), c.rated ? 1u : 0u);
        if (c.rated) {
            EXPECT_EQ(table.eventsMan.events[0].player, 5);
            EXPECT_EQ(table.eventsMan.events[0].team, TeamID::AWAY);
            EXPECT_EQ(table.eventsMan.events[0].myType, c.rating);
        }
    }
    // A foul without a position adds no thirds; one with a position does.
    StateBuilder s;
    // Here AWAY has the ball and no foul position is given, so this incident has no third to be
    // counted in.
    s.onBall(TeamID::AWAY, 8, 8).info("type", std::string("foul"));
    stats::IncidentEvent foul(*s);
    auto& manager = stats::MatchEventManager::Instance();
    EXPECT_EQ(manager.GetThirdData(TeamID::AWAY, stats::MatchEventType::Incident), (std::array<float, 3>{0, 0, 0}));
    // The figures are shares in percent, kept for the side on the ball. The four incidents of the
    // loop all lie at (10, 10), in the middle third, so HOME has 100 there, while AWAY's only foul
    // added nothing.
    EXPECT_EQ(manager.GetThirdData(TeamID::HOME, stats::MatchEventType::Incident), (std::array<float, 3>{0, 100, 0}));
}

TEST(MatchEvent, DrawingHelpers) {
    const stats::StatsVector p = stats::MatchEvent::GetCorrectPosition({10, 5, 1});
    // Only x changes sign for drawing; y and z stay as they are.
    EXPECT_EQ(p, (stats::StatsVector{-10, 5, 1}));
    stats::MatchEvent e;
    // The entry holds side and number together, so the other side's 4 is still drawn.
    e.AddPlayerToNotRender(TeamID::HOME, 4);
    EXPECT_FALSE(e.ShouldRenderPlayer(TeamID::HOME, 4));
    EXPECT_TRUE(e.ShouldRenderPlayer(TeamID::AWAY, 4));
    // The switch is static and overrides the list of each event. It is turned on again below
    // because other tests share it.
    stats::MatchEvent::FilterPlayers = false;
    EXPECT_TRUE(e.ShouldRenderPlayer(TeamID::HOME, 4));
    stats::MatchEvent::FilterPlayers = true;
    // OtherSide always names a real side: HOME gives AWAY, and anything else, BOTH and UNDEFINED
    // included, gives HOME.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY, TeamID::BOTH, TeamID::UNDEFINED})
        EXPECT_EQ(stats::OtherSide(side), side == TeamID::HOME ? TeamID::AWAY : TeamID::HOME);
}

}  // namespace

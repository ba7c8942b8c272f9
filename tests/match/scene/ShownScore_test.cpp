// The score on display: goal states count once the display reaches them,
// for the side they are credited to; a rollback's dropped future takes its
// goals with it, a replay counts nothing again, and a goal freed from the
// history before the display got to it still counts.
#include "match/scene/ShownScore.h"
#include "me/flow/cMatch.h"
#include "me/flow/cPlayerID.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cBall.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ME;

// A state of the history; a goal's players are (scorer, other player), and
// once live-updated its credit is the engine's own (the scorer first, the
// goal's type).
Ref<cState> State(float time, int code, std::int32_t count, std::vector<cPlayerID> players = {},
                  bool liveUpdated = false, int goalType = 0) {
    Ref<cState> s = makeRef<cState>();
    s->time = time;
    s->nextStateTime = time + 1.0f;
    s->clockTime = time;
    s->engineState = code;
    s->stateCount = count;
    if (!players.empty()) {
        s->engineStateInfo = makeRef<cStateInfo>();
        s->engineStateInfo->set("players", players);
        if (liveUpdated) s->engineStateInfo->set("goalType", static_cast<std::int32_t>(goalType));
    }
    s->liveUpdated = liveUpdated;
    return s;
}

Ref<cState> Goal(float time, std::int32_t count, TeamID scorer, int goalType = 0) {
    const TeamID other = scorer == TeamID::HOME ? TeamID::AWAY : TeamID::HOME;
    return State(time, engineStates::GOAL, count, {cPlayerID(9, scorer), cPlayerID(4, other)}, true, goalType);
}

TEST(ShownScore, AGoalWaitsForTheDisplayAndCountsForItsSide) {
    cMatch m;
    m.stateHistory = {State(0, engineStates::MATCH_FIRST_STATE, 0), State(10, engineStates::PLAYER_IN_CONTROL, 1),
                      Goal(20, 2, TeamID::AWAY), State(28, engineStates::KICK_OFF, 3),
                      // An own goal by a home player counts for the away side.
                      Goal(40, 4, TeamID::HOME, 4), Goal(50, 5, TeamID::HOME)};
    ShownScore score;
    score.Note(m);
    struct Case {
        float display;
        int home, away;
    };
    for (const Case c : {Case{19.9f, 0, 0}, Case{20.0f, 0, 1}, Case{39.0f, 0, 1}, Case{45.0f, 0, 2}, Case{60.0f, 1, 2}}) {
        score.Reach(c.display);
        EXPECT_EQ(score.home(), c.home) << c.display;
        EXPECT_EQ(score.away(), c.away) << c.display;
    }
    // Listed in the order reached, each with its scorer and type.
    struct Listed {
        float time;
        TeamID credited, scorerSide;
        int goalType;
    };
    const Listed listed[] = {{20, TeamID::AWAY, TeamID::AWAY, 0},
                             {40, TeamID::AWAY, TeamID::HOME, 4},
                             {50, TeamID::HOME, TeamID::HOME, 0}};
    auto expectListed = [&] {
        ASSERT_EQ(score.reached().size(), std::size(listed));
        for (std::size_t i = 0; i < std::size(listed); ++i) {
            const ShownGoal& g = score.reached()[i];
            EXPECT_EQ(g.time, listed[i].time) << i;
            EXPECT_EQ(g.clockTime, listed[i].time) << i;
            EXPECT_EQ(g.goal.credited, listed[i].credited) << i;
            EXPECT_EQ(g.goal.scorer.team, listed[i].scorerSide) << i;
            EXPECT_EQ(g.goal.scorer.playerNum, 9) << i;
            EXPECT_EQ(g.goal.goalType, listed[i].goalType) << i;
        }
    };
    expectListed();
    // A replay goes back over the goals: nothing counts or is listed again,
    // also when the states are noted once more.
    score.Note(m);
    score.Reach(15.0f);
    score.Reach(61.0f);
    EXPECT_EQ(score.home(), 1);
    EXPECT_EQ(score.away(), 2);
    expectListed();
}

TEST(ShownScore, ARollbackTakesTheGoalsOfTheDroppedFutureWithIt) {
    cMatch m;
    m.stateHistory = {State(0, engineStates::MATCH_FIRST_STATE, 0), State(10, engineStates::PLAYER_IN_CONTROL, 1),
                      Goal(30, 2, TeamID::HOME)};
    ShownScore score;
    score.Note(m);
    score.Reach(12.0f);
    // Rolled back to 15 and played again another way: a save, then an away
    // goal later on a new timeline.
    m.stateHistory.resize(2);
    m.stateHistory.push_back(State(30, engineStates::KEEPER_MAKING_SAVE, 2));
    Ref<cState> away = Goal(45, 3, TeamID::AWAY);
    away->timelineID = 1;
    m.stateHistory.push_back(away);
    score.Note(m);
    score.Reach(40.0f);
    EXPECT_EQ(score.home(), 0);
    EXPECT_EQ(score.away(), 0);
    score.Reach(45.0f);
    EXPECT_EQ(score.home(), 0);
    EXPECT_EQ(score.away(), 1);
    ASSERT_EQ(score.reached().size(), 1u);
    EXPECT_EQ(score.reached()[0].time, 45.0f);
    EXPECT_EQ(score.reached()[0].goal.credited, TeamID::AWAY);
}

TEST(ShownScore, AGoalFreedBeforeTheDisplayGotThereStillCounts) {
    cMatch m;
    m.stateHistory = {State(0, engineStates::MATCH_FIRST_STATE, 0), State(10, engineStates::PLAYER_IN_CONTROL, 1),
                      Goal(20, 2, TeamID::HOME), State(30, engineStates::KICK_OFF, 3)};
    ShownScore score;
    score.Note(m);
    // In fast mode the engine frees states the display has not reached.
    m.stateHistory.erase(m.stateHistory.begin() + 1, m.stateHistory.begin() + 3);
    score.Note(m);
    score.Reach(35.0f);
    EXPECT_EQ(score.home(), 1);
    EXPECT_EQ(score.away(), 0);
}

// Goals the engine's live update has not taken in (it trails generation by
// a minute): attributed by the engine's rule as noted, with the ball where
// it is at the goal's time and the sides' ends as they stand in the state;
// the live update, when it comes, records the same.
TEST(ShownScore, ANewGoalIsAttributedByTheEnginesRule) {
    QuietLog quiet;
    const TeamID H = TeamID::HOME, A = TeamID::AWAY;
    struct Case {
        int homeDirection;
        float ballX;
        cPlayerID first, second;
        TeamID credited;
        cPlayerID scorer;
        int goalType;
    };
    const std::vector<Case> cases = {
        {1, 40.0f, {9, H}, {7, H}, H, {9, H}, 0},
        {1, -40.0f, {9, A}, {1, H}, A, {9, A}, 0},
        {-1, -40.0f, {9, H}, {7, H}, H, {9, H}, 0},
        {-1, 40.0f, {9, A}, {4, A}, A, {9, A}, 0},
        // A defender's touch into his own goal, after the attacker's.
        {1, 40.0f, {4, A}, {9, H}, H, {4, A}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.homeDirection << " " << c.ballX);
        const auto engine = enginetest::makeServer(5);
        cMatch& m = *engine->match;
        m.teams.at(H)->setGoalDirection(c.homeDirection);
        m.teams.at(A)->setGoalDirection(-c.homeDirection);
        m.stateHistory = {State(0, engineStates::MATCH_FIRST_STATE, 0), State(10, engineStates::PLAYER_IN_CONTROL, 1)};
        // The ball comes to rest there a second before the goal.
        m.time = cMatch::simTime = 19.0f;
        m.ball->move(makeRef<v3d>(c.ballX, 0.0f, 0.0f));
        const Ref<cState> goal = State(20, engineStates::GOAL, 2, {c.first, c.second});
        goal->teams[H] = makeRef<cTeamState>();
        goal->teams[H]->goalDirection = c.homeDirection;
        goal->teams[A] = makeRef<cTeamState>();
        goal->teams[A]->goalDirection = -c.homeDirection;
        m.stateHistory.push_back(goal);
        ShownScore score;
        score.Note(m);
        score.Reach(20.0f);
        ASSERT_EQ(score.reached().size(), 1u);
        const GoalAttribution& a = score.reached()[0].goal;
        EXPECT_EQ(a.credited, c.credited);
        EXPECT_EQ(a.scorer.team, c.scorer.team);
        EXPECT_EQ(a.scorer.playerNum, c.scorer.playerNum);
        EXPECT_EQ(a.goalType, c.goalType);
        EXPECT_EQ(score.home() - score.away(), c.credited == H ? 1 : -1);
    }
}

}  // namespace

// The score on display: goal states count once the display reaches them,
// for the side they are credited to; a rollback's dropped future takes its
// goals with it, a replay counts nothing again, and a goal freed from the
// history before the display got to it still counts.
#include "match/scene/ShownScore.h"
#include "me/flow/cMatch.h"
#include "me/flow/cPlayerID.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/team/cTeamState.h"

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
    // A replay goes back over the goals: nothing counts again, also when
    // the states are noted once more.
    score.Note(m);
    score.Reach(15.0f);
    score.Reach(61.0f);
    EXPECT_EQ(score.home(), 1);
    EXPECT_EQ(score.away(), 2);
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

TEST(ShownScore, ANewGoalCountsForTheSideWhoseAttackingEndHoldsTheBall) {
    // Not live-updated yet: whoever the players are, the side attacking
    // the end the ball is at, by the home side's goal direction in the state
    // (toward +x without a team state), as the engine's live update credits it.
    struct Case {
        int homeDirection;  // 0: no team state
        float ballX;
        TeamID credited;
    };
    const std::vector<Case> cases = {
        {0, 40.0f, TeamID::HOME}, {0, -40.0f, TeamID::AWAY}, {1, -40.0f, TeamID::AWAY},
        {-1, -40.0f, TeamID::HOME}, {-1, 40.0f, TeamID::AWAY},
    };
    for (const Case& c : cases) {
        const Ref<cState> goal = State(20, engineStates::GOAL, 2, {cPlayerID(9, TeamID::AWAY), cPlayerID(1, TeamID::HOME)});
        if (c.homeDirection != 0) {
            goal->teams[TeamID::HOME] = makeRef<cTeamState>();
            goal->teams[TeamID::HOME]->goalDirection = c.homeDirection;
        }
        EXPECT_EQ(ShownScore::CreditedSide(*goal, c.ballX), c.credited) << c.homeDirection << " " << c.ballX;
    }
    // Once live-updated, the engine's own credit: the scorer's side, the
    // other for an own goal, wherever the ball is.
    EXPECT_EQ(ShownScore::CreditedSide(*Goal(20, 2, TeamID::AWAY), 40.0f), TeamID::AWAY);
    EXPECT_EQ(ShownScore::CreditedSide(*Goal(20, 2, TeamID::AWAY, 4), -40.0f), TeamID::HOME);
}

}  // namespace

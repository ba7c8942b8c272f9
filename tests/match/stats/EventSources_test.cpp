// The sources of recorded events beside the engine: the goal credit, the
// dribble tracker and the team composition monitor.
#include "match/stats/DribbleMoniter.h"
#include "match/stats/GVXStats.h"
#include "match/stats/GoalCredit.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/TeamPlayerChangeMoniter.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

namespace {

using statstest::StatsMatchFixture;
using stats::DribbleMoniter;
using stats::GoalCredit;
using stats::MatchEventManager;
using ME::TeamID;

// GoalCredit::Decide gets two reported players with their sides, then the attacking side and the
// shot's goal type. An attacker reported first is credited as read. If the first is a defender and
// the second an attacker, the second scores with no assist. Two defenders make it an own goal, and
// goal type 4 replaces the shot's type: A5 with A6 gives scorer A5, assister A6, but keeper A1
// with A5 passes the goal on to A5. No assist is written as side UNDEFINED with number 0.
TEST(GoalCredit, DecidesScorerAssistAndOwnGoal) {
    const TeamID H = TeamID::HOME, A = TeamID::AWAY, U = TeamID::UNDEFINED;
    struct Case {
        TeamID firstTeam;
        int first;
        TeamID secondTeam;
        int second;
        int type;
        TeamID scorerTeam;
        int scorer;
        TeamID assistTeam;
        int assister, goalType;
        const char* why;
    };
    // HOME attacks the end where the ball is.
    const Case cases[] = {
        {H, 9, H, 7, 0, H, 9, H, 7, 0, "the attacking side's scorer, as read"},
        {H, 9, H, 7, 1, H, 9, H, 7, 1, "the goal type is the shot's"},
        {A, 1, H, 9, 0, H, 9, U, 0, 0, "the defending keeper reported: the attacker scored"},
        {A, 1, A, 5, 0, A, 5, U, 0, 4, "the keeper and a defender: an own goal of the defender"},
        {A, 5, H, 9, 0, H, 9, U, 0, 0, "a defender reported, an attacker beside him: the attacker"},
        {A, 5, A, 6, 0, A, 5, A, 6, 4, "two defenders: an own goal of the first"},
        {H, 10, H, 10, 0, H, 10, U, 0, 0, "the scorer named twice (his own pass went in): no assist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const GoalCredit credit = GoalCredit::Decide(c.firstTeam, c.first, c.secondTeam, c.second, H, c.type);
        EXPECT_EQ(credit.scorerTeam, c.scorerTeam);
        EXPECT_EQ(credit.scorer, c.scorer);
        EXPECT_EQ(credit.assistTeam, c.assistTeam);
        EXPECT_EQ(credit.assister, c.assister);
        EXPECT_EQ(credit.goalType, c.goalType);
        // OwnGoal() has to agree with goal type 4 in every row, so a caller can rely on either.
        EXPECT_EQ(credit.OwnGoal(), c.goalType == 4);
    }
}

// A dribble enters the event list when it starts, before its length is known, and EndDribble takes
// it out again if it was too short. The minimum of 10 m is inclusive: 10.0 stays and 9.9 goes.
TEST(DribbleMoniter, KeepsADribbleOfTheMinimumAndDropsAShorterOne) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    struct Case {
        float length;
        bool kept;
    };
    // The short dribble runs first on the same fixture, so the totals checked after the loop show
    // whether a dropped dribble left anything behind.
    for (const Case& c : {Case{9.9f, false}, Case{10.0f, true}}) {
        SCOPED_TRACE(c.length);
        // Taken anew for each case because the list carries over: it is the size with no dribble
        // open, so a dropped dribble must bring the list back to exactly this.
        const std::size_t before = manager.AllEvents().size();
        DribbleMoniter::StartDribble({0, 0, 0}, 8, TeamID::HOME, 10.0f);
        EXPECT_EQ(manager.AllEvents().size(), before + 1);  // listed at once
        DribbleMoniter::EndDribble({c.length, 0, 0}, 14.0f);
        // An index of -1 means no dribble is open, and it has to come back whether the event was
        // kept or dropped.
        EXPECT_EQ(DribbleMoniter::currentDribbleEventIndex, -1);
        EXPECT_EQ(manager.AllEvents().size(), before + (c.kept ? 1 : 0));
    }
    stats::TeamEventData& home = *manager.GetEventData(TeamID::HOME);
    EXPECT_EQ(home.dribbleCount->at(8), 1);
    // 10 and not 19.9: the 9.9 m dribble added neither to the count nor to the distance.
    EXPECT_NEAR(home.GetDribbleDistance(8), 10.0f, 0.02f);
    EXPECT_FALSE(home.DidPlayerTakePartInMatch(8));  // a dribble alone is no part taken
}

TEST(DribbleMoniter, StartingWhileOneIsOpenClosesItThere) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    DribbleMoniter::StartDribble({0, 0, 0}, 8, TeamID::HOME, 10.0f);
    // No EndDribble comes between the two starts. The second start ends the first dribble at its
    // own position and time, so the first runs from x 0 to 12, passes the 10 m minimum and stays
    // listed beside the new one.
    DribbleMoniter::StartDribble({12, 0, 0}, 9, TeamID::HOME, 13.0f);
    ASSERT_EQ(manager.AllEvents().size(), 2u);
    const auto& first = static_cast<const stats::DribbleEvent&>(*manager.AllEvents()[0]);
    EXPECT_EQ(first.dribbleFinishTime, 13.0f);
    EXPECT_NEAR(first.DribbleEndPosition().x, 12.0f, 0.01f);
    // The dribbler is known by number and side together: 9 of HOME is the current one, while 9 of
    // AWAY counts as a change.
    EXPECT_FALSE(DribbleMoniter::HasDribblerChanged(9, TeamID::HOME));
    EXPECT_TRUE(DribbleMoniter::HasDribblerChanged(9, TeamID::AWAY));
}

TEST(DribbleMoniter, AnOpenDribbleDoesNotSurviveIntoTheNextMatch) {
    {
        // The inner scope ends this fixture while the dribble is still open. The tracker's state
        // is static and would outlive it unless the next match start clears it.
        StatsMatchFixture fixture;
        DribbleMoniter::StartDribble({0, 0, 0}, 8, TeamID::HOME, 10.0f);
        ASSERT_TRUE(DribbleMoniter::WasDribblingLastCheck());
    }
    StatsMatchFixture next;  // a new match start
    EXPECT_EQ(DribbleMoniter::currentDribbleEventIndex, -1);
    EXPECT_FALSE(DribbleMoniter::WasDribblingLastCheck());
    // The next match's first dribble opens cleanly and ends in its own list.
    DribbleMoniter::StartDribble({0, 0, 0}, 3, TeamID::AWAY, 1.0f);
    // A start closes whatever is still open, so an index left from the old match would have made
    // the start above act on an event that this match's list never held. With it cleared, the 20 m
    // dribble is the only entry and counts for AWAY's player 3.
    DribbleMoniter::EndDribble({20, 0, 0}, 3.0f);
    ASSERT_EQ(MatchEventManager::Instance().AllEvents().size(), 1u);
    EXPECT_EQ(MatchEventManager::Instance().GetEventData(TeamID::AWAY)->dribbleCount->at(3), 1);
}

TEST(DribbleMoniter, AStaleIndexIsForgottenAndLeavesTheListAlone) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    DribbleMoniter::StartDribble({0, 0, 0}, 8, TeamID::HOME, 10.0f);
    // Takes the event away behind the tracker's back: its index still says 0, but the list is now
    // empty.
    manager.RemoveEvent(0);
    // At 20 m this dribble is long enough to be kept, so the empty list below cannot be put down
    // to the minimum length. EndDribble has to notice that its event is gone, reset the index and
    // touch nothing.
    DribbleMoniter::EndDribble({20, 0, 0}, 12.0f);
    EXPECT_EQ(DribbleMoniter::currentDribbleEventIndex, -1);
    EXPECT_TRUE(manager.AllEvents().empty());
}

TEST(TeamPlayerChangeMoniter, ReportsOnlyPlayersNewlyOnThePitch) {
    StatsMatchFixture fixture;
    stats::TeamPlayerChangeMoniter& monitor = stats::TeamPlayerChangeMoniter::Instance();
    std::vector<std::pair<TeamID, int>> seen;
    // The address of the vector serves as the listener's key, and the same key removes it at the
    // end. The lambda holds the vector by reference.
    monitor.AddTeamChangeListener(&seen, [&seen](TeamID side, int n) { seen.emplace_back(side, n); });
    monitor.PerformTeamCompositionChangeCheck();
    EXPECT_TRUE(seen.empty());  // the first check only learns the line-ups
    ME::cTeam* home = fixture.match().team(TeamID::HOME);
    // Player 14 is in the team's cache but not yet in its players, which is how a substitute on
    // the bench looks here. Setting him in players below is what puts him on the pitch for the
    // monitor.
    ME::cPlayer* substitute = home->playerCache.get(14);
    ASSERT_NE(substitute, nullptr);
    home->players.set(14, substitute);
    monitor.PerformTeamCompositionChangeCheck();
    // One report for one newcomer: the players already learnt in the first check are not announced
    // again.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(TeamID::HOME, 14));
    // The event manager's counters heard of him too.
    MatchEventManager::Instance().AddNewEvent(std::make_shared<stats::MatchEvent>(), false);
    // Forgetting 14 in the remembered HOME line-up makes the next check find him new and report
    // him a second time, now that the manager has been given an event.
    monitor.homeLastChange.erase(14);
    monitor.PerformTeamCompositionChangeCheck();
    EXPECT_TRUE(MatchEventManager::Instance().GetEventData(TeamID::HOME)->doesIdExist(14));
    // The monitor is shared through Instance() and outlives this test, so the listener must go
    // before the vector it writes to does.
    monitor.RemoveTeamChangeListener(&seen);
}

}  // namespace

// The match hands its recorder the state it stood at before each message:
// a state comes again after a rollback, and the last message's state only
// through ProcessLastState.
TEST(GVXStats, EachStateOnceInTimeOrderAndTheLastStateToo) {
    StatsMatchFixture fixture;
    stats::GVXStats recorder;
    // The state count is the same in each state built here, so the recorder can tell them apart by
    // time and not by number. The state is returned as a counted reference and outlives its
    // builder.
    auto state = [](float time, int code) {
        statstest::StateBuilder b;
        b.state->time = time;
        b.state->stateCount = 1;
        b.state->engineState = code;
        return b.state;
    };
    struct Step {
        float time;
        int code;
        int seen;  // the engine state the recorder then holds
    } steps[] = {{10.0f, 3, 3}, {5.0f, 7, 3}, {10.0f, 8, 3}, {12.0f, 4, 4}};
    // A state is taken only if its time is later than the last one taken. Time 10 sets code 3;
    // time 5 is older and time 10 comes again, so codes 7 and 8 are ignored; time 12 moves on to
    // code 4.
    for (const Step& step : steps) {
        recorder.ProcessStatChanges(state(step.time, step.code).get());
        EXPECT_EQ(recorder.engineState, step.seen) << step.time;
    }
    ME::cMatch& match = fixture.match();
    // ProcessLastState gets the match and not a state, so the final state has to be the newest
    // entry of the history.
    match.stateHistory.push_back(state(20.0f, 9));
    recorder.ProcessLastState(match);
    EXPECT_EQ(recorder.engineState, 9);
    // A waiting event is counted by the next state only; the last one is not processed twice.
    MatchEventManager::Instance().AddNewEvent(std::make_shared<stats::ClearanceEvent>(*state(20.0f, 9), stats::StatsVector{0, 0, 0}), true);
    recorder.ProcessLastState(match);
    EXPECT_EQ(MatchEventManager::Instance().WaitingCount(), 1u);
    // Takes the added state off again so that the history ends as it was before the test pushed
    // it.
    match.stateHistory.pop_back();
}

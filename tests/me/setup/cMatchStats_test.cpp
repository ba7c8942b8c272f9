/*
 * Drives the match statistics through a subclass that replaces the clock, the period and the goal
 * counter, so that no engine is needed. Each register call updates side totals and, depending on
 * the event, player entries indexed by shirt number, lists of player numbers and timed records.
 * Card, goal, substitution and injury times are stored as whole seconds, with a cap in the second
 * half. Tests clear the change flags before the call they examine, since a fresh object starts
 * with them set. The last test uses the plain class to show what happens without the engine.
 */
#include "me/setup/cMatchStats.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using ME::cMatchStats;
using ME::TeamID;

constexpr TeamID HOME = TeamID::HOME;
constexpr TeamID AWAY = TeamID::AWAY;

// Statistics driven by a stand-in match clock: simulation time is the match
// clock, and the period is whatever the test sets.
class Stats : public cMatchStats {
public:
    // Read when an event is registered, so a test sets it before the call. The added-time test
    // uses 0 for the first half and 1 for the second.
    int period = 0;
    std::vector<std::pair<TeamID, int>> goalsCounted;

    // The player entries come from init, so doing it here makes every Stats object ready to
    // register events.
    Stats() { init(nullptr); }

protected:
    // Passing the time through unchanged lets the tests write expected values directly in match
    // seconds.
    float matchClockTime(float t) const override { return t; }
    int matchPeriod() const override { return period; }
    // Records the call instead of passing it on, so a test can check which side was credited, with
    // which type, and that a refused goal never got this far.
    void countMatchGoal(TeamID side, int goalType) override { goalsCounted.emplace_back(side, goalType); }
};

TEST(cMatchStats, InitGivesBothSidesSixteenPlayerEntries) {
    Stats stats;
    ASSERT_EQ(stats.teams.size(), 2u);
    for (TeamID side : {HOME, AWAY}) {
        const auto& team = stats.team(side);
        // Entries are indexed by shirt number, so index 0 stays empty and 1 to 16 are filled.
        EXPECT_FALSE(team.playerStats[0].has_value());
        for (int n = 1; n <= 16; ++n) {
            ASSERT_TRUE(team.playerStats[n].has_value());
            EXPECT_EQ(team.playerStats[n]->fitness, 100.0f);
            EXPECT_EQ(team.playerStats[n]->performance, -1.0f);
        }
    }
    EXPECT_TRUE(stats.hasChanges);
    EXPECT_TRUE(stats.timingEventsChanged);
    // Without a given fixture an empty match record is built and kept.
    ASSERT_NE(stats.fixtureInfo, nullptr);
    EXPECT_EQ(stats.fixtureInfo->seed, 3);
}

// The leading side gets 1 + sqrt(difference / total) and the other side the rest of 2. For 30
// against 10 that is sqrt(20 / 40) = 0.7071, giving 1.7071 and 0.2929. With no possession at all
// both stay at 1, so a zero total must not reach the division.
TEST(cMatchStats, PossessionSharesFollowTheSquareRootOfTheDifference) {
    struct Case {
        float home, away, homePoss, awayPoss;
    };
    for (const Case& c : {Case{30, 10, 1.7071068f, 0.2928932f}, Case{10, 10, 1.0f, 1.0f},
                          Case{10, 30, 0.2928932f, 1.7071068f}, Case{0, 0, 1.0f, 1.0f}}) {
        Stats stats;
        stats.updatePossession(AWAY, c.away);
        // Cleared between the two updates, so that the check below sees the flag set by the HOME
        // update alone.
        stats.hasChanges = false;
        stats.updatePossession(HOME, c.home);
        EXPECT_NEAR(stats.team(HOME).poss, c.homePoss, 1e-6f) << c.home << " v " << c.away;
        EXPECT_NEAR(stats.team(AWAY).poss, c.awayPoss, 1e-6f) << c.home << " v " << c.away;
        // The sum is compared exactly, although each share is only checked to within a tolerance.
        EXPECT_EQ(stats.team(HOME).poss + stats.team(AWAY).poss, 2.0f);
        EXPECT_TRUE(stats.hasChanges);
    }
}

TEST(cMatchStats, DominationKeepsTheFifteenNewestSpells) {
    Stats stats;
    // Odd spells go to HOME and even ones to AWAY. The sixteenth pushes out the first, which
    // leaves spell 2, an AWAY one, at the front.
    for (int i = 1; i <= 16; ++i) stats.updatePossession(i % 2 ? HOME : AWAY, static_cast<float>(i));
    ASSERT_EQ(stats.domination.size(), 15u);
    EXPECT_EQ(stats.domination.front().time, 2.0f);
    EXPECT_EQ(stats.domination.front().homeAway, AWAY);
    EXPECT_EQ(stats.domination.back().time, 16.0f);
}

TEST(cMatchStats, SecondYellowAlsoCountsAsRed) {
    Stats stats;
    // The fractions in these times are there to show truncation: 1200.6 is stored as 1200, not
    // 1201.
    stats.registerCard(HOME, 7, "yc", 1200.6f);
    stats.registerCard(HOME, 3, "yc", 1300.0f);
    stats.registerCard(HOME, 7, "yc", 3000.2f);
    const auto& home = stats.team(HOME);
    // The second yellow for number 7 counts in both totals: three yellows and one red.
    EXPECT_EQ(home.yc, 3);
    EXPECT_EQ(home.rc, 1);
    EXPECT_EQ(home.playerStats[7]->yellowCards, 2);
    EXPECT_EQ(home.playerStats[7]->redCards, 1);
    // A player is listed once, at the place of his first card, while his card times collect in
    // ycInfo.
    EXPECT_EQ(home.ycIDs, (std::vector<int>{7, 3}));
    EXPECT_EQ(home.rcIDs, (std::vector<int>{7}));
    EXPECT_EQ(*home.ycInfo[7], (std::vector<float>{1200.0f, 3000.0f}));
    EXPECT_EQ(home.rcInfo[7], 3000.0f);

    stats.registerCard(AWAY, 9, "rc", 100.0f);
    EXPECT_EQ(stats.team(AWAY).rc, 1);
    EXPECT_EQ(stats.team(AWAY).yc, 0);
    EXPECT_EQ(stats.team(AWAY).playerStats[9]->redCards, 1);
    // A straight red leaves the yellow record unset rather than empty.
    EXPECT_FALSE(stats.team(AWAY).ycInfo[9].has_value());
}

TEST(cMatchStats, OwnGoalIsListedUnderTheCreditedSideWithTheScorersNumber) {
    Stats stats;
    // init leaves this flag true, so without the reset the check at the end would prove nothing.
    stats.timingEventsChanged = false;
    // AWAY player 4 puts it in his own net; an assist given with it is ignored.
    stats.registerGoal(HOME, AWAY, 4, cMatchStats::GOAL_TYPE_OWN_GOAL, 600.0f, HOME, 9, cMatchStats::ACTION_SHOOT);
    const auto& home = stats.team(HOME);
    EXPECT_EQ(home.score, 1);
    EXPECT_EQ(stats.team(AWAY).score, 0);
    EXPECT_EQ(home.scorerIDs, (std::vector<int>{4}));
    ASSERT_EQ(home.scorerInfo[4]->size(), 1u);
    EXPECT_EQ((*home.scorerInfo[4])[0].goalType, 4);
    EXPECT_EQ((*home.scorerInfo[4])[0].assister, 0);
    EXPECT_EQ((*home.scorerInfo[4])[0].scorerID, 4);
    // The own goal is booked in the credited side's table: HOME's entry 4 takes it although an
    // AWAY player scored, and AWAY's entry 4 stays at 0. Code that looks up own goals has to
    // search under the side that gained the goal.
    EXPECT_EQ(home.playerStats[4]->ownGoals, 1);
    EXPECT_EQ(home.playerStats[4]->goalsScored, 0);
    EXPECT_EQ(home.playerStats[9]->assists, 0);
    EXPECT_EQ(stats.team(AWAY).playerStats[4]->ownGoals, 0);
    EXPECT_EQ(home.shot, 0);  // an own goal is not a shot on target
    EXPECT_EQ(stats.goalsCounted, (std::vector<std::pair<TeamID, int>>{{HOME, 4}}));
    EXPECT_TRUE(stats.timingEventsChanged);
}

TEST(cMatchStats, GoalCountsAnAssistOnlyFromAnotherTeamMate) {
    struct Case {
        TeamID assistSide;
        int assistNum;
        int expectedAssister;
    };
    // In order: a valid team mate, the scorer himself, a player of the other side, no side at all,
    // and number 0. Only the first keeps his assist; the others are stored as assister 0 while the
    // goal still stands.
    for (const Case& c :
         {Case{HOME, 8, 8}, Case{HOME, 10, 0}, Case{AWAY, 8, 0}, Case{TeamID::UNDEFINED, 0, 0}, Case{HOME, 0, 0}}) {
        Stats stats;
        stats.registerGoal(HOME, HOME, 10, 0, 1000.0f, c.assistSide, c.assistNum, cMatchStats::ACTION_SHOOT);
        const auto& home = stats.team(HOME);
        EXPECT_EQ((*home.scorerInfo[10])[0].assister, c.expectedAssister);
        // Summing over both sides also catches an assist booked on the wrong player or side.
        int assists = 0;
        for (TeamID side : {HOME, AWAY})
            for (int n = 1; n <= 16; ++n) assists += stats.team(side).playerStats[n]->assists;
        EXPECT_EQ(assists, c.expectedAssister ? 1 : 0);
        EXPECT_EQ(home.playerStats[10]->goalsScored, 1);
        // A goal from a shot is also a shot on target.
        EXPECT_EQ(home.shot, 1);
        EXPECT_EQ(home.shotot, 1);
        EXPECT_EQ(home.playerStats[10]->shotsOnTarget, 1);
    }

    // With an action other than ACTION_SHOOT the goals count in the score but add no shot. The
    // scorer's number is listed once, and each goal gets its own record.
    Stats header;
    header.registerGoal(AWAY, AWAY, 9, 0, 100.0f, TeamID::UNDEFINED, 0, 3);
    header.registerGoal(AWAY, AWAY, 9, 1, 200.0f, TeamID::UNDEFINED, 0, 3);
    EXPECT_EQ(header.team(AWAY).score, 2);
    EXPECT_EQ(header.team(AWAY).shot, 0);
    EXPECT_EQ(header.team(AWAY).scorerIDs, (std::vector<int>{9}));
    EXPECT_EQ(header.team(AWAY).scorerInfo[9]->size(), 2u);
}

// The cap applies in period 1 only. There 5521, 5460 and 5600 all become 5400, while 2790.7 in
// period 0 runs past 2700 and is merely truncated to 2790.
TEST(cMatchStats, SecondHalfAddedTimeIsRecordedAtNinetyMinutes) {
    Stats stats;
    stats.period = 0;
    stats.registerGoal(HOME, HOME, 10, 0, 2790.7f, TeamID::UNDEFINED, 0, 0);  // 46:30, first half's added time
    stats.period = 1;
    stats.registerGoal(HOME, HOME, 10, 0, 5521.0f, TeamID::UNDEFINED, 0, 0);
    // The player coming on is given before the one going off: 12 replaces 5.
    stats.registerSub(HOME, 12, 5, 5460.0f);
    stats.registerInjury(AWAY, 3, 113, 20, 5600.0f);
    const auto& goals = *stats.team(HOME).scorerInfo[10];
    EXPECT_EQ(goals[0].time, 2790.0f);
    EXPECT_EQ(goals[1].time, 5400.0f);
    EXPECT_EQ(stats.team(HOME).sub[0].time, 5400.0f);
    EXPECT_EQ(stats.team(HOME).sub[0].playerOn, 12);
    EXPECT_EQ(stats.team(HOME).sub[0].playerOff, 5);
    EXPECT_EQ((*stats.team(AWAY).injInfo[3])[0].time, 5400.0f);
    // The second argument asks for the cap. With false the time passes through even in period 1,
    // and its fraction survives, so the truncation to whole seconds happens outside this
    // conversion.
    EXPECT_EQ(stats.toClockTime(5521.5f, false), 5521.5f);
    stats.period = 2;
    EXPECT_EQ(stats.toClockTime(5521.5f, true), 5521.5f);
}

TEST(cMatchStats, InjuriesListEachPlayerOnceInOrderOfFirstInjury) {
    Stats stats;
    stats.registerInjury(HOME, 6, 113, 20, 100.0f);
    stats.registerInjury(HOME, 2, 100, 3, 200.0f);
    stats.registerInjury(HOME, 6, 145, 2, 300.0f);
    const auto& home = stats.team(HOME);
    // Number 6 keeps his first place in the list; his second injury is appended to his own records
    // instead.
    EXPECT_EQ(home.injIDs, (std::vector<int>{6, 2}));
    ASSERT_EQ(home.injInfo[6]->size(), 2u);
    EXPECT_EQ((*home.injInfo[6])[1].injType, 145);
    EXPECT_EQ((*home.injInfo[6])[1].injLen, 2);
}

TEST(cMatchStats, TimingEventsKeepOneEntryPerTypeAndPerTime) {
    Stats stats;
    stats.registerTimingEvent(0.5f, cMatchStats::TIMING_FIRST_KICK_OFF);
    // This type already has an entry, so the earlier time of 0.5 stays.
    stats.registerTimingEvent(9.0f, cMatchStats::TIMING_FIRST_KICK_OFF);
    stats.registerTimingEvent(0.5f, cMatchStats::TIMING_SECOND_HALF);  // time already taken
    // The refused attempt did not use up the type, so it can still be entered at a free time. The
    // fraction is kept here, unlike in card or goal times.
    stats.registerTimingEvent(2700.25f, cMatchStats::TIMING_SECOND_HALF);
    EXPECT_EQ(stats.timingEvents, (std::map<float, int>{{0.5f, 1}, {2700.25f, 2}}));
}

TEST(cMatchStats, EventsCountForTheSideAndForAnExistingPlayer) {
    Stats stats;
    stats.hasChanges = false;
    // Numbers 0, 17 and -1 have no player entry: the side totals still rise, but hasChanges stays
    // false. A completed pass also counts as a pass, and a shot on target as a shot.
    stats.registerEvent(HOME, 0, "cpass");
    stats.registerEvent(HOME, 17, "shotot");
    stats.registerEvent(HOME, -1, "corner");
    EXPECT_FALSE(stats.hasChanges);
    const auto& home = stats.team(HOME);
    EXPECT_EQ(home.pass, 1);
    EXPECT_EQ(home.cpass, 1);
    EXPECT_EQ(home.shot, 1);
    EXPECT_EQ(home.shotot, 1);
    EXPECT_EQ(home.corner, 1);

    for (const char* type : {"pass", "cpass", "shot", "shotot", "shotBlocked", "corner", "inter", "tackle", "wtackle"})
        stats.registerEvent(HOME, 5, type);
    EXPECT_TRUE(stats.hasChanges);
    const auto& p = *home.playerStats[5];
    EXPECT_EQ(p.passes, 2);
    EXPECT_EQ(p.successfulPasses, 1);
    // The player's two shots are "shot" and "shotot"; the blocked one raises only the side's
    // total.
    EXPECT_EQ(p.shots, 2);
    EXPECT_EQ(p.shotsOnTarget, 1);
    EXPECT_EQ(p.intercepts, 1);
    // "tackle" and "wtackle" together add a single tackle.
    EXPECT_EQ(p.tackles, 1);
    EXPECT_EQ(home.pass, 3);
    // One shot from the call without a player, plus "shot", "shotot" and "shotBlocked".
    EXPECT_EQ(home.shot, 4);
    EXPECT_EQ(home.shotBlocked, 1);
    EXPECT_EQ(home.corner, 2);
    EXPECT_EQ(stats.team(AWAY).pass, 0);

    stats.hasChanges = false;
    stats.registerEvent(HOME, 5, "wtackle");
    EXPECT_TRUE(stats.hasChanges);
}

TEST(cMatchStats, SideCountersAreEightBit) {
    Stats stats;
    // The counter wraps at 256, so 257 passes leave 1. Number 0 keeps player entries out of it.
    for (int i = 0; i < 257; ++i) stats.registerEvent(AWAY, 0, "pass");
    EXPECT_EQ(stats.team(AWAY).pass, 1);
}

TEST(cMatchStats, FitnessAndPerformanceRoundHalvesToEven) {
    Stats stats;
    struct Case {
        float perf, stored;
    };
    // Performance is kept to one decimal: 6.45 is 64.5 tenths and goes to the even 64, while 6.55
    // is 65.5 tenths and goes to 66.
    for (const Case& c : {Case{6.45f, 6.4f}, Case{6.55f, 6.6f}, Case{7.04f, 7.0f}, Case{8.0f, 8.0f}}) {
        stats.updatePerf(HOME, 3, c.perf);
        EXPECT_EQ(stats.team(HOME).playerStats[3]->performance, c.stored) << c.perf;
    }
    // Fitness is rounded to whole numbers by the same rule, 72.5 to 72 and 73.5 to 74; the perf
    // field carries the fitness input here.
    for (const Case& c : {Case{72.5f, 72.0f}, Case{73.5f, 74.0f}, Case{73.4f, 73.0f}}) {
        stats.updateFitness(AWAY, 16, c.perf);
        EXPECT_EQ(stats.team(AWAY).playerStats[16]->fitness, c.stored) << c.perf;
    }
}

TEST(cMatchStats, ShootoutScoresGoInTheGivenOrder) {
    Stats stats;
    // Scores pair with sides by position, so AWAY, named first, gets the 4.
    stats.updateShootout({AWAY, HOME}, {4, 3});
    EXPECT_EQ(stats.team(AWAY).shootout, 4);
    EXPECT_EQ(stats.team(HOME).shootout, 3);
}

// Unlike registerEvent, which tolerates numbers without an entry, these calls throw. The number
// has to be checked before any total, list or goal hook is touched, or a refused call would leave
// half an event behind.
TEST(cMatchStats, BadPlayerNumbersAreRefusedWithoutChangingAnything) {
    Stats stats;
    EXPECT_THROW(stats.registerCard(HOME, 0, "yc", 10.0f), std::out_of_range);
    EXPECT_THROW(stats.registerCard(HOME, 19, "rc", 10.0f), std::out_of_range);
    EXPECT_THROW(stats.registerGoal(HOME, HOME, 17, 0, 10.0f, TeamID::UNDEFINED, 0, 0), std::out_of_range);
    EXPECT_THROW(stats.registerInjury(HOME, 40, 113, 2, 10.0f), std::out_of_range);
    EXPECT_EQ(stats.team(HOME).yc, 0);
    EXPECT_EQ(stats.team(HOME).rc, 0);
    EXPECT_EQ(stats.team(HOME).score, 0);
    EXPECT_TRUE(stats.goalsCounted.empty());
}

TEST(cMatchStats, ClockNeedsTheMatchRoot) {
    // The plain class is used because Stats overrides the clock. Number 2 is valid on purpose:
    // std::out_of_range is itself a std::logic_error, so a bad number would satisfy the check
    // without reaching the clock. The yellow total staying at 0 shows that the time is fetched
    // before anything is counted.
    cMatchStats stats;
    stats.init(nullptr);
    EXPECT_THROW(stats.registerCard(HOME, 2, "yc", 10.0f), std::logic_error);
    EXPECT_EQ(stats.team(HOME).yc, 0);
}

}  // namespace

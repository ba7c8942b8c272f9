// Periods and the match clock, results and tie rules, free-kick classes,
// replay windows and tactics access of the match root.
#include "me/flow/cMatch.h"
#include "me/flow/periodVar.h"

#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/setup/cTimescale.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ME;

namespace {

// The match length in force while a test builds and runs its match.
struct MatchLength {
    // The member initializer runs before the constructor body, so this holds the old length before
    // the new one is written.
    float saved = cTimescale::MATCH_DURATION;
    explicit MatchLength(float minutes) { cTimescale::MATCH_DURATION = minutes; }
    // The length is a static that other tests share, so it is put back on scope exit, including
    // when a failed ASSERT leaves the test early.
    ~MatchLength() { cTimescale::MATCH_DURATION = saved; }
};

// Builds an engine on the squad fixture. The extra-time flag goes into the fixture before the
// engine is constructed from it, so the constructor already sees it.
std::unique_ptr<cSoccerEngine> makeEngine(int seed, bool extraTime = false) {
    SeFixtureInfo fixture = enginetest::squadFixture(seed);
    fixture.fixtureInfo->extraTime = extraTime;
    return std::make_unique<cSoccerEngine>(seed, fixture, nullptr);
}

}  // namespace

// The clock shows match seconds (5400 is 90:00) whatever the real length of
// the match, runs on in stoppage time and restarts at the period's start.
TEST(MatchClock, FollowsThePeriodsAtTheDefaultLengthAndAt90) {
    QuietLog quiet;
    for (float minutes : {3.0f, 90.0f}) {
        // Declared before the engine, so the chosen length is in force while the engine is built
        // and is restored only after the engine has been destroyed.
        MatchLength length(minutes);
        auto engine = makeEngine(7, true);
        cMatch& m = *engine->match;
        // At 3 minutes s is 1/30 and a 2700 s half lasts H = 90 simulation seconds; at 90 minutes
        // s is 1 and H is 2700. Writing times as multiples of s lets the same expectations serve
        // both lengths.
        const float s = minutes / 90.0f;  // simulation seconds per clock second
        const float H = 2700.0f * s;
        SCOPED_TRACE(minutes);

        EXPECT_FLOAT_EQ(m.simTimeToMatchTime(0.0f), 0.0f);
        EXPECT_FLOAT_EQ(m.simTimeToMatchTime(H / 2.0f), 1350.0f);
        EXPECT_FLOAT_EQ(m.simTimeToMatchTime(H), 2700.0f);
        // At 3 minutes this asks for 90 + 5 = 95 simulation seconds, and 95 * 30 gives 2850. The
        // clock is not capped at 2700 while the first period is still current.
        EXPECT_FLOAT_EQ(m.simTimeToMatchTime(H + 150.0f * s), 2850.0f);  // stoppage: 47:30
        EXPECT_FLOAT_EQ(m.matchStats->toClockTime(H, false), 2700.0f);

        // The second half kicks off after a break.
        const int homeDir = m.team(TeamID::HOME)->goalDirection;
        // Kick-off is later than the clock time set on the next line (110 against about 96.7
        // simulation seconds at 3 minutes). This shows that the period boundary comes from the
        // argument and not from clockTime.
        const float kickOff = H + 600.0f * s;
        m.clockTime = H + 200.0f * s;
        m.endCurrentPeriod(kickOff, false);
        EXPECT_EQ(m.currentPeriod, 1);
        EXPECT_EQ(m.team(TeamID::HOME)->goalDirection, -homeDir);
        // The old period's end and the new one's start receive the same time, so the table has no
        // hole between them. Exact comparison works because the value is stored as passed.
        EXPECT_EQ(m.periods[0][periodVar::SIM_END], kickOff);
        EXPECT_EQ(m.periods[1][periodVar::SIM_START], kickOff);
        // The 600 clock seconds between H and kick-off are not counted: running on from the first
        // half would give 3300, but the new period starts from its own 2700.
        EXPECT_FLOAT_EQ(m.simTimeToMatchTime(kickOff), 2700.0f);
        EXPECT_FLOAT_EQ(m.simTimeToMatchTime(kickOff + H / 2.0f), 4050.0f);  // 67:30
        bool secondHalfRegistered = false;
        for (const auto& [when, type] : m.matchStats->timingEvents)
            secondHalfRegistered |= type == cMatchStats::TIMING_SECOND_HALF;
        EXPECT_TRUE(secondHalfRegistered);

        // A time after the end of one period and before the next shows the
        // next period's clock start.
        m.periods[0][periodVar::SIM_END] = H + 100.0f * s;
        // Moving the first period's end back to H + 100 * s leaves a gap up to kick-off at H + 600
        // * s, and the time asked for lies inside it. The first period's clock would have read
        // 3000 here.
        EXPECT_FLOAT_EQ(m.simTimeToMatchTime(H + 300.0f * s), 2700.0f);

        // With no period current there is no clock start to count from, so the answer is zero
        // whatever time is asked for.
        m.currentPeriod = -1;
        EXPECT_EQ(m.simTimeToMatchTime(100.0f), 0.0f);
    }
}

// Starts from row 3 of the period table, the last one before the shoot-out in row 4. Unlike the
// move from row 0 to row 1 in the clock test, this step must leave the goal directions alone.
TEST(MatchPeriods, ShootOutAndTheLastPeriod) {
    QuietLog quiet;
    auto engine = makeEngine(7, true);
    cMatch& m = *engine->match;
    m.currentPeriod = 3;
    const int homeDir = m.team(TeamID::HOME)->goalDirection;
    m.endCurrentPeriod(250.0f, true);
    EXPECT_EQ(m.currentPeriod, 4);
    EXPECT_EQ(m.team(TeamID::HOME)->goalDirection, homeDir);  // no change of ends
    EXPECT_EQ(m.periods[3][periodVar::SIM_END], 250.0f);
    EXPECT_EQ(m.periods[4][periodVar::SIM_START], 250.0f);
    bool shootout = false;
    // The events are searched for one of the right type, because other timing events may be
    // registered as well and their order does not matter here.
    for (const auto& [when, type] : m.matchStats->timingEvents) shootout |= type == cMatchStats::TIMING_SHOOTOUT;
    EXPECT_TRUE(shootout);

    // Nothing follows the shoot-out: the match stays in its row of the table.
    m.endCurrentPeriod(300.0f, false);
    EXPECT_EQ(m.currentPeriod, 4);
    // The start stays at 250 although the second call passed 300, so a repeated call does not
    // rewrite the row that is already running.
    EXPECT_EQ(m.periods[4][periodVar::SIM_START], 250.0f);

    // END_MARK is an entry of its own beside SIM_END, and it is written to the row of the current
    // period, here still 4.
    m.markCurrentPeriodAsEnded(301.0f);
    EXPECT_EQ(m.periods[4][periodVar::END_MARK], 301.0f);
}

// In a second leg the sides have swapped grounds, so leg1Home belongs to today's away side and
// leg1Away to today's home side. For 1-1 after 2-2, home has 1 + 2 and away 1 + 2; home's away
// goals are leg1Away = 2, away's are today's 1, so HOME wins.
TEST(TieRules, AggregatesAndAwayGoals) {
    struct Case {
        int home, away;
        bool leg2;
        int leg1Home, leg1Away;
        bool tied;
        TeamID winner;
        const char* extra;
    };
    // The extra text is filled only when away goals separate level aggregates; a win on the
    // aggregate itself leaves it empty.
    const Case cases[] = {
        {2, 1, false, 0, 0, false, TeamID::HOME, ""},
        {1, 2, false, 0, 0, false, TeamID::AWAY, ""},
        {1, 1, false, 5, 0, true, TeamID::UNDEFINED, ""},  // first-leg scores count only in a second leg
        {1, 1, true, 2, 2, false, TeamID::HOME, "awayGoals"},  // 3-3, home side has two away goals to one
        {2, 1, true, 1, 0, false, TeamID::AWAY, "awayGoals"},  // 2-2, away side has one away goal to none
        {2, 1, true, 2, 1, true, TeamID::UNDEFINED, ""},       // 3-3, one away goal each
        {0, 0, true, 1, 0, false, TeamID::AWAY, ""},           // the first leg decides the aggregate
    };
    for (const Case& c : cases) {
        Ref<cStateInfo> r = cMatch::scoresTied(c.home, c.away, c.leg2, c.leg1Home, c.leg1Away);
        const std::string label = std::to_string(c.home) + "-" + std::to_string(c.away) + " leg1 " +
                                  std::to_string(c.leg1Home) + "-" + std::to_string(c.leg1Away);
        EXPECT_EQ(r->getBool("tied"), c.tied) << label;
        EXPECT_EQ(r->getTeam("winner"), c.winner) << label;
        EXPECT_EQ(r->getString("extra"), c.extra) << label;
    }
}

// Periods 0 and 2 are first halves, so no score can end the match there, not even 0-3. After
// periods 1 and 3 a lead ends it, while a draw depends on which of extra time and penalties the
// fixture still offers.
TEST(GameEnd, OnlyAfterTheSecondHalvesAndByTheFixtureRules) {
    QuietLog quiet;
    struct Case {
        int period;
        int home, away;
        bool extraTime, penalties;
        bool ends;
        const char* reason;
    };
    // The reason says why the match goes on, so it is empty in each row where the match ends.
    const Case cases[] = {
        {0, 1, 1, false, false, false, "notEndHalf"}, {2, 0, 3, true, false, false, "notEndHalf"},
        {1, 2, 1, true, true, true, ""},              {1, 1, 1, true, false, false, "et"},
        {1, 1, 1, false, false, true, ""},            {1, 1, 1, false, true, false, "pens"},
        {3, 1, 1, true, false, true, ""},             {3, 1, 1, true, true, false, "pens"},
        {3, 2, 1, true, true, true, ""},
    };
    for (const Case& c : cases) {
        // A new engine for each row keeps scores and period from one case out of the next.
        auto engine = makeEngine(11, c.extraTime);
        cMatch& m = *engine->match;
        m.fixtureInfo->extraTime = c.extraTime;
        m.fixtureInfo->penalties = c.penalties;
        m.currentPeriod = c.period;
        m.matchStats->team(TeamID::HOME).score = static_cast<std::uint8_t>(c.home);
        m.matchStats->team(TeamID::AWAY).score = static_cast<std::uint8_t>(c.away);
        Ref<cStateInfo> r = m.gameEndsInThisHalf();
        const std::string label = "period " + std::to_string(c.period) + " " + std::to_string(c.home) + "-" +
                                  std::to_string(c.away) + (c.extraTime ? " et" : "") + (c.penalties ? " pens" : "");
        EXPECT_EQ(r->getBool("ends"), c.ends) << label;
        EXPECT_EQ(r->getString("reason"), c.reason) << label;
        Ref<cStateInfo> tied = r->getDictionary("tiedResult");
        // The tie result is present even when no tie was worked out, in which case it is empty.
        // The ASSERT guards the dereference that follows.
        ASSERT_TRUE(tied) << label;
        EXPECT_EQ(tied->empty(), c.period == 0 || c.period == 2) << label;
    }
}

TEST(FreeKickType, ByPositionSeenFromTheKickingSide) {
    cPlayer kicker;
    kicker.attributes = makeRef<SeFixtureInfo::SePlayerInfo>();
    kicker.attributes->longshots.value = 1.0f;
    kicker.attributes->freekicks.value = 1.0f;  // "direct" beyond x = 22
    // The kicker is captured by reference, so the ratings changed further down take effect in
    // later calls of the same lambda.
    auto type = [&](float x, float y, int dir) {
        Ref<v3d> pos = makeRef<v3d>(x, y, 0.0f);
        return cMatch::getFreeKickType(pos, &kicker, dir);
    };
    EXPECT_EQ(type(61.0f, 0.0f, 1), "long");
    EXPECT_EQ(type(30.0f, 10.0f, 1), "direct");
    EXPECT_EQ(type(-30.0f, -10.0f, -1), "direct");  // the same kick towards -x
    // The direction turns x = 30 into -30 as the kicker sees it.
    EXPECT_EQ(type(30.0f, 10.0f, -1), "indirect");   // in the kicker's own half
    // Seen from the kicker x is 20, short of the 22 from which even the best ratings allow
    // "direct".
    EXPECT_EQ(type(20.0f, -24.0f, 1), "indirect");
    EXPECT_EQ(type(46.0f, 5.0f, 1), "wide");
    EXPECT_EQ(type(40.0f, 30.0f, 1), "wide");
    // At x = 30 the kick at y = 10 was "direct"; here y = 30 is too far to the side for that, yet
    // not far enough forward to be "wide".
    EXPECT_EQ(type(30.0f, 30.0f, 1), "indirect");
    kicker.attributes->longshots.value = 0.0f;
    kicker.attributes->freekicks.value = 0.0f;  // "direct" only beyond x = 27
    // With both ratings at 1 the limit was 22, so x = 26 would have passed it; at 0 the limit has
    // moved out to 27.
    EXPECT_EQ(type(26.0f, 0.0f, 1), "indirect");
    EXPECT_EQ(type(28.0f, 0.0f, 1), "direct");
    EXPECT_THROW(cMatch::getFreeKickType(makeRef<v3d>(), nullptr, 1), std::invalid_argument);
}

TEST(ReplayWindow, FromTheGoalBackThroughTheUnbrokenStretch) {
    QuietLog quiet;
    auto engine = makeEngine(3);
    cMatch& m = *engine->match;
    // With no goal in the saved history the end time is -1, which callers must not take for a
    // match time.
    EXPECT_EQ(m.getReplayEndTime(), -1.0f);

    // States from 5 s on, one after the other, a goal at 14 and a gap before 10.
    auto save = [&](float start, float next, int state) {
        m.time = m.clockTime = start;
        m.nextStateTime = next;
        m.engineState = state;
        m.saveState();
    };
    save(5.0f, 8.0f, engineStates::PLAYER_IN_CONTROL);
    save(10.0f, 12.0f, engineStates::PLAYER_IN_CONTROL);
    save(12.0f, 14.0f, engineStates::PLAYER_IN_CONTROL);
    save(14.0f, 17.0f, engineStates::GOAL);
    save(17.0f, 20.0f, engineStates::END_GOAL_CELEBRATION);

    // The goal state runs from 14 to 17, and the replay ends where the celebration takes over.
    EXPECT_EQ(m.getReplayEndTime(), 17.0f);
    m.time = 17.0f;
    EXPECT_FLOAT_EQ(m.getReplayStartTime(), 10.0f);  // the gap is nearer than the goal minus 6 s
    m.time = 14.0f;
    EXPECT_FLOAT_EQ(m.getReplayStartTime(), 10.0f);
    save(21.0f, 30.0f, engineStates::PLAYER_IN_CONTROL);
    save(30.0f, 31.0f, engineStates::PLAYER_IN_CONTROL);
    m.time = 30.0f;  // no goal in the stretch: the time itself stands for it
    // The stretch now starts at 21, after the gap from 20 to 21, so 30 - 6 = 24 lies inside it and
    // is not cut.
    EXPECT_FLOAT_EQ(m.getReplayStartTime(), 24.0f);
}

TEST(TacticsAccess, RequestsGoToTheManagedSideAndLeaveTheCallersRecord) {
    QuietLog quiet;
    auto engine = makeEngine(3);
    cMatch& m = *engine->match;
    const TeamID managed = m.managedTeam;
    const TeamID other = m.oppositionTeam();

    Ref<cTactics> request = m.getTeamTactics(managed, true);
    ASSERT_TRUE(request->inst);
    // Picks a mentality that differs from the present one, so that the request really changes
    // something.
    request->inst->mentality.value = request->inst->mentality.value == 5 ? 4 : 5;
    request->inst->captain.value = 7;
    request->lineUp = nullptr;  // an instructions-only request
    // The address is kept to show later that setting the tactics did not swap the instructions
    // object in the caller's request.
    cInstructions* callersInst = request->inst.get();

    // UNDEFINED names no side, and the request is then meant for the managed team. Testing gives
    // the verdict only: nothing may be pending afterwards, whereas setTeamTactics below does leave
    // it pending.
    cSquad::cChanges tested = m.testTeamTactics(request, TeamID::UNDEFINED);
    EXPECT_TRUE(tested.success) << tested.swapResult.reason << " / " << tested.instResult.reason;
    EXPECT_FALSE(m.squad(managed)->hasPendingInstructions());

    cSquad::cChanges done = m.setTeamTactics(request, TeamID::UNDEFINED);
    EXPECT_TRUE(done.success);
    EXPECT_TRUE(m.squad(managed)->hasPendingInstructions());
    EXPECT_FALSE(m.squad(other)->hasPendingInstructions());
    EXPECT_EQ(request->inst.get(), callersInst);
    EXPECT_TRUE(m.getTeamTacticsAtTime(managed, 0.0f)->pending);

    m.clearPendingTactics(managed);
    EXPECT_FALSE(m.squad(managed)->hasPendingInstructions());
    EXPECT_FALSE(m.getTeamTacticsAtTime(managed, 0.0f)->pending);
    EXPECT_THROW(m.getTeamTacticsAtTime(managed, -5.0f), std::invalid_argument);
}

// Despite its name the lookup goes by playerNum and not by list position: asking for 3 in a list
// of three finds the element at index 1. Of two entries with the same number the first is
// returned.
TEST(TacticsAccess, PlayerStateLookup) {
    std::vector<Ref<cPlayerState>> list;
    {
        LogLines log;
        // A null list and an empty one both give null instead of throwing, and each adds a line to
        // the log.
        EXPECT_EQ(cMatch::GetPlayerFromStateByIndex(nullptr, 3), nullptr);
        EXPECT_EQ(cMatch::GetPlayerFromStateByIndex(&list, 3), nullptr);
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[0].find("Tried to get playerState from null list"), std::string::npos);
    }

    for (int n : {2, 3, 3}) {
        list.push_back(makeRef<cPlayerState>());
        list.back()->playerNum = n;
    }
    EXPECT_EQ(cMatch::GetPlayerFromStateByIndex(&list, 3), list[1].get());
    EXPECT_EQ(cMatch::GetPlayerFromStateByIndex(&list, 9), nullptr);
}

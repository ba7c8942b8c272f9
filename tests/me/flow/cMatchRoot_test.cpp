// The match root: the first state, the saved-state history with its seeds,
// preparing, freeing, cutting and rolling back.
#include "me/flow/cMatch.h"

#include "me/flow/SeController.h"
#include "me/flow/cEvent.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cUpdater.h"
#include "me/geometry/cRand.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace ME;

namespace {

// The home side's AI flag is overwritten here because the match picks its managed team from it:
// with true the managed side is away, with false it is home.
SeFixtureInfo testFixture(int seed, bool homeIsAI = true) {
    SeFixtureInfo fixture = enginetest::squadFixture(seed);
    fixture.fixtureInfo->home->isAI = homeIsAI;
    return fixture;
}

// A server-role engine root built from the test fixture with the seed.
std::unique_ptr<cSoccerEngine> makeEngine(int seed, bool homeIsAI = true) {
    SeFixtureInfo fixture = testFixture(seed, homeIsAI);
    // Passing the fixture itself as the second argument selects the server role. A controller in
    // that place builds a standalone or client match instead.
    return std::make_unique<cSoccerEngine>(seed, fixture, nullptr);
}

// Stands in for a state handler: the next state's fields, with draws from
// the match generator as a handler would make them.
void fakeHandle(cMatch& m, int nextState) {
    // The three draws below stand in separate statements, so their order is fixed: state length,
    // then side, then player. From equal seeds they give equal fields, which the replay test
    // depends on.
    cRand& rand = *m.soccerEngine->rand;
    m.nextEngineState = nextState;
    m.nextStateTime = m.time + 2.0f + rand.Float();
    m.nextTeamInPlay = rand.Float() < 0.5f ? TeamID::HOME : TeamID::AWAY;
    m.nextPlayerOnBall = 2 + rand.Int(9);
}

// Prepares, handles and saves one state after the loaded one.
Ref<cState> simulateOne(cMatch& m, int nextState) {
    // The shared simulation clock is set to the loaded state's time first. Preparing then moves
    // m.time to the next state's start (0 to 5 s after the first state), so the clock has to be
    // set again before the handler runs.
    cMatch::simTime = m.time;
    m.prepareNextState();
    cMatch::simTime = m.time;
    fakeHandle(m, nextState);
    return m.saveState();
}

using StateKey = std::tuple<int, float, float, int, int, int, int, TeamID, TeamID, int>;
// Only plain values go into the key, since information objects would differ by address between
// runs. Including the seed exposes a run that made a different number of draws even where the
// other fields happen to agree.
StateKey keyOf(const cState& s) {
    return {s.stateCount, s.time, s.nextStateTime, s.engineState, s.nextEngineState, s.seed, s.playerOnBall,
            s.teamInPlay, s.nextTeamInPlay, s.nextPlayerOnBall};
}

}  // namespace

TEST(MatchFirstState, IsTheMatchFirstStateWithItsInformation) {
    // Declared before the engine in each test: locals are destroyed in reverse order, so the log
    // stays quiet while the engine is torn down.
    QuietLog quiet;
    auto engine = makeEngine(7);
    cMatch& m = *engine->match;

    // The instance pointer, the simulation time and the events' match pointer are static, so
    // engines alive at the same time share them. Construction has to point them at the new match.
    EXPECT_EQ(cMatch::instance, &m);
    ASSERT_EQ(m.stateHistory.size(), 1u);
    const cState& s = *m.stateHistory[0];
    EXPECT_EQ(s.engineState, engineStates::MATCH_FIRST_STATE);
    EXPECT_EQ(s.time, 0.0f);
    EXPECT_EQ(s.nextStateTime, 5.0f);
    ASSERT_TRUE(s.engineStateInfo);
    EXPECT_EQ(s.engineStateInfo->getString("type"), "kickOffPrepare");
    EXPECT_EQ(s.engineStateInfo->getInt("phase"), 0);
    // The current state is the very object held in the history, not a copy, so an edit made
    // through one is seen through the other.
    EXPECT_EQ(m.currentState.get(), m.stateHistory[0].get());
    EXPECT_EQ(m.historyLength, 1);
    EXPECT_TRUE(s.liveUpdated);
    EXPECT_EQ(m.liveMatchStateCount, s.stateCount);
    // One match event, at the first state's end (the officials queue their own).
    int matchEvents = 0;
    for (const auto& ev : m.updater->events)
        if (ev->type == cEvent::MATCH) {
            ++matchEvents;
            EXPECT_EQ(ev->time, 5.0f);
        }
    EXPECT_EQ(matchEvents, 1);
    EXPECT_EQ(cEvent::match, &m);
    // The pre-match highlight from 0 to 4 s.
    ASSERT_EQ(m.minorityReport->reports.size(), 2u);
    // Index 1 is the pre-match highlight because the list already holds another report at index 0.
    EXPECT_EQ(m.minorityReport->reports[1]->minorityReportType, MatchEventType::Prematch);
    EXPECT_EQ(m.minorityReport->reports[1]->startTime, 0.0f);
    EXPECT_EQ(m.minorityReport->reports[1]->endTime, 4.0f);
    EXPECT_FALSE(m.minorityReport->reports[1]->shownReport);
    // The kick-off side is also the next, previous and kick-off team.
    EXPECT_EQ(m.kickoffTeam, m.teamInPlay);
    EXPECT_EQ(m.prevTeamInPlay, m.teamInPlay);
    EXPECT_EQ(m.teams.at(TeamID::HOME)->goalDirection, -m.teams.at(TeamID::AWAY)->goalDirection);
    // A state record that was never saved has no attacking side.
    EXPECT_EQ(cState().attackersID, TeamID::UNDEFINED);
}

TEST(MatchFirstState, SameSeedSameKickOffSideAndDirections) {
    QuietLog quiet;
    for (int seed : {1, 3, 12345, 987654321}) {
        // Both engines stay alive together, so the comparison uses only values held by each match
        // and none of the static ones.
        auto a = makeEngine(seed);
        auto b = makeEngine(seed);
        EXPECT_EQ(a->match->kickoffTeam, b->match->kickoffTeam) << seed;
        EXPECT_EQ(a->match->teams.at(TeamID::HOME)->goalDirection, b->match->teams.at(TeamID::HOME)->goalDirection)
            << seed;
        EXPECT_EQ(a->match->stateHistory[0]->seed, b->match->stateHistory[0]->seed) << seed;
    }
}

// A seed the generator cannot step from (0, or a multiple of 2^31 - 1) is
// played as seed 1, so the saved seeds alone replay the match.
TEST(MatchFirstState, DegenerateSeedsArePlayedAsSeedOne) {
    QuietLog quiet;
    auto one = makeEngine(1);
    for (int seed : {0, 2147483647, -2147483647}) {
        auto m = makeEngine(seed);
        EXPECT_EQ(m->match->kickoffTeam, one->match->kickoffTeam) << seed;
        EXPECT_EQ(m->match->teams.at(TeamID::HOME)->goalDirection, one->match->teams.at(TeamID::HOME)->goalDirection)
            << seed;
        EXPECT_EQ(m->match->stateHistory[0]->seed, one->match->stateHistory[0]->seed) << seed;
        // The equality above would also hold if both matches had stored 0, so this check rules
        // that out separately.
        EXPECT_NE(m->match->stateHistory[0]->seed, 0) << seed;
    }
}

// The managed side is the one the user plays: away when the home side is run by the computer,
// otherwise home. The opposition is the other one.
TEST(MatchFirstState, ManagedTeamFollowsTheComputerManagedHomeSide) {
    QuietLog quiet;
    auto botHome = makeEngine(5, true);
    EXPECT_EQ(botHome->match->managedTeam, TeamID::AWAY);
    EXPECT_EQ(botHome->match->oppositionTeam(), TeamID::HOME);
    auto userHome = makeEngine(5, false);
    EXPECT_EQ(userHome->match->managedTeam, TeamID::HOME);
    EXPECT_EQ(userHome->match->oppositionTeam(), TeamID::AWAY);
}

TEST(MatchFirstState, PeriodTableWithAndWithoutExtraTime) {
    QuietLog quiet;
    auto engine = makeEngine(9);
    const cMatch& m = *engine->match;
    const cPeriods& p = engine->matchSetup->periods;
    // Without extra time both extra-time halves stand at full time.
    EXPECT_EQ(m.periods[0], (std::array<float, 5>{0.0f, p.halfTime, 0.0f, p.halfTime, 0.0f}));
    EXPECT_EQ(m.periods[1], (std::array<float, 5>{p.halfTime, p.fullTime, p.halfTime, p.fullTime, 0.0f}));
    // Start and end are equal here, so each extra-time half has zero length and the clock passes
    // straight on to the last row.
    EXPECT_EQ(m.periods[2], (std::array<float, 5>{p.fullTime, p.fullTime, p.fullTime, p.fullTime, 0.0f}));
    EXPECT_EQ(m.periods[3], (std::array<float, 5>{p.fullTime, p.fullTime, p.fullTime, p.fullTime, 0.0f}));
    EXPECT_EQ(m.periods[4][0], p.fullTime);
    // The end of the last row is counted from the end of extra time even when none is played; only
    // its start moves with the extra-time flag.
    EXPECT_EQ(m.periods[4][1], p.etFullTime + 3600.0f);

    SeFixtureInfo fixture = testFixture(9);
    fixture.fixtureInfo->extraTime = true;
    cSoccerEngine extra(9, fixture, nullptr);
    EXPECT_EQ(extra.match->periods[2][1], p.etHalfTime);
    EXPECT_EQ(extra.match->periods[3][1], p.etFullTime);
    EXPECT_EQ(extra.match->periods[4][0], p.etFullTime);
}

TEST(MatchRoles, TheConstructorUsedDecidesTheRole) {
    QuietLog quiet;
    auto server = makeEngine(4);
    EXPECT_EQ(server->match->matchMode, cMatch::Mode::Server);

    SeFixtureInfo fixture = testFixture(4);
    // The controller receives the fixture by address and the engines receive the controller by
    // address, so each is declared before its user and destroyed after it.
    SeController controller(&fixture);
    {
        cSoccerEngine standalone(4, &controller);
        EXPECT_EQ(standalone.match->matchMode, cMatch::Mode::Standalone);
        EXPECT_EQ(standalone.match->stateHistory.size(), 1u);
    }
    // The tag argument alone makes this a client. The same seed and controller without it built
    // the standalone match above.
    cSoccerEngine client(4, &controller, cSoccerEngine::OnlineClient{});
    EXPECT_EQ(client.match->matchMode, cMatch::Mode::Client);
    EXPECT_EQ(client.match->stateHistory.size(), 1u);
}

// ---- save, load, prepare -----------------------------------------------------------

TEST(MatchHistory, InformationWithoutTypeIsSavedEmptyAndWithTypeAsTheSameObject) {
    QuietLog quiet;
    auto engine = makeEngine(11);
    cMatch& m = *engine->match;

    // This object has content but no "type" entry. Saving treats such information as none, so its
    // phase 3 must not come back after loading.
    Ref<cStateInfo> untyped = makeRef<cStateInfo>();
    untyped->set("phase", std::int32_t{3});
    Ref<cStateInfo> typed = makeRef<cStateInfo>();
    typed->set("type", std::string("throwIn"));
    m.engineStateInfo = untyped;
    m.nextEngineStateInfo = typed;
    m.prevEngineStateInfo = nullptr;
    Ref<cState> s = m.saveState();

    m.loadState(s);
    ASSERT_TRUE(m.engineStateInfo);
    // Loading yields a fresh empty object in place of the untyped one, while typed information is
    // shared by pointer and null stays null. Code that reads the loaded fields must therefore
    // expect all three forms.
    EXPECT_NE(m.engineStateInfo.get(), untyped.get());
    EXPECT_TRUE(m.engineStateInfo->empty());
    EXPECT_EQ(m.nextEngineStateInfo.get(), typed.get());
    EXPECT_FALSE(m.prevEngineStateInfo);
}

TEST(MatchHistory, PreparingRestoresTheSavedSeedWhateverWasDrawnSince) {
    QuietLog quiet;
    auto engine = makeEngine(21);
    cMatch& m = *engine->match;
    const int saved = m.stateHistory[0]->seed;
    // These draws move the generator away from the saved seed. Preparing has to set it back, or a
    // state's result would depend on what else had used the generator.
    for (int i = 0; i < 37; ++i) engine->rand->Float();
    cMatch::simTime = m.time;
    m.prepareNextState();
    EXPECT_EQ(engine->rand->getSeed(), saved);
    EXPECT_EQ(m.time, 5.0f);
    EXPECT_EQ(m.clockTime, 5.0f);
    EXPECT_EQ(m.engineState, m.stateHistory[0]->nextEngineState);
    // The loaded state's own values become the previous ones, and the next fields are cleared. A
    // handler must fill them in before the state is saved.
    EXPECT_EQ(m.prevStateTime, 0.0f);
    EXPECT_EQ(m.prevEngineState, engineStates::MATCH_FIRST_STATE);
    EXPECT_EQ(m.nextTeamInPlay, TeamID::UNDEFINED);
    EXPECT_EQ(m.nextStateTime, 0.0f);
}

// Simulating the same stretch twice from a saved state gives the same states.
TEST(MatchHistory, ReSimulatingFromASavedStateIsIdentical) {
    QuietLog quiet;
    // Seed 0 included: it is played as seed 1.
    for (int seed : {33, 0}) {
        auto engine = makeEngine(seed);
        cMatch& m = *engine->match;
        std::vector<StateKey> first;
        for (int i = 0; i < 4; ++i) first.push_back(keyOf(*simulateOne(m, engineStates::PLAYER_IN_CONTROL)));

        // Back to the first state, with draws in between that must not matter.
        m.chopHistory(0.5f, 0.0f);
        // The cut at 0.5 s falls between the first state at 0 s and the second at 5 s, so just the
        // first remains.
        ASSERT_EQ(m.stateHistory.size(), 1u);
        m.loadState(m.stateHistory[0]);
        for (int i = 0; i < 5; ++i) engine->rand->Float();
        std::vector<StateKey> second;
        // The key holds the state count too, so the runs can match only if loading also winds the
        // count back.
        for (int i = 0; i < 4; ++i) second.push_back(keyOf(*simulateOne(m, engineStates::PLAYER_IN_CONTROL)));
        EXPECT_EQ(first, second) << seed;
    }
}

TEST(MatchHistory, PreviousHolderStaysWhenTheSamePlayerKeepsTheBall) {
    QuietLog quiet;
    struct Case {
        int nextState;
        bool samePlayer;
        bool sameTeam;
        bool kept;
    };
    // The earlier holder is kept only if the same number of the same side goes on into control or
    // a goal. With 7 on the ball and 3 before him, 3 stays in the first two cases; in the other
    // three 7 becomes the previous holder.
    const Case cases[] = {
        {engineStates::PLAYER_IN_CONTROL, true, true, true},  {engineStates::GOAL, true, true, true},
        {engineStates::OUT_OF_PLAY, true, true, false},       {engineStates::PLAYER_IN_CONTROL, false, true, false},
        {engineStates::PLAYER_IN_CONTROL, true, false, false},
    };
    for (const Case& c : cases) {
        auto engine = makeEngine(2);
        cMatch& m = *engine->match;
        Ref<cState> s = m.stateHistory[0];
        // The saved record is edited in place and then loaded, so preparing works from these
        // values.
        s->playerOnBall = 7;
        s->nextPlayerOnBall = c.samePlayer ? 7 : 8;
        s->nextEngineState = c.nextState;
        m.loadState(s);
        // Set after loading, so that the load cannot replace these previous values with those of
        // the record.
        m.prevPlayerOnBall = 3;
        // A shirt number identifies a player only together with his side: number 7 of the other
        // team is a different player, so the holder counts as changed.
        m.prevTeamInPlay = c.sameTeam ? s->teamInPlay : cSoccerEngine::otherTeam(s->teamInPlay);
        cMatch::simTime = m.time;
        m.prepareNextState();
        EXPECT_EQ(m.prevPlayerOnBall, c.kept ? 3 : 7) << c.nextState << c.samePlayer << c.sameTeam;
        EXPECT_EQ(m.prevTeamInPlay, s->teamInPlay);
    }
}

TEST(MatchHistory, MultiplayerSavesKeepTheReceivedCount) {
    QuietLog quiet;
    SeFixtureInfo fixture = testFixture(6);
    SeController controller(&fixture);
    cSoccerEngine client(6, &controller, cSoccerEngine::OnlineClient{});
    cMatch& m = *client.match;
    // A client does not number states itself. Two saves leave the count alone, and a count of 40
    // set from outside is saved as 40.
    const int before = m.stateCount;
    m.saveState();
    m.saveState();
    EXPECT_EQ(m.stateCount, before);
    m.stateCount = 40;  // as a received state sets it
    EXPECT_EQ(m.saveState()->stateCount, 40);
}

// ---- freeing, cutting, rolling back ----------------------------------------------------

TEST(MatchHistory, EntryZeroSurvivesEveryCutAndFreeing) {
    QuietLog quiet;
    auto engine = makeEngine(8);
    cMatch& m = *engine->match;
    for (int i = 0; i < 3; ++i) simulateOne(m, engineStates::PLAYER_IN_CONTROL);
    ASSERT_EQ(m.stateHistory.size(), 4u);
    const cState* first = m.stateHistory[0];
    m.freeOneState();
    EXPECT_EQ(m.stateHistory.size(), 3u);
    EXPECT_EQ(m.historyLength, 3);
    EXPECT_EQ(m.stateHistory[0].get(), first);
    // The cut time lies before the first state's 0 s, so by time alone entry 0 would go as well.
    // It stays as the starting point from which the match can be replayed.
    m.chopHistory(-100.0f, 0.0f);
    ASSERT_EQ(m.stateHistory.size(), 1u);
    EXPECT_EQ(m.stateHistory[0].get(), first);
    // With a single entry left, freeing does nothing, and historyLength stays in step with the
    // list.
    m.freeOneState();
    EXPECT_EQ(m.stateHistory.size(), 1u);
    EXPECT_EQ(m.historyLength, 1);
}

TEST(MatchHistory, CuttingKeepsStatesOfANewerTimeline) {
    QuietLog quiet;
    auto engine = makeEngine(8);
    cMatch& m = *engine->match;
    for (int i = 0; i < 3; ++i) simulateOne(m, engineStates::PLAYER_IN_CONTROL);
    m.stateHistory[3]->timelineID = 2;  // newer than newestTimelineID (0)
    // The cut is exactly at entry 2, which is removed. Entry 3 is later still but belongs to a
    // newer timeline, so it survives and moves up to index 2.
    const float cut = m.stateHistory[2]->time;
    m.chopHistory(cut, 0.001f);
    ASSERT_EQ(m.stateHistory.size(), 3u);
    EXPECT_EQ(m.stateHistory[2]->timelineID, 2);
    EXPECT_LT(m.stateHistory[1]->time, cut);
}

TEST(MatchHistory, FindingAndCoveringTimes) {
    QuietLog quiet;
    auto engine = makeEngine(8);
    cMatch& m = *engine->match;
    simulateOne(m, engineStates::PLAYER_IN_CONTROL);
    simulateOne(m, engineStates::PLAYER_IN_CONTROL);
    const cState* second = m.stateHistory[1];
    EXPECT_EQ(m.findStateInHistory(second->time), second);
    EXPECT_EQ(m.findStateIndexInHistory(second->time), 1);
    // Finding needs the exact start time; a millisecond off is a miss. The pointer form then
    // returns null, while the index form returns 0, which is also the index of the first state.
    EXPECT_EQ(m.findStateInHistory(second->time + 0.001f), nullptr);
    EXPECT_EQ(m.findStateIndexInHistory(second->time + 0.001f), 0);
    // Loading, unlike finding, accepts a time inside a state and picks the state that covers it.
    EXPECT_TRUE(m.loadStateFromHistory(second->time + 0.01f));
    EXPECT_EQ(m.currentState.get(), second);
    EXPECT_TRUE(m.stateLoadedForTime(second->time));
    // A state covers its start but not its end, so a time on the boundary belongs to the following
    // state alone.
    EXPECT_FALSE(m.stateLoadedForTime(second->nextStateTime));
    EXPECT_FALSE(m.loadStateFromHistory(1000.0f));
}

TEST(MatchRollback, CutsTheFutureAndLoadsTheLastKeptState) {
    QuietLog quiet;
    auto engine = makeEngine(14);
    cMatch& m = *engine->match;
    for (int i = 0; i < 4; ++i) simulateOne(m, engineStates::PLAYER_IN_CONTROL);
    // States last at least 2 s, so half a second before entry 3 is still inside entry 2. With
    // starts at 5, 7.5 and 10 s, the rollback goes to 9.5 s and entries 0 to 2 remain.
    const float to = m.stateHistory[3]->time - 0.5f;
    m.rollback = true;
    m.minorityReport->CreateNewReport()->startTime = to + 1.0f;  // a highlight after the rollback time
    const std::size_t reports = m.minorityReport->reports.size();
    m.RollBackStates(to);
    EXPECT_FALSE(m.rollback);
    ASSERT_EQ(m.stateHistory.size(), 3u);
    EXPECT_EQ(m.currentState.get(), m.stateHistory.back().get());
    EXPECT_EQ(m.time, m.stateHistory.back()->time);
    // The two clocks differ after a rollback: the match time is the start of the loaded state,
    // while the simulation time is the requested time within it.
    EXPECT_EQ(cMatch::simTime, to);
    EXPECT_EQ(m.minorityReport->reports.size(), reports - 1);
}

TEST(MatchRollback, AnEndedPeriodCutsNothingButStillLoadsAndDropsLaterTactics) {
    QuietLog quiet;
    auto engine = makeEngine(14);
    cMatch& m = *engine->match;
    for (int i = 0; i < 3; ++i) simulateOne(m, engineStates::PLAYER_IN_CONTROL);
    cSquad& home = *m.squads.at(TeamID::HOME);
    // This tactics entry lies after the rollback time used below, which is the start of entry 1,
    // so it has to be dropped although no state is.
    home.createTimelineData(m.stateHistory[2]->time + 0.25f);
    const std::size_t entries = home.timeline.size();
    // Loading an earlier state first makes the later check meaningful: the current state must
    // change to the last entry through the rollback itself.
    m.loadState(m.stateHistory[1]);
    m.periods[0][4] = 1.0f;  // the first half is marked ended
    m.RollBackStates(m.stateHistory[1]->time);
    // By time alone entries 2 and 3 would be cut. The end mark prevents that, and the last entry
    // is loaded even though it starts after the requested time.
    EXPECT_EQ(m.stateHistory.size(), 4u);
    EXPECT_EQ(m.currentState.get(), m.stateHistory.back().get());
    EXPECT_EQ(home.timeline.size(), entries - 1);
}

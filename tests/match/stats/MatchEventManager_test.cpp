// The event manager: listing and counting through the waiting room, events
// of no side, queries before the first event, possession snapshots, ranges,
// button texts, names and line-up numbers.
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using statstest::StateBuilder;
using statstest::StatsMatchFixture;
using stats::MatchEventManager;
using stats::MatchEventType;
using ME::TeamID;

// A shot of the side's player 9 at the given time.
std::shared_ptr<stats::ShotEvent> shotAt(TeamID side, float time) {
    // The shot is credited to the side and player on the ball before the state, hence the prev
    // fields. Its end position at x 40 lies in the last third, which is why the possession checks
    // below find these shots in the third entry of the array.
    StateBuilder s;
    s.state->time = time;
    s.state->prevTeamInPlay = side;
    s.state->prevPlayerOnBall = 9;
    s.infoAt("shotEndPos", 40, 0);
    return std::make_shared<stats::ShotEvent>(*s, true, false);
}

// The waiting room counts an event once more than the look-ahead has passed since its time;
// exactly 60 is not enough. At 160 the shots of time 100 still wait, at 160.01 both are counted,
// and the shot of time 120 follows only after 180.
TEST(MatchEventManager, CountsAnEventOnlyOnceTheLookAheadHasPassed) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    fixture.match().time = 100.0f;  // the engine time the events are stamped with
    manager.AddNewEvent(shotAt(TeamID::HOME, 100.0f), true);
    manager.AddNewEvent(shotAt(TeamID::HOME, 100.0f), true);
    fixture.match().time = 120.0f;
    manager.AddNewEvent(shotAt(TeamID::HOME, 120.0f), true);
    ASSERT_EQ(manager.AllEvents().size(), 3u);  // listed at once
    auto shots = [&] { return manager.GetPlayerData(MatchEventType::Shot, TeamID::HOME, 9); };

    struct Step {
        float now;
        int counted;
        std::size_t waiting;
    };
    // The steps must run in rising time, because a counted event leaves the room for good and each
    // row builds on the one before.
    for (const Step& step : {Step{160.0f, 0, 3}, Step{160.01f, 2, 1}, Step{180.0f, 2, 1}, Step{180.5f, 3, 0}}) {
        SCOPED_TRACE(step.now);
        manager.EventWaitingRoom(step.now, 60.0f);
        EXPECT_EQ(shots(), step.counted);
        EXPECT_EQ(manager.WaitingCount(), step.waiting);
    }
}

TEST(MatchEventManager, ListedWithoutStatisticsNeverWaits) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    auto shot = shotAt(TeamID::HOME, 1.0f);
    manager.AddNewEvent(shot, false);
    // A look-ahead of 0 at a very late time empties the waiting room, so a shot that was waiting
    // would be counted here. The other tests use the same call to have their events counted at
    // once.
    manager.EventWaitingRoom(1e6f, 0.0f);
    EXPECT_EQ(manager.GetPlayerData(MatchEventType::Shot, TeamID::HOME, 9), 0);
    // AddEventStats counts an event directly, without the waiting room, so an event listed without
    // statistics can still be counted later.
    manager.AddEventStats(*shot);
    EXPECT_EQ(manager.GetPlayerData(MatchEventType::Shot, TeamID::HOME, 9), 1);
}

// BOTH and UNDEFINED have no counters of their own, so such events show up in searches of the list
// but in neither side's totals.
TEST(MatchEventManager, AnEventOfNoSideIsListedAndFoundButNeverCounted) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    for (TeamID side : {TeamID::BOTH, TeamID::UNDEFINED}) manager.AddNewEvent(shotAt(side, 5.0f), true);
    manager.AddNewEvent(shotAt(TeamID::AWAY, 10.0f), true);
    manager.EventWaitingRoom(1e6f, 0.0f);
    // Both ends of the range belong to it: from 5 to 5 still finds the two shots of time 5. Asking
    // for BOTH or UNDEFINED does not filter by side, while AWAY leaves only its own shot.
    EXPECT_EQ(manager.GetEventsOfTypeInRange(MatchEventType::Shot, 5.0f, 5.0f, TeamID::BOTH).size(), 2u);
    EXPECT_EQ(manager.GetEventsOfTypeInRange(MatchEventType::Shot, 5.0f, 10.0f, TeamID::UNDEFINED).size(), 3u);
    EXPECT_EQ(manager.GetEventsOfTypeInRange(MatchEventType::Shot, 5.0f, 10.0f, TeamID::AWAY).size(), 1u);
    EXPECT_EQ(manager.GetCombinedTotalForEvent(MatchEventType::Shot, TeamID::HOME), 0);
    EXPECT_EQ(manager.GetCombinedTotalForEvent(MatchEventType::Shot, TeamID::AWAY), 1);
    EXPECT_EQ(manager.GetPossessionTime(TeamID::HOME, -1), (MatchEventManager::ThirdArray{0, 0, 0}));
    EXPECT_EQ(manager.GetPossessionTime(TeamID::AWAY, -1), (MatchEventManager::ThirdArray{0, 0, 1}));
    ASSERT_NE(manager.GetClosestEventToTime(MatchEventType::Shot, 6.0f, TeamID::BOTH), nullptr);
    // The search looks forward only. From time 6 the shots at 5 are nearer than the one at 10, yet
    // the AWAY shot at 10 is returned, and from 11 there is nothing left and the answer is null.
    // Callers have to check for that.
    EXPECT_EQ(manager.GetClosestEventToTime(MatchEventType::Shot, 6.0f, TeamID::BOTH)->team, TeamID::AWAY);
    EXPECT_EQ(manager.GetClosestEventToTime(MatchEventType::Shot, 11.0f, TeamID::BOTH), nullptr);
}

TEST(MatchEventManager, AnswersBeforeTheFirstEvent) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    // Before the first event everyone counts as having taken part, even 14, who is not on the
    // pitch in this fixture.
    EXPECT_TRUE(manager.DidPlayerTakePartInMatch(TeamID::HOME, 14));
    EXPECT_EQ(manager.GetPlayerData(MatchEventType::Goal, TeamID::HOME, 9), 0);
    // A side that has no counters gives -1, which keeps it apart from a true count of 0.
    EXPECT_EQ(manager.GetPlayerData(MatchEventType::Goal, TeamID::BOTH, 9), -1);
    EXPECT_EQ(manager.GetTypeOfLastEvent(), MatchEventType::None);
    EXPECT_EQ(manager.GetLastEventIndex(), -1);
    EXPECT_EQ(manager.GetStatsDataForButton(MatchEventType::Pass, TeamID::HOME, 4), "");
}

TEST(MatchEventManager, KeepsTheFirstPossessionSnapshotOfATime) {
    StatsMatchFixture fixture;
    fixture.match().managedTeam = TeamID::HOME;
    MatchEventManager& manager = MatchEventManager::Instance();
    manager.AddNewEvent(shotAt(TeamID::HOME, 1.0f), true);
    manager.EventWaitingRoom(1e6f, 0.0f);
    // The first question about HOME at time 30 also stores its answer, {0, 0, 1}, as the snapshot
    // of that time.
    const auto first = manager.GetPossessionTime(TeamID::HOME, 30);
    manager.AddNewEvent(shotAt(TeamID::HOME, 2.0f), true);
    manager.EventWaitingRoom(1e6f, 0.0f);
    // The second question gets the live figure, now two shots, but does not overwrite the
    // snapshot, which keeps the 1 it was stored with.
    EXPECT_EQ(manager.GetPossessionTime(TeamID::HOME, 30), (MatchEventManager::ThirdArray{0, 0, 2}));
    ASSERT_TRUE(manager.GetCachedPossessionTime(TeamID::HOME, 30));
    EXPECT_EQ(*manager.GetCachedPossessionTime(TeamID::HOME, 30), first);
    // Snapshots are kept by side as well as time, so asking for HOME fills nothing for AWAY.
    EXPECT_FALSE(manager.GetCachedPossessionTime(TeamID::AWAY, 30));
    // BOTH is the mean of the two sides and is never stored.
    EXPECT_EQ(manager.GetPossessionTime(TeamID::BOTH, 40), (MatchEventManager::ThirdArray{0, 0, 1}));
    EXPECT_FALSE(manager.GetCachedPossessionTime(TeamID::HOME, 40));
}

TEST(MatchEventManager, ButtonTextJoinsThePlayersFigureAndItsReference) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    StateBuilder s;
    // Player 8 has the ball now and 4 had it before, so the state describes a completed pass from
    // 4 to 8.
    s.player(TeamID::HOME, 4, 0, 0).player(TeamID::HOME, 8, 5, 0).onBall(TeamID::HOME, 8, 4);
    for (int k = 0; k < 3; ++k) manager.AddNewEvent(std::make_shared<stats::PassEvent>(*s, 4), true);
    manager.EventWaitingRoom(1e6f, 0.0f);
    // A failed pass raises the number of attempts but not the number made: three completed and one
    // failed read as 3/4.
    manager.SetPassFailed(TeamID::HOME, 4);
    EXPECT_EQ(manager.GetStatsDataForButton(MatchEventType::Pass, TeamID::HOME, 4), "3/4");
    // Event types without a button figure give an empty text, not a zero.
    EXPECT_EQ(manager.GetStatsDataForButton(MatchEventType::FailedTackle, TeamID::HOME, 4), "");
    EXPECT_EQ(manager.GetStatsDataForButton(MatchEventType::Smother, TeamID::HOME, 4), "");
}

TEST(MatchEventManager, NamesNeverFail) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    ME::cTeam* home = fixture.match().team(TeamID::HOME);
    ME::cPlayer* seven = home->players.get(7);
    ME::cPlayer* eight = home->players.get(8);
    ASSERT_TRUE(seven && eight);
    seven->attributes->surName = "";
    eight->attributes->surName = "Smith";
    // With a second Smith on the side the surname no longer tells 8 and 9 apart, so GetSurname
    // answers with the short name for 8.
    home->players.get(9)->attributes->surName = "Smith";
    EXPECT_EQ(manager.GetSurname(TeamID::HOME, 7), "aaa7");
    EXPECT_EQ(manager.GetSurname(TeamID::HOME, 8), eight->attributes->shortName());
    // A number that nobody wears gives a fixed text instead of an error. The two lookups use
    // different texts, and IndexToPlayerName gives its own for a side that is not a single team as
    // well.
    EXPECT_EQ(manager.GetSurname(TeamID::HOME, 99), "NO NAME");
    EXPECT_EQ(manager.IndexToPlayerName(TeamID::HOME, 99), "NOT FOUND");
    EXPECT_EQ(manager.IndexToPlayerName(TeamID::BOTH, 1), "NOT FOUND");
}

TEST(MatchEventManager, ASubstitutesNumberEntersOnlyTheLineupToIdMap) {
    StatsMatchFixture fixture;
    MatchEventManager& manager = MatchEventManager::Instance();
    ME::cTeam* home = fixture.match().team(TeamID::HOME);
    ME::cPlayer* substitute = home->playerCache.get(14);
    ASSERT_NE(substitute, nullptr);
    // The test needs 14 to be in the cache but off the pitch; otherwise the lookup by id could
    // find him from the start.
    ASSERT_EQ(home->players.get(14), nullptr);
    substitute->attributes->id = 9014;  // the fixture's players share their ids
    const int id = 9014;
    EXPECT_EQ(manager.IDToLineup(TeamID::HOME, id), -1);
    // The lookup falls back on the cache for a player who is not on the pitch. What it learns goes
    // only one way: asking for the line-up number by id still gives -1 afterwards.
    EXPECT_EQ(manager.ConvertLineupToPlayerID(14, TeamID::HOME), id);
    EXPECT_EQ(manager.IDToLineup(TeamID::HOME, id), -1);
    // A number that is in neither place throws, so a caller cannot take a made-up id for a real
    // one.
    EXPECT_THROW(manager.ConvertLineupToPlayerID(40, TeamID::HOME), std::out_of_range);
}

}  // namespace

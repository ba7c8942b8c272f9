// The season statistics store: the app's season values, the end-of-match
// records and their merging.
#include "match/day/MatchdayContext.h"
#include "match/stats/GlobalStats.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "support/LogCapture.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

namespace {

using statstest::StatsMatchFixture;
using ME::TeamID;

// The season values come from a handler that the app registers. With none registered the request
// must still return, giving 0 and leaving a line in the log.
TEST(GlobalStats, ASeasonRequestWithNoCallbackIsLoggedAndAnswered0) {
    StatsMatchFixture fixture;
    ME::MatchdayContext::instance().RegisterPlayerStatHandler(nullptr);
    ErrorLog log;
    EXPECT_EQ(stats::GlobalStats::Instance().GetStatForPlayerForCurrentSeason(9, TeamID::HOME, 1), 0);
    EXPECT_FALSE(log.lines.empty());
    // The answer encodes both arguments, so the check shows that the handler got the right player
    // and the right type. It also shows that the line-up number 9 was turned into a player id
    // before the call.
    ME::MatchdayContext::instance().RegisterPlayerStatHandler([](int id, int type) { return id * 10 + type; });
    const int id = stats::MatchEventManager::Instance().ConvertLineupToPlayerID(9, TeamID::HOME);
    EXPECT_EQ(stats::GlobalStats::Instance().GetStatForPlayerForCurrentSeason(9, TeamID::HOME, 1), id * 10 + 1);
    // The context is shared between tests, so the handler is taken out again.
    ME::MatchdayContext::instance().RegisterPlayerStatHandler(nullptr);
}

TEST(StatsFromMatch, MergesOnlyTheSamePlayer) {
    stats::StatsFromMatch a(5), b(5), other(6);
    a.goalsScored = 1;
    b.goalsScored = 2;
    b.distanceDribbled = 3.5f;
    b.goalsConceded = 1;
    other.goalsScored = 7;
    // The ids 6 and 5 differ, so the 7 goals must not be added.
    a.MergeWithOtherStats(other);
    EXPECT_EQ(a.goalsScored, 1);
    a.MergeWithOtherStats(b);
    EXPECT_EQ(a.playerID, 5);
    // Same id, so the fields add up: 1 + 2 goals. Fields that were still 0 in a take over b's
    // value, as the 3.5 m dribbled.
    EXPECT_EQ(a.goalsScored, 3);
    EXPECT_EQ(a.distanceDribbled, 3.5f);
    EXPECT_EQ(a.goalsConceded, 1);
}

TEST(GlobalStats, StoresTheMatchRecordsUnlessTurnedOff) {
    StatsMatchFixture fixture;
    stats::MatchEventManager::Instance().AddNewEvent(std::make_shared<stats::MatchEvent>(), false);
    stats::GlobalStats& store = stats::GlobalStats::Instance();
    // DisableStats() returns a reference to a shared flag, which is why it can be assigned and why
    // it must be set back below, or later tests would run with the store turned off.
    stats::GlobalStats::DisableStats() = true;
    store.OnMatchEnd();
    EXPECT_TRUE(store.statsFromMatch.empty());
    EXPECT_FALSE(store.hasFromCurrentMatch);
    stats::GlobalStats::DisableStats() = false;
    // A display figure that nothing has filled answers 0.
    stats::StatsForMenuDisplay figure;
    EXPECT_EQ(figure.GetStat(3), 0);
}

}  // namespace

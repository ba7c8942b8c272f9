#include "match/stats/TeamPlayerChangeMoniter.h"
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "match/stats/positions/SamplingSwitches.h"
#include "match/stats/positions/TouchesMoniter.h"
#include "match/stats/views/StatsComponents.h"
#include "support/StatsViewScene.h"

using namespace statsview;

using StatsComponentsTest = StatsViewScene;

TEST_F(StatsComponentsTest, TheManagersLifeCycleStartsAndClearsTheRecorders) {
    StatsComponents::Install();
    MatchEventManager::OnMatchStart();
    EXPECT_TRUE(TouchesMoniter::CanRecordTouches);
    // A sample makes the player a store and a heat grid; the next batch match empties the store.
    PlayerPositionRecorder::Instance()->AddPosition(1, ME::v3d(1, 1, 0), TeamID::HOME, 4, -1);
    EXPECT_TRUE(PlayerPositionRecorder::DoesPlayerExist(TeamID::HOME, 4));
    EXPECT_EQ(HeatmapController::Instance().GetHeatmapData(TeamID::HOME)->size(), 1u);
    MatchEventManager::Instance().CleanupAfterManyMatches();
    EXPECT_FALSE(PlayerPositionRecorder::DoesPlayerExist(TeamID::HOME, 4));
    // The view's filter is the manager's: a player without a toggle is left out.
    Players(TeamID::HOME, {4});
    EXPECT_TRUE(MatchEventManager::Hooks().shouldPlayerBeRendered(4, TeamID::HOME));
    EXPECT_FALSE(MatchEventManager::Hooks().shouldPlayerBeRendered(5, TeamID::HOME));
    EXPECT_TRUE(static_cast<bool>(SamplingSwitches::Current().onSprint));
    MatchEventManager::ForceCleanup();
    EXPECT_EQ(PlayerPositionRecorder::Stores(TeamID::HOME), nullptr);
    MatchEventManager::Hooks() = {};
    SamplingSwitches::Current().onSprint = nullptr;
    TouchesMoniter::CanRecordTouches = false;
}

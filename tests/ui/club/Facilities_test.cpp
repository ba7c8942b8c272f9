// The stadium's tables and the facility timers against an injected server
// clock: capacities, start costs, build times, the backend's finish-early
// prices, and the training slots' tiles.
#include "ClubAccount.h"
#include "app/backend/requests/StartFacilityLevelUpgrade.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Constants.h"
#include "ui/club/ClubHooks.h"
#include "ui/club/map/FacilitiesData.h"
#include "ui/club/map/StadiumRecord.h"
#include "ui/club/map/TrainingRecords.h"
#include "ui/club/map/TrainingSlotTiles.h"

#include <gtest/gtest.h>

using namespace GVX;

namespace {

// Checks the stadium and training rules against a clock frozen at this instant, so that each
// remaining time is exact and no test waits. Timers are stored as absolute milliseconds since the
// Unix epoch; the helpers below turn an offset in seconds into such an end time, and a negative
// offset gives a timer that has run out. Some tests work on bare records, others on an account
// whose services feed the facility data, and the last goes through the app core's static hooks.
const DateTime kNow = DateTime(2026, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);

std::int64_t msOf(DateTime t) { return static_cast<std::int64_t>((t - Constants::UnixEpochTime()).TotalMilliseconds()); }

// Fractions of a second survive down to the millisecond: 629.9 becomes 629900 ms after the fixed
// time.
std::int64_t inMs(double seconds) { return msOf(kNow) + static_cast<std::int64_t>(seconds * 1000); }

std::vector<ClubCard> squadOfEight() {
    std::vector<ClubCard> cards;
    for (int id = 1; id <= 8; ++id) cards.push_back({id, 0, id == 1 ? 1 : 256, 60 + id});
    return cards;
}

using nlohmann::json;

}  // namespace

TEST(StadiumRecord, CapacityFromTheStandTablesAndTheDefaultPieces) {
    FacilitiesData tables;
    tables.InitStadiumPieceCapacities();
    ClubStadium stadium = NewClubStadium();
    EXPECT_EQ(stadium.Level, 1);
    EXPECT_EQ(stadium.BuildTime, -1);
    EXPECT_EQ(stadium.Colour, "000000");
    // With no pieces there are no seats, whatever the level.
    SetStadiumCapacity(stadium, tables);
    EXPECT_EQ(stadium.Capacity, 0);
    stadium.StadiumPieces = {NewStadiumPiece(0), NewStadiumPiece(6)};
    // Adds only the missing pieces and keeps those present in front: two become eight, and
    // location 6 is still at index 1.
    AddDefaultStadiumPieces(stadium);
    ASSERT_EQ(stadium.StadiumPieces.size(), 8u);
    EXPECT_EQ(stadium.StadiumPieces[1].PieceLocation, 6);
    const struct { int level, seats; } levels[] = {{1, 3000}, {5, 64000}, {8, FacilitiesData::MaxStadiumCapacity}};
    for (auto [level, seats] : levels) {
        stadium.Level = level;
        SetStadiumCapacity(stadium, tables);
        EXPECT_EQ(stadium.Capacity, seats) << level;
    }
    EXPECT_EQ(PartOf(NewStadiumPiece(9)), FacilitiesData::StadiumPartID::Corner);
    // The loop above left the level at 8, and the costs below are meant for a stadium at level 1.
    // Aiming at the level it already has costs 0.
    stadium.Level = 1;
    EXPECT_EQ(GetStartStadiumCost(stadium, GVXController::PurchaseTypeGVX::premiumCurrency, 8), 4675);
    EXPECT_EQ(GetStartStadiumCost(stadium, GVXController::PurchaseTypeGVX::FreeCurrency, 3), 1250000);
    EXPECT_EQ(GetStartStadiumCost(stadium, GVXController::PurchaseTypeGVX::FreeCurrency, 1), 0);
    EXPECT_THROW(GetStartStadiumCost(stadium, GVXController::PurchaseTypeGVX::RealCurrency, 3), std::invalid_argument);
}

TEST(FacilityTimers, StartCostBuildTimeAndTheBackendsFinishPrice) {
    ClubAccount club({}, {}, {{"GVX_Facility_Level", 3}});
    FacilitiesData data(club.services, [] { return kNow; });
    // One step, from level 3 to 4. The hook test at the end meets the same 12500 as the second
    // part of a two-step sum.
    EXPECT_EQ(data.GetStartStadiumUpgradeCost(4), 12500);
    EXPECT_EQ(FacilitiesData::BuildTimeText(300), "05:00:00");
    EXPECT_EQ(FacilitiesData::BuildTimeText(1440), "1.00:00:00");
    EXPECT_FALSE(data.StadiumUpgradeInProgress());

    // Remaining time -> credits: 10 per started quarter hour, nothing once over.
    const struct { double seconds; int price; bool complete; } cases[] = {
        {20, 10, false}, {629.9, 10, false}, {900, 10, false}, {901, 20, false},
        {2 * 3600, 80, false}, {0, 0, false}, {-5, 0, true},
    };
    for (const auto& c : cases) {
        // This is a copy, so the new end time takes effect only through SetStadium.
        auto stadium = club.account.Stadium();
        stadium.BuildTime = inMs(c.seconds);
        stadium.UpgradeTargetLevel = 4;
        club.account.SetStadium(stadium);
        // Holds for the row that has run out too: an upgrade stays in progress while its build
        // time is set, even when it is complete.
        EXPECT_TRUE(data.StadiumUpgradeInProgress());
        EXPECT_EQ(data.CalculateStadiumCreditsCost(), c.price) << c.seconds;
        EXPECT_EQ(data.StadiumUpgradeComplete(), c.complete) << c.seconds;
    }
    auto stadium = club.account.Stadium();
    stadium.BuildTime = inMs(0);
    club.account.SetStadium(stadium);
    EXPECT_EQ(data.RemainingStadiumUpgradeTime(), 0);

    // The price does not grow evenly: from 6.5 to 7 minutes it rises by 1, from 7 to 7.5 by 2. A
    // timer that has run out still costs 1, unlike the stadium's 0.
    const struct { double minutes; double price; } training[] = {{7, 11}, {7.5, 13}, {6.5, 10}, {-3, 1}};
    for (const auto& t : training) {
        club.account.SetTrainingFacilityTimer(inMs(t.minutes * 60));
        EXPECT_EQ(data.CalculateTrainingCreditsCost(), t.price) << t.minutes;
    }
}

TEST(TrainingSlots, TilesAreLockedEmptyRunningOrFinishedAndAFinishedDrillIsFree) {
    Training training;
    SetTrainingSlots(training, {TrainingSlot{}, TrainingSlot{7, inMs(44 * 60 + 10), 0, 1, 1},
                                TrainingSlot{8, inMs(-1), 1, 1, 1}, TrainingSlot{9, inMs(45 * 60), 0, 1, 1},
                                TrainingSlot{10, inMs(45 * 60 + 1), 0, 1, 1}});
    // Seven tiles are asked for but only five slots exist, so the last two come out locked, each
    // with its own unlock level.
    const auto tiles = TrainingSlotTiles(training, kNow, 7);
    ASSERT_EQ(tiles.size(), 7u);
    using S = TrainingSlotTile::State;
    EXPECT_EQ(tiles[0].state, S::Empty);
    EXPECT_EQ(tiles[1].state, S::Running);
    // 44 minutes 10 seconds is 2650 seconds, which starts a third quarter hour: 3 x 10 = 30.
    // Exactly 45 minutes also costs 30, and one second more costs 40.
    EXPECT_EQ(tiles[1].finishPrice, 30);
    EXPECT_TRUE(tiles[1].payToFinish);
    EXPECT_EQ(tiles[2].state, S::Finished);
    EXPECT_EQ(tiles[2].finishPrice, 0);
    EXPECT_FALSE(tiles[2].payToFinish);
    EXPECT_EQ(tiles[3].finishPrice, 30);
    EXPECT_EQ(tiles[4].finishPrice, 40);
    EXPECT_EQ(tiles[5].state, S::Locked);
    EXPECT_EQ(tiles[5].unlockLevel, 6);
    EXPECT_EQ(tiles[6].unlockLevel, 7);
}

TEST(TrainingRecords, SlotsOfAPlayerAndRemovingHim) {
    Training training;
    SetTrainingSlots(training, {TrainingSlot{}, TrainingSlot{4, 1, 0, 1, 1}, TrainingSlot{5, 1, 0, 1, 1},
                                TrainingSlot{4, 1, 0, 1, 1}});
    // Player 4 stands in slots 1 and 3, and the lowest index is returned.
    EXPECT_EQ(GetPlayerTrainingSlot(training, 4), 1);
    EXPECT_EQ(GetPlayerTrainingSlot(training, 6), -1);
    // The slot is emptied where it stands. Nothing moves up, so the indexes of the other players
    // stay valid.
    ForceRemovePlayerFromSlot(training, 5);
    const auto slots = TrainingSlotsOf(training);
    EXPECT_TRUE(slots[2].IsEmpty());
    EXPECT_EQ(slots[1].PlayerID, 4);
    EXPECT_EQ(slots[3].PlayerID, 4);
}

TEST(ClubHooks, TheAppCoresSeamsReachTheClubLogic) {
    ClubAccount club(squadOfEight(), {}, {{"GVX_Facility", {{"Level", 2}, {"StadiumPieces", json::array({{{"PieceLocation", 0}}, {{"PieceLocation", 2}}})}}}});
    InstallClubHooks(club.services);
    AppControllerServices::SetStadiumCapacity();
    EXPECT_EQ(club.account.Stadium().Capacity, 2000 + 1000);
    EXPECT_EQ(StartFacilityLevelUpgrade::StartStadiumUpgradeCost(3), 7500);
    // The cost adds up each level on the way from 2: 7500 for level 3 and 12500 for level 4.
    EXPECT_EQ(StartFacilityLevelUpgrade::StartStadiumUpgradeCost(4), 7500 + 12500);
    AppControllerServices::AutoPickTeam();
    EXPECT_EQ(club.saves, 1);
    EXPECT_NE(club.lineUp()[0], -1);
    // The hooks are static and outlive this test's account, so they are put back here; otherwise a
    // later test could call into an account that no longer exists.
    AppControllerServices::Reset();
    StartFacilityLevelUpgrade::StartStadiumUpgradeCost = [](std::int32_t) { return std::int64_t{0}; };
}

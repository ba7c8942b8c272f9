// The assistant's team measurements: one shared player table, values per
// measurement, and averages per tactical position and per pitch area.
#include "match/assistant/AssManTeam.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Pos = AssManTeam::TacticalPos;

// The four values are 90, 60, 80 and 50. Every expectation below is a plain mean over the players
// whose stored position matches, so a new player here shifts the ALL_ROLES result as well as that
// of his own line.
TEST(AssManTeam, AveragesPerLineAndPosition) {
    AssManTeam passes;
    passes.AddPlayer(1, 1, "Keeper", Pos::GK, 90.0f);
    passes.AddPlayer(6, 6, "Mid A", Pos::MC, 60.0f);
    passes.AddPlayer(8, 8, "Mid B", Pos::AMLR, 80.0f);
    passes.AddPlayer(9, 9, "Striker", Pos::FC, 50.0f);
    // MC and AMLR both count as midfielders: (60 + 80) / 2 = 70.
    EXPECT_FLOAT_EQ(passes.GetAverageValueForPitchArea(PitchArea::Midfielders), 70.0f);
    EXPECT_FLOAT_EQ(passes.GetAverageValueForPitchArea(PitchArea::Forwards), 50.0f);
    // Nobody plays in defence, and the average of no values is exactly 0 rather than the NaN of 0
    // / 0.
    EXPECT_EQ(passes.GetAverageValueForPitchArea(PitchArea::Defenders), 0.0f);
    // The goalkeeper belongs to no line.
    EXPECT_FLOAT_EQ(passes.GetAverageValueForPitchArea(PitchArea::None), 90.0f);
    EXPECT_FLOAT_EQ(passes.GetAverageValueForArea(Pos::GK), 90.0f);
    EXPECT_EQ(passes.GetAverageValueForArea(Pos::DC), 0.0f);
    // ALL_ROLES takes in the goalkeeper too: 90 + 60 + 80 + 50 = 280 over 4 players.
    EXPECT_EQ(passes.GetAverageValueForArea(Pos::ALL_ROLES), 280.0f / 4.0f);
}

TEST(AssManTeam, TheFloatQuotientOfTheAverage) {
    AssManTeam t;
    t.AddPlayer(21, 2, "a", Pos::MC, 60.0f);
    t.AddPlayer(22, 3, "b", Pos::MC, 80.0f);
    t.AddPlayer(23, 4, "c", Pos::FC, 50.0f);
    // 190 / 3 has no exact float, so this exact comparison pins the order of work: sum first, then
    // one float division. Averaging step by step could differ in the last bit.
    EXPECT_EQ(t.GetAverageValueForArea(Pos::ALL_ROLES), 190.0f / 3.0f);
}

TEST(AssManTeam, APlayerKeepsHisFirstDescriptionAndOneValuePerMeasurement) {
    AssManTeam first, second, empty;
    first.AddPlayer(30, 4, "Back", Pos::DC, 40.0f);
    // A second value for the same player replaces the first: 70 is expected, not the mean of 55.
    first.AddPlayer(30, 4, "Back", Pos::DC, 70.0f);
    // Player 30 is already in the shared table as a DC, so the new name, number and FC are
    // ignored, and the 20 counts for the defenders.
    second.AddPlayer(30, 11, "Renamed", Pos::FC, 20.0f);
    EXPECT_FLOAT_EQ(first.GetAverageValueForPitchArea(PitchArea::Defenders), 70.0f);
    EXPECT_FLOAT_EQ(second.GetAverageValueForPitchArea(PitchArea::Defenders), 20.0f);
    EXPECT_EQ(second.GetAverageValueForPitchArea(PitchArea::Forwards), 0.0f);
    const auto& members = AssManTeam::teamMembers();
    // The table is static and may hold players from other tests, hence the search by id. Ids must
    // stay distinct between tests, as the first description sticks.
    auto it = std::find_if(members.begin(), members.end(), [](const auto& e) { return e.first == 30; });
    ASSERT_NE(it, members.end());
    EXPECT_EQ(it->second->shortName, "Back");
    EXPECT_EQ(it->second->lineupNum, 4);
    // A measurement without values finds nobody.
    EXPECT_EQ(empty.GetAverageValueForArea(Pos::ALL_ROLES), 0.0f);
}

TEST(AssManTeam, TacticalPositionsMapOntoTheLines) {
    // Positions are plain ints so that -1 and 12, just outside the mapped range, can be cast and
    // tried.
    struct Case {
        int pos;
        PitchArea area;
    } cases[] = {{-1, PitchArea::None},         {0, PitchArea::None},         {1, PitchArea::None},
                 {2, PitchArea::Defenders},    {3, PitchArea::Defenders},    {4, PitchArea::Midfielders},
                 {5, PitchArea::Midfielders},  {6, PitchArea::Midfielders},  {7, PitchArea::Midfielders},
                 {8, PitchArea::Midfielders},  {9, PitchArea::Midfielders},  {10, PitchArea::Forwards},
                 {11, PitchArea::Forwards},    {12, PitchArea::None}};
    for (const Case& c : cases)
        EXPECT_EQ(AssManTeam::GetPitchAreaFromTacticalPos(static_cast<Pos>(c.pos)), c.area) << c.pos;
}

}  // namespace

/*
 * Checks the tactical tables as the match engine reads them: the position of each pitch cell, the
 * roles on offer there, how strongly one position marks another, and the names of roles. A cell
 * leads to a position code, the code to a tactical position, and that position to its role list or
 * to a row of marking priorities, which are then turned into factors. Role names depend on the
 * hooks of the engine root that exists at the time of the call.
 */
#include "me/setup/MatchdayTacticsData.h"

#include "me/flow/cSoccerEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ME::MatchdayTacticsData;
using ME::PlayerPosition;
using TP = MatchdayTacticsData::TacticalPos;
using PR = MatchdayTacticsData::PlayerRoles;
using PP = MatchdayTacticsData::PosPriority;

TEST(MatchdayTacticsDataTest, CellsAsTheEngineSeesThem) {
    struct Case {
        std::array<int, 2> cell;
        PlayerPosition code;
        TP pos;
    };
    // Each code here is one position, unlike the combined masks of the club grid. Both coordinates
    // matter: column 1 is central in rows 1, 3 and 6 but gives AMR in row 7.
    const Case cases[] = {
        {{3, 0}, PlayerPosition::GK, TP::GK},    {{0, 1}, PlayerPosition::DR, TP::DLR},
        {{1, 1}, PlayerPosition::DC, TP::DC},    {{6, 2}, PlayerPosition::DL, TP::DLR},
        // Only the outermost columns are wide: (0, 3) is a wing-back's cell here.
        {{0, 3}, PlayerPosition::DMR, TP::DMLR}, {{1, 3}, PlayerPosition::DMC, TP::DM},
        {{6, 5}, PlayerPosition::ML, TP::MLR},   {{3, 5}, PlayerPosition::MC, TP::MC},
        {{1, 6}, PlayerPosition::AMC, TP::AM},   {{1, 7}, PlayerPosition::AMR, TP::AMLR},
        {{5, 7}, PlayerPosition::AML, TP::AMLR}, {{5, 8}, PlayerPosition::FL, TP::FLR},
        {{3, 9}, PlayerPosition::FC, TP::FC},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchdayTacticsData::GetFormationPosition(c.cell), c.code) << c.cell[0] << "," << c.cell[1];
        EXPECT_EQ(MatchdayTacticsData::GetTacticalPosFromPosition(c.cell), c.pos) << c.cell[0] << "," << c.cell[1];
    }
    EXPECT_THROW(MatchdayTacticsData::GetFormationPosition({7, 0}), std::out_of_range);
    EXPECT_THROW(MatchdayTacticsData::GetFormationPosition({0, 10}), std::out_of_range);
    EXPECT_THROW(MatchdayTacticsData::GetFormationPosition({-1, 0}), std::out_of_range);
}

// Every cell resolves to a tactical position that offers roles, and the grid
// is the same seen from either touchline.
TEST(MatchdayTacticsDataTest, GridIsMirroredAndEveryCellHasRoles) {
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 7; ++x) {
            // Left and right codes differ, but the tactical position merges them: (0, 1) is DR and
            // (6, 1) must give the same DLR. That is why the mirror check compares tactical
            // positions and not codes.
            TP here = MatchdayTacticsData::GetTacticalPosFromPosition({x, y});
            // Wide tactical positions name both sides.
            EXPECT_EQ(here, MatchdayTacticsData::GetTacticalPosFromPosition({6 - x, y})) << x << "," << y;
            // Asserted, because at() in the next line throws when the position has no entry.
            ASSERT_EQ(MatchdayTacticsData::AvailableRoles().count(here), 1u);
            EXPECT_FALSE(MatchdayTacticsData::AvailableRoles().at(here).empty());
        }
    EXPECT_EQ(MatchdayTacticsData::AvailableRoles().size(), 13u);
    // Rows 8 and 9 are kept equal, so a change to one row has to be repeated in the other.
    EXPECT_EQ(MatchdayTacticsData::formationPositions()[9], MatchdayTacticsData::formationPositions()[8]);
}

TEST(MatchdayTacticsDataTest, RoleLists) {
    const auto& mlr = MatchdayTacticsData::AvailableRoles().at(TP::MLR);
    ASSERT_EQ(mlr.size(), 4u);
    EXPECT_EQ(mlr[0], PR::WIDE_MID);
    EXPECT_EQ(mlr[3], PR::PLAYMAKER);
    // Vector equality also fixes the order of the roles, not just which ones are offered.
    EXPECT_EQ(MatchdayTacticsData::AvailableRoles().at(TP::FLR),
              (std::vector<PR>{PR::WIDE_FORWARD, PR::GENERAL_FORWARD, PR::WINGER}));
    EXPECT_EQ(MatchdayTacticsData::AvailableRoles().at(TP::ALL_ROLES), (std::vector<PR>{PR::EMPTY}));
}

TEST(MatchdayTacticsDataTest, MarkingPriorities) {
    struct Case {
        TP you, opp;
        PP priority;
    };
    // The first position does the marking and the second is marked, and the table isn't symmetric:
    // MC against FLR is HIGH, while FLR against MC is NONE.
    const Case cases[] = {
        {TP::DC, TP::FC, PP::TOP},         {TP::DC, TP::DC, PP::VERY_LOW},   {TP::DLR, TP::FLR, PP::TOP},
        {TP::DLR, TP::FC, PP::EXTREME},    {TP::DM, TP::DC, PP::NONE},       {TP::DM, TP::AM, PP::EXTREME},
        {TP::DMLR, TP::DLR, PP::AVERAGE},  {TP::MC, TP::FLR, PP::HIGH},      {TP::MLR, TP::DMLR, PP::TOP},
        {TP::MLR, TP::DLR, PP::EXTREME},   {TP::FC, TP::AM, PP::LOW},        {TP::AMLR, TP::FLR, PP::AVERAGE},
        {TP::FLR, TP::MC, PP::NONE},       {TP::AM, TP::AMLR, PP::LOW},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchdayTacticsData::GetMarkingPosPriority(c.you, c.opp), c.priority)
            << static_cast<int>(c.you) << " marking " << static_cast<int>(c.opp);
    // Keepers, unknown positions and values outside the table mark nobody and are marked by nobody.
    for (TP other : {TP::GK, TP::UNKNOWN, TP::ALL_ROLES, static_cast<TP>(12), static_cast<TP>(-7)})
        for (TP p : {TP::DC, TP::MLR, TP::FC}) {
            // Both directions are tried, since an outside value can reach the lookup as either
            // argument. Values such as 12 and -7 must yield NONE instead of being used as a table
            // index.
            EXPECT_EQ(MatchdayTacticsData::GetMarkingPosPriority(other, p), PP::NONE);
            EXPECT_EQ(MatchdayTacticsData::GetMarkingPosPriority(p, other), PP::NONE);
        }
}

TEST(MatchdayTacticsDataTest, PriorityFactorsShrinkWithPriority) {
    EXPECT_FLOAT_EQ(MatchdayTacticsData::ConvertPriorityToFactor(PP::TOP), 1.0f / 28.0f);
    // A stronger priority gives a smaller factor, and from HIGH on each named step halves it: 1/7,
    // 1/14, 1/28. EXPECT_EQ demands the exact float, so rewriting the arithmetic behind it can
    // break these lines through rounding alone.
    EXPECT_EQ(MatchdayTacticsData::ConvertPriorityToFactor(PP::VERY_LOW), 0.6666667f);
    EXPECT_EQ(MatchdayTacticsData::ConvertPriorityToFactor(PP::HIGH), 0.14285715f);
    EXPECT_EQ(MatchdayTacticsData::ConvertPriorityToFactor(PP::EXTREME), 0.071428575f);
    EXPECT_EQ(MatchdayTacticsData::ConvertPriorityToFactor(PP::TOP), 0.035714287f);
    EXPECT_EQ(MatchdayTacticsData::ConvertPriorityToFactor(PP::NONE), 1.0f);
    // A value that is no priority counts like NONE and leaves the factor at 1.
    EXPECT_EQ(MatchdayTacticsData::ConvertPriorityToFactor(static_cast<PP>(9)), 1.0f);
    // Compares neighbours 1 with 2 up to 5 with 6, so the factors must fall strictly; two
    // priorities with equal factors would fail.
    for (int p = 1; p < 6; ++p)
        EXPECT_GT(MatchdayTacticsData::ConvertPriorityToFactor(static_cast<PP>(p)),
                  MatchdayTacticsData::ConvertPriorityToFactor(static_cast<PP>(p + 1)));
}

TEST(MatchdayTacticsDataTest, RoleNames) {
    {
        // The descriptions come from the hook of the engine root in force.
        ME::EngineHooks hooks;
        // Answers for two role numbers only. The empty string for the others is what GetRoleName
        // turns into "Missing".
        hooks.roleDescription = [](int role) {
            return role == 1 ? std::string("Goalkeeper") : role == 10 ? std::string("Stopper") : std::string();
        };
        // Must stay alive for the lookups below; leaving the block destroys it and takes its hooks
        // out of force, which the checks after the block rely on.
        ME::cSoccerEngine engine(1, nullptr, std::move(hooks));
        // The hook has no text for this role, yet the answer isn't "Missing": EMPTY gets its name
        // without a description.
        EXPECT_EQ(MatchdayTacticsData::GetRoleName(PR::EMPTY), "Empty");
        EXPECT_EQ(MatchdayTacticsData::GetRoleName(PR::KEEPER), "Goalkeeper");
        EXPECT_EQ(MatchdayTacticsData::GetRoleName(PR::STOPPER), "Stopper");
        EXPECT_EQ(MatchdayTacticsData::GetRoleName(static_cast<PR>(26)), "Missing");
    }
    // Headless, no role has a description.
    EXPECT_EQ(MatchdayTacticsData::GetRoleName(PR::EMPTY), "Empty");
    EXPECT_EQ(MatchdayTacticsData::GetRoleName(PR::KEEPER), "Missing");
}

}  // namespace

/*
 * Checks the formation tables that back the 2D pitch: slots and cells, position codes and labels,
 * chemistry scores and links, fallback lists and roles. A cell is written {column, row} with 7
 * columns and 10 rows, while the tables themselves are indexed row first. Position codes are bit
 * masks, so one cell can name several positions at once. The tests share the engine root that the
 * fixture sets up, and the masks its label hook collects while the label table is built are read
 * later by the label test.
 */
#include "me/setup/FormationData.h"

#include "me/flow/cSoccerEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using TP = Tactics::TacticalPos;
using Cell = std::array<int, 2>;

// Labels come through the engine hooks when the tables are first built, so
// an engine root with a label hook stands for the suite before any of its
// tests touches them (the suite is the first of its test program to do so).
// The hook notes the masks it is asked for and answers with the engine's own
// untranslated labels.
std::vector<int> askedMasks;

// Holds the engine root for the whole suite, not for one test, because the label hook has to be in
// force at the moment the tables are built, whichever test causes that.
class FormationDataTest : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first test of the suite. The hooks are moved into the
    // engine, so the local object must not be used afterwards.
    static void SetUpTestSuite() {
        ME::EngineHooks hooks;
        // Passing the request on to the headless hooks keeps the labels predictable, so the label
        // test can compare them with fixed strings.
        hooks.positionLabel = [](int mask) {
            askedMasks.push_back(mask);
            return ME::EngineHooks::headless().PositionLabel(mask);
        };
        engine() = std::make_unique<ME::cSoccerEngine>(1, nullptr, std::move(hooks));
    }
    // Drops the engine at the end of the suite instead of leaving it to static destruction at
    // program exit.
    static void TearDownTestSuite() { engine().reset(); }

private:
    // The pointer lives inside a function, so it is created on the first call and does not depend
    // on the initialisation order of other static objects.
    static std::unique_ptr<ME::cSoccerEngine>& engine() {
        static std::unique_ptr<ME::cSoccerEngine> root;
        return root;
    }
};

TEST_F(FormationDataTest, FormationForTheEngineSharesTheTable) {
    FormationData::FormationDataFor2DPitch f = FormationData::GetFormation(0);
    EXPECT_EQ(f.numrows, 9);
    EXPECT_EQ(f.numcols, 7);
    ASSERT_EQ(f.positions.size(), 11u);
    EXPECT_EQ(f.positions[0].pos, (Cell{3, 0}));
    EXPECT_EQ(f.positions[9].pos, (Cell{2, 8}));
    EXPECT_EQ(f.positions[10].pos, (Cell{4, 8}));
    // Equal data pointers show that positions refers to the table's own storage and is no copy; a
    // change to the table would show through every formation handed out.
    EXPECT_EQ(f.positions.data(), FormationData::g_formations()[0].data());
    EXPECT_EQ(&FormationData::g_formations(), &FormationData::gvx_formations());
}

// Every playable formation puts the keeper in goal and ten outfield players
// on distinct cells of rows 1 to 8 that the club grid knows.
TEST_F(FormationDataTest, EveryFormationIsAPlayableShape) {
    // Only ids 0 to 7 have a shape, while the names and the chemistry groups run to ten entries.
    // Ids 8 and 9 therefore have a name and links but no slots.
    ASSERT_EQ(FormationData::g_formations().size(), 8u);
    for (std::size_t id = 0; id < FormationData::g_formations().size(); ++id) {
        const auto& slots = FormationData::g_formations()[id];
        EXPECT_EQ(FormationData::GetTacticalPosFromPosition(slots[0].pos), TP::GK) << id;
        // The set drops repeated cells, so ten entries at the end mean that the ten outfield
        // players all stand apart.
        std::set<Cell> cells;
        for (std::size_t s = 1; s < slots.size(); ++s) {
            const Cell& c = slots[s].pos;
            // Row 0 is left to the keeper, and row 9 is not used by a formation although the grid
            // has it.
            EXPECT_TRUE(c[0] >= 0 && c[0] < 7 && c[1] >= 1 && c[1] <= 8) << id << " slot " << s;
            TP pos = FormationData::GetTacticalPosFromPosition(c);
            EXPECT_NE(pos, TP::GK) << id << " slot " << s;
            EXPECT_NE(pos, TP::UNKNOWN) << id << " slot " << s;
            EXPECT_TRUE(slots[s].defaultInstructions.empty());
            cells.insert(c);
        }
        EXPECT_EQ(cells.size(), 10u) << "formation " << id << " stacks two players on one cell";
        EXPECT_EQ(FormationData::gvx_ChemistryGroups()[id].empty(), false);
    }
}

TEST_F(FormationDataTest, Names) {
    EXPECT_EQ(FormationData::GetName(0), "4-4-2");
    EXPECT_EQ(FormationData::GetName(6), "3-5-2");
    // Ids 6 and 9 share a name, so a name cannot be turned back into one id.
    EXPECT_EQ(FormationData::GetName(9), "3-5-2");
    EXPECT_EQ(FormationData::GetName(8), "3-4-1-2");
    EXPECT_EQ(FormationData::FormationNames().size(), 10u);
}

TEST_F(FormationDataTest, IndexesOutsideTheTablesThrow) {
    EXPECT_THROW(FormationData::GetFormation(8), std::out_of_range);
    EXPECT_THROW(FormationData::GetFormation(-1), std::out_of_range);
    EXPECT_THROW(FormationData::GetName(10), std::out_of_range);
    // The first number is the column: 7 is one past the last column, and 10 in the next line is
    // one past the last row.
    EXPECT_THROW(FormationData::GetFormationPosition({7, 0}), std::out_of_range);
    EXPECT_THROW(FormationData::GetFormationPosition({0, 10}), std::out_of_range);
    // The arguments are mask, column and row. Row 9 is valid for the club grid but not here, so a
    // cell taken from the grid's last row cannot be passed on unchanged.
    EXPECT_THROW(FormationData::GetChemistryPos(4, 3, 9), std::out_of_range);  // nine chemistry rows
    EXPECT_THROW(FormationData::GetChemistryPos(4, -1, 0), std::out_of_range);
}

TEST_F(FormationDataTest, CellCodesAndTacticalPositions) {
    struct Case {
        Cell cell;
        int code;
        TP pos;
    };
    // Wide cells combine bits: 72 is 64 + 8 (DMR and DR), 18 is 16 + 2 (DML and DL), 9344 is 8192
    // + 1024 + 128 (FL, AML and ML), and 37376 is 32768 + 4096 + 512 (FR, AMR and MR). Each
    // combination still resolves to a single tactical position.
    const Case cases[] = {
        {{3, 0}, 1, TP::GK},         {{0, 3}, 72, TP::DLR},       {{6, 1}, 18, TP::DLR},
        {{2, 2}, 4, TP::DC},         {{3, 4}, 32, TP::DM},        {{4, 5}, 256, TP::MC},
        {{1, 7}, 37376, TP::MLR},    {{5, 6}, 9344, TP::MLR},     {{3, 7}, 2048, TP::AM},
        {{3, 9}, 16384, TP::FC},     {{0, 9}, 37376, TP::MLR},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormationData::GetFormationPosition(c.cell), c.code) << c.cell[0] << "," << c.cell[1];
        EXPECT_EQ(FormationData::GetTacticalPosFromPosition(c.cell), c.pos) << c.cell[0] << "," << c.cell[1];
    }
    // Row 9 repeats row 8, and every code of the grid is a known position.
    const auto& grid = FormationData::GVXGridPositionMap().posGrid;
    // Stops the test here if rows are missing, since the next line reads row 9 directly.
    ASSERT_EQ(grid.size(), 10u);
    EXPECT_EQ(grid[9], grid[8]);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_NE(FormationData::GetFormationPosition({x, y}), 0);
}

TEST_F(FormationDataTest, CellLabelsAreTranslatedPositions) {
    const auto& names = FormationData::GVXFormationPosNames();
    // Every cell was labelled through the hook, each with one position.
    ASSERT_EQ(askedMasks.size(), 70u);
    // Clearing the lowest set bit must leave nothing: 32 & 31 is 0, but the combined mask 18 would
    // give 18 & 17 = 16. The labels thus use single positions where the cell codes use
    // combinations.
    for (int mask : askedMasks) EXPECT_EQ(mask & (mask - 1), 0) << mask;
    ASSERT_EQ(names.size(), 10u);
    // Indexed row first, so names[0][3] belongs to the cell {3, 0}.
    EXPECT_EQ(names[0][3], "GK");
    EXPECT_EQ(names[1][0], "DR");
    EXPECT_EQ(names[4][6], "DL");
    EXPECT_EQ(names[3][3], "DMC");
    EXPECT_EQ(names[5][0], "MR");
    EXPECT_EQ(names[6][6], "AML");
    EXPECT_EQ(names[7][2], "AMC");
    EXPECT_EQ(names[9][3], "FC");
    EXPECT_EQ(names[8][1], "AMR");
    EXPECT_EQ(names[9], names[8]);
}

TEST_F(FormationDataTest, ChemistryScores) {
    // With no position bit set there is no table to consult, and the answer is the perfect score.
    // Bit 16 in the next line lies past the sixteen positions and is treated alike.
    EXPECT_EQ(FormationData::GetChemistryPos(0, 0, 0), FormationData::PerfectPosScore);
    EXPECT_EQ(FormationData::GetChemistryPos(1 << 16, 5, 5), FormationData::PerfectPosScore);
    EXPECT_EQ(FormationData::GetChemistryPos(4, 3, 1), 10);      // DC in the centre of row 1
    EXPECT_EQ(FormationData::GetChemistryPos(6, 3, 1), 5);       // DL|DC: the DL table decides
    EXPECT_EQ(FormationData::GetChemistryPos(1, 4, 0), 10);
    EXPECT_EQ(FormationData::GetChemistryPos(1, 4, 1), 3);
    EXPECT_EQ(FormationData::GetChemistryPos(16384, 3, 8), 10);  // FC up front
    EXPECT_EQ(FormationData::GetChemistryPos(2048, 3, 6), 10);   // AMC behind the forwards
    EXPECT_EQ(FormationData::GetChemistryPos(32, 0, 3), 3);      // DMC out wide

    const auto& g = FormationData::ChemistryPositionGrid();
    // Positions that share a table.
    EXPECT_EQ(g[1], g[4]);                       // DL, DML
    EXPECT_EQ(g[3], g[6]);                       // DR, DMR
    EXPECT_EQ(g[7], g[10]);                      // ML, AML
    EXPECT_EQ(g[7], g[13]);                      // ML, FL
    EXPECT_EQ(g[9], g[12]);                      // MR, AMR
    EXPECT_EQ(g[9], g[15]);                      // MR, FR
    // Left tables mirror the right ones; centre tables are symmetric.
    auto mirrored = [&](int left, int right) {
        // Column x is compared with column 6 - x, so 1 meets 5 and the middle column 3 meets
        // itself. Passing the same table twice therefore tests its symmetry.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 7; ++x)
                if (g[left][y][x] != g[right][y][6 - x]) return false;
        return true;
    };
    // Together with the equalities above, these two checks cover the other wide pairs too: tables
    // 4 and 6 follow from 1 and 3, and tables 10, 12, 13 and 15 from 7 and 9.
    EXPECT_TRUE(mirrored(1, 3));
    EXPECT_TRUE(mirrored(7, 9));
    for (int b : {0, 2, 5, 8, 11, 14}) EXPECT_TRUE(mirrored(b, b)) << "bit " << b;
    for (const auto& table : g)
        for (const auto& row : table)
            for (auto v : row) EXPECT_TRUE(v == 10 || v == 9 || v == 5 || v == 3);
}

TEST_F(FormationDataTest, FallbackLists) {
    struct Case {
        int position;
        // A reference, because the check compares addresses; a copied list would never match the
        // one returned.
        const std::vector<int>& list;
    };
    // The order of the choices shows in the combined masks: 32 | 256 takes the DMC list although
    // 256 alone takes the MC list, and 9344 takes the left midfield list although its bit 8192
    // alone takes the LW list.
    const Case cases[] = {
        {32, FormationData::FallbackDMC()},
        {32 | 256, FormationData::FallbackDMC()},
        {256, FormationData::FallbackMC()},
        // A winger mask with ML or AML is a left midfielder first.
        {9344, FormationData::FallbackLeftMid()},
        {1024, FormationData::FallbackLeftMid()},
        {37376, FormationData::FallbackRightMid()},
        {4, FormationData::FallbackDC()},
        {2048, FormationData::FallbackAMC()},
        {16384, FormationData::FallbackFC()},
        {18, FormationData::FallbackLB()},
        {64, FormationData::FallbackRB()},
        {8192, FormationData::FallbackLW()},
        {32768, FormationData::FallbackRW()},
        {1, FormationData::FallbackDefault()},
        {0, FormationData::FallbackDefault()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(&FormationData::GetFallbackPosition(c.position), &c.list) << "position " << c.position;
    // Entries are masks from broad groups: 126 covers bits 1 to 6 (DL to DMR), 8176 bits 4 to 12
    // (DML to AMR), 57344 the three forwards, and 1 the keeper comes last.
    EXPECT_EQ(FormationData::FallbackDefault(), (std::vector<int>{126, 8176, 57344, 1}));
    EXPECT_EQ(FormationData::FallbackLW(), (std::vector<int>{37376, 2048, 18, 57344, 8176, 126}));
}

TEST_F(FormationDataTest, ChemistryLinksJoinTwoStartingSlots) {
    const auto& groups = FormationData::gvx_ChemistryGroups();
    const std::size_t sizes[] = {15, 17, 19, 18, 18, 19, 20, 19, 20, 20};
    // Must hold before the loop, which uses the group's id as an index into the ten expected
    // sizes.
    ASSERT_EQ(groups.size(), 10u);
    for (std::size_t id = 0; id < groups.size(); ++id) {
        EXPECT_EQ(groups[id].size(), sizes[id]) << id;
        std::set<std::pair<int, int>> seen;
        for (const FormationChemistryPos& link : groups[id]) {
            EXPECT_TRUE(link.pos[0] >= 0 && link.pos[0] <= 10 && link.pos[1] >= 0 && link.pos[1] <= 10);
            EXPECT_NE(link.pos[0], link.pos[1]);
            // Orders the two slots so that 9-8 and 8-9 count as the same link. The pair holds
            // references into link, which outlives them; the set stores copies.
            auto key = std::minmax(link.pos[0], link.pos[1]);
            EXPECT_TRUE(seen.insert(key).second) << "formation " << id << " links " << key.first << "-"
                                                 << key.second << " twice";
        }
    }
    EXPECT_EQ(groups[4], groups[3]);
    EXPECT_EQ(groups[3][16], FormationChemistryPos(9, 8));
}

TEST_F(FormationDataTest, PositionListsAndRoles) {
    auto all = FormationData::GetAllPlayerPositions();
    for (int b = 0; b < 16; ++b) EXPECT_EQ(all[b], 1 << b);
    EXPECT_EQ(FormationData::PositionsList().front(), FormationData::AnyPosition);
    EXPECT_EQ(FormationData::FormationPositionList().size(), 10u);

    const auto& roles = FormationData::AvailableRoles();
    EXPECT_EQ(roles.at(TP::MLR).size(), 7u);
    EXPECT_EQ(roles.at(TP::DLR).back(), Tactics::PlayerRoles::WIDE_MID);
    EXPECT_EQ(roles.at(TP::GK).front(), Tactics::PlayerRoles::KEEPER);
    // The club grid folds its wide cells into DLR and MLR, so these positions have no entry, and
    // looking one up with at() would throw.
    for (TP missing : {TP::ALL_ROLES, TP::DMLR, TP::AMLR, TP::FLR}) EXPECT_EQ(roles.count(missing), 0u);
    // Every tactical position the club grid yields offers roles.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(roles.count(FormationData::GetTacticalPosFromPosition({x, y})), 1u);
}

}  // namespace

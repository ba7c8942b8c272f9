/*
 * Builds one read-only set of formation tables and answers lookups from it. The first call that
 * reaches tables() runs the Tables constructor, which fills the code grid, fallback lists,
 * formations, names, labels, links and fit scores in one go; later calls only read. A cell query
 * turns [column, row] into a position code through cellCode, then matches that code to a list
 * entry or a tactical position. Fit scores take another path: the player's lowest position bit
 * picks a grid, which row and column then index. Codes are bit masks, so some lookups compare
 * whole codes while others test single bits.
 */
#include "me/setup/FormationData.h"

#include "me/setup/EngineHooks.h"

#include <stdexcept>
#include <utility>

namespace {

using TP = Tactics::TacticalPos;
using PR = Tactics::PlayerRoles;

// A row of the grid given as its seven column values.
using Row = std::vector<int>;

// One chemistry row, x 0 to 6.
using ChemRow = std::array<std::uint8_t, 7>;
constexpr ChemRow all(std::uint8_t v) { return {v, v, v, v, v, v, v}; }

// Holds all tables in one object, so a single static initialisation fills them together. Position
// values are masks of sixteen bits, for example 18 = 2 + 16 and 9344 = 128 + 1024 + 8192.
struct Tables {
    FormationPositionGrid gridPositionMap;
    std::vector<int> fallbackDefault, fallbackDMC, fallbackMC, fallbackDC, fallbackAMC, fallbackFC, fallbackLB,
        fallbackRB, fallbackLeftMid, fallbackRightMid, fallbackLW, fallbackRW, fallbackMidfielder, fallbackDefender,
        fallbackForward;
    std::vector<int> positionsList;
    std::vector<int> formationPositionList;
    std::map<TP, std::vector<PR>> availableRoles;
    std::vector<FormationData::Formation> formations;
    std::vector<std::string> formationNames;
    std::vector<std::vector<std::string>> formationPosNames;
    std::vector<std::vector<FormationChemistryPos>> chemistryGroups;
    // Indexed [bit number][row][column], so mask 256 is found at index 8, not at 256.
    FormationData::ChemistryGrid chemistryGrid{};

    Tables() {
        // Rows paired as the pitch is divided: back line, defensive midfield,
        // midfield, attacking midfield and the forward line.
        const Row gk(7, 1);
        // The parentheses of gk matter: they give seven cells of code 1, where braces would give
        // the two-element row {7, 1}.
        const Row def = {72, 72, 4, 4, 4, 18, 18};
        const Row dm = {72, 72, 32, 32, 32, 18, 18};
        // Columns 2 to 4 share one central code, so (2, 5) and (4, 5) both give 256. The flank
        // masks are the same on rows 5 to 8; there only the central code differs between the
        // bands.
        const Row mid = {37376, 37376, 256, 256, 256, 9344, 9344};
        const Row am = {37376, 37376, 2048, 2048, 2048, 9344, 9344};
        const Row fwd = {37376, 37376, 16384, 16384, 16384, 9344, 9344};
        // Row 9 repeats row 8: formations use rows 0 to 8.
        gridPositionMap = FormationPositionGrid({gk, def, def, dm, dm, mid, mid, am, fwd, fwd});

        // List order is the order of preference, and later masks may contain earlier ones:
        // fallbackDMC tries 256 alone before 8176, which holds 256 among other bits. Only this
        // default list contains the goalkeeper bit 1.
        fallbackDefault = {126, 8176, 57344, 1};
        fallbackDMC = {256, 8176, 4, 126, 57344};
        fallbackMC = {2048, 8176, 4, 126, 57344};
        fallbackDC = {32, 90, 126, 8176, 57344};
        fallbackAMC = {256, 16384, 9344, 37376, 57344, 8176, 126};
        fallbackFC = {2048, 9344, 37376, 896, 126};
        fallbackLB = {72, 4, 16, 32, 126};
        fallbackRB = {18, 4, 64, 32, 126};
        fallbackLeftMid = {512, 18, 72, 256, 9344, 8176, 126, 57344};
        fallbackRightMid = {128, 72, 18, 256, 37376, 8176, 126, 57344};
        fallbackLW = {37376, 2048, 18, 57344, 8176, 126};
        fallbackRW = {9344, 2048, 72, 57344, 8176, 126};
        // GetFallbackPosition returns none of the next three lists; they are reached through their
        // own accessors. Entries need not be unique: fallbackDefender holds 32, 16, 64 and 112
        // twice.
        fallbackMidfielder = {2048, 8176, 256, 896, 128, 512, 7168, 2048, 1024, 4096, 32, 16, 64, 112};
        fallbackDefender = {126, 4, 14, 2, 112, 32, 16, 64, 8, 32, 16, 64, 112, 72, 18};
        fallbackForward = {2048, 57344, 16384, 8192, 32768, 7168, 2048, 1024, 4096};

        // Must contain each code used in gridPositionMap, because GetFormationPosition looks for
        // an exact match and gives 0 for a code that is not listed here.
        positionsList = {65535, 1, 4, 72, 18, 32, 256, 4608, 1152, 2048, 9344, 37376, 16384, 126, 8176, 57344};
        // The ten distinct codes of gridPositionMap, without the wider masks such as 126 or 65535
        // that positionsList also carries.
        formationPositionList = {1, 18, 4, 72, 32, 256, 9344, 2048, 37376, 16384};

        // Each value GetTacticalPosFromPosition can return has a key here, UNKNOWN included, so
        // its result can be looked up directly. A new return value there needs a row here.
        availableRoles = {
            {TP::UNKNOWN, {PR::EMPTY}},
            {TP::GK, {PR::KEEPER, PR::MODERN_KEEPER}},
            {TP::DC, {PR::GENERAL_DEF, PR::STOPPER, PR::BALL_PLAYING_DEF}},
            {TP::DLR, {PR::FULL_BACK, PR::WING_BACK, PR::WIDE_MID}},
            {TP::DM, {PR::BALL_WINNING_MID, PR::DEEP_LYING_PLAYMAKER, PR::BOX_TO_BOX}},
            {TP::MC, {PR::GENERAL_MID, PR::BALL_WINNING_MID, PR::BOX_TO_BOX, PR::PLAYMAKER, PR::ADV_PLAYMAKER}},
            {TP::MLR,
             {PR::WIDE_MID, PR::WINGER, PR::WING_BACK, PR::PLAYMAKER, PR::ADV_PLAYMAKER, PR::WIDE_FORWARD,
              PR::GENERAL_FORWARD}},
            {TP::AM, {PR::ADV_PLAYMAKER, PR::SUPPORT_STRIKER}},
            {TP::FC, {PR::GENERAL_FORWARD, PR::TARGET_MAN, PR::FINISHER, PR::DEEP_LYING_FORWARD}},
        };

        // Slots 1 to 10 of each formation; slot 0, the goalkeeper, is (3, 0).
        const std::vector<std::vector<std::pair<int, int>>> outfield = {
            {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {0, 5}, {2, 5}, {4, 5}, {6, 5}, {2, 8}, {4, 8}},
            {{2, 2}, {4, 2}, {0, 3}, {6, 3}, {3, 4}, {1, 5}, {5, 5}, {3, 7}, {2, 8}, {4, 8}},
            {{2, 2}, {4, 2}, {0, 3}, {6, 3}, {2, 5}, {4, 5}, {3, 7}, {1, 7}, {5, 7}, {3, 8}},
            {{2, 2}, {4, 2}, {0, 3}, {6, 3}, {2, 4}, {4, 4}, {1, 6}, {5, 6}, {2, 8}, {4, 8}},
            {{2, 2}, {4, 2}, {0, 3}, {6, 3}, {1, 5}, {3, 5}, {5, 5}, {1, 7}, {5, 7}, {3, 8}},
            {{1, 2}, {3, 2}, {5, 2}, {0, 5}, {2, 5}, {4, 5}, {6, 5}, {1, 7}, {5, 7}, {3, 8}},
            {{2, 2}, {3, 2}, {4, 2}, {0, 4}, {3, 4}, {6, 4}, {2, 7}, {4, 7}, {2, 8}, {4, 8}},
            {{2, 2}, {3, 2}, {4, 2}, {0, 4}, {3, 4}, {6, 4}, {1, 6}, {3, 7}, {5, 6}, {3, 8}},
        };
        for (const auto& cells : outfield) {
            // Needs exactly ten pairs per formation. The write to f[i + 1] is unchecked, so an
            // eleventh pair would run past the array, while a missing one would leave its slot at
            // (0, 0), a cell with the goalkeeper code.
            FormationData::Formation f;
            f[0] = FormationPosData(3, 0);
            for (std::size_t i = 0; i < cells.size(); ++i) f[i + 1] = FormationPosData(cells[i].first, cells[i].second);
            formations.push_back(std::move(f));
        }

        // The index is the formation id, so the order must match the outfield rows for ids 0 to 7.
        // A name does not identify a formation: ids 6 and 9 are both "3-5-2".
        formationNames = {"4-4-2", "4-3-1-2", "4-2-3-1", "4-2-2-2", "4-3-3",
                          "3-4-3", "3-5-2",   "3-3-3-1", "3-4-1-2", "3-5-2"};

        // Labels name single positions: the wide cells of the code grid are
        // labelled by the position they mostly stand for.
        const Row lGk(7, 1);
        // Each label code is a single bit, unlike the cell codes: cell (0, 1) has code 72 but is
        // labelled by 8. Changing these rows alters only the text, not any position lookup.
        const Row lDef = {8, 8, 4, 4, 4, 2, 2};
        const Row lDm = {8, 8, 32, 32, 32, 2, 2};
        const Row lMid = {512, 512, 256, 256, 256, 128, 128};
        // Row 6 takes its flank labels from the attacking midfield bits 4096 and 1024, although
        // its centre stays 256; row 5 uses 512 and 128.
        const Row lWideMid = {4096, 4096, 256, 256, 256, 1024, 1024};
        const Row lAm = {4096, 4096, 2048, 2048, 2048, 1024, 1024};
        const Row lFwd = {4096, 4096, 16384, 16384, 16384, 1024, 1024};
        const std::vector<Row> labelCodes = {lGk, lDef, lDef, lDm, lDm, lMid, lWideMid, lAm, lFwd, lFwd};
        // Labels are fetched during the first use of any table, so the hooks must be ready by
        // then. PositionLabel must not call back into a function that reaches tables(), since
        // re-entering the initialisation of a static is undefined.
        const ME::EngineHooks& hooks = ME::EngineHooks::current();
        for (const Row& row : labelCodes) {
            std::vector<std::string> names;
            for (int code : row) names.push_back(hooks.PositionLabel(code));
            formationPosNames.push_back(std::move(names));
        }

        using P = std::vector<std::pair<int, int>>;
        // Stored twice below, at indices 3 and 4, so an edit changes both groups. Pair order is
        // kept, and operator== compares it: {9, 8} is not equal to {8, 9}.
        const P group3 = {{0, 2}, {0, 3}, {1, 2}, {1, 5}, {2, 3}, {2, 5}, {3, 4}, {3, 6}, {4, 6},
                          {5, 6}, {5, 7}, {5, 8}, {6, 8}, {6, 9}, {7, 9}, {7, 10}, {9, 8}, {9, 10}};
        const std::vector<P> groups = {
            {{0, 2}, {0, 3}, {1, 2}, {1, 7}, {2, 3}, {2, 5}, {3, 4}, {3, 6}, {4, 8}, {5, 6}, {5, 7}, {6, 8},
             {7, 9}, {8, 10}, {9, 10}},
            {{0, 2}, {0, 3}, {1, 2}, {1, 6}, {2, 3}, {2, 5}, {3, 4}, {3, 5}, {4, 7}, {5, 6}, {5, 7}, {6, 7},
             {6, 8}, {7, 9}, {8, 10}, {9, 10}, {8, 9}},
            {{0, 2}, {0, 3}, {1, 2}, {1, 5}, {2, 3}, {2, 5}, {3, 4}, {3, 6}, {4, 6}, {5, 6}, {5, 7}, {5, 8},
             {6, 7}, {6, 9}, {7, 8}, {7, 9}, {7, 10}, {8, 10}, {9, 10}},
            group3,
            group3,
            {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 6}, {2, 3}, {2, 6}, {3, 4}, {3, 6}, {3, 7}, {4, 5}, {4, 7},
             {5, 7}, {6, 7}, {6, 8}, {7, 8}, {8, 9}, {8, 10}, {9, 10}},
            {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 6}, {1, 8}, {2, 3}, {2, 6}, {3, 4}, {3, 6}, {3, 7}, {4, 5},
             {4, 7}, {5, 7}, {5, 9}, {6, 7}, {6, 8}, {7, 9}, {8, 10}, {9, 10}},
            {{0, 2}, {0, 3}, {1, 2}, {1, 6}, {2, 3}, {2, 5}, {3, 4}, {3, 5}, {4, 7}, {5, 6}, {5, 7}, {5, 8},
             {6, 8}, {6, 9}, {7, 8}, {7, 10}, {8, 9}, {8, 10}, {9, 10}},
            {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 6}, {1, 9}, {2, 3}, {2, 6}, {3, 4}, {3, 6}, {3, 7}, {4, 5},
             {4, 7}, {5, 7}, {5, 10}, {6, 7}, {6, 8}, {7, 9}, {8, 10}, {9, 10}},
            {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 6}, {1, 7}, {1, 9}, {2, 3}, {2, 6}, {3, 4}, {3, 6}, {4, 5},
             {4, 6}, {5, 6}, {5, 8}, {5, 10}, {6, 7}, {6, 8}, {7, 8}, {9, 10}},
        };
        // Groups are appended in list order and that position is their index, so inserting one in
        // the middle shifts all later ones.
        for (const P& pairs : groups) {
            std::vector<FormationChemistryPos> links;
            for (const auto& [a, b] : pairs) links.emplace_back(a, b);
            chemistryGroups.push_back(std::move(links));
        }

        buildChemistryGrid();
    }

    // Fit of each position bit to each cell of rows 0 to 8.
    void buildChemistryGrid() {
        using Rows = std::array<ChemRow, 9>;
        // Expands a short list of start rows into nine full rows. The list must not be empty, its
        // first entry applies from row 0 whatever start it names, and the starts must rise
        // strictly.
        auto rows = [](std::initializer_list<std::pair<int, ChemRow>> spans) {
            // Each entry gives the row from which the value row applies.
            Rows r{};
            auto it = spans.begin();
            for (int y = 0; y < 9; ++y) {
                auto next = it + 1;
                // Moves on by at most one entry per row, so two entries with the same start would
                // put the second one a row late. For dc, starts 0, 1, 3 and 4 give row 0, rows 1
                // to 2, row 3 and rows 4 to 8.
                if (next != spans.end() && y >= next->first) it = next;
                r[y] = it->second;
            }
            return r;
        };
        const Rows gk = rows({{0, all(10)}, {1, all(3)}});
        // These bands are set independently of gridPositionMap: at column 6 the code is 18 on both
        // rows 3 and 4, yet the score here falls from 10 to 5.
        const Rows leftBack = rows({{0, all(3)}, {1, {9, 9, 5, 5, 5, 10, 10}}, {4, {3, 3, 3, 3, 3, 3, 5}}});
        const Rows dc = rows({{0, all(3)}, {1, {5, 5, 10, 10, 10, 5, 5}}, {3, {5, 5, 9, 9, 9, 5, 5}}, {4, all(3)}});
        // Column mirror of leftBack, as rightWide is of leftWide; change both sides together to
        // keep the flanks even.
        const Rows rightBack = rows({{0, all(3)}, {1, {10, 10, 5, 5, 5, 9, 9}}, {4, {5, 3, 3, 3, 3, 3, 3}}});
        const Rows dmc = rows({{0, all(3)},
                               {1, {3, 3, 9, 9, 9, 3, 3}},
                               {3, {3, 3, 10, 10, 10, 3, 3}},
                               {5, {3, 3, 9, 9, 9, 3, 3}},
                               {6, all(3)}});
        const Rows leftWide = rows({{0, all(3)},
                                    {1, {3, 3, 3, 3, 3, 5, 5}},
                                    {4, {9, 9, 3, 3, 3, 10, 10}},
                                    {6, {9, 9, 5, 5, 5, 10, 10}}});
        const Rows mc = rows({{0, all(3)},
                              {3, {3, 3, 9, 9, 9, 3, 3}},
                              {5, {3, 3, 10, 10, 10, 3, 3}},
                              {6, {3, 3, 9, 9, 9, 3, 3}},
                              {7, all(3)}});
        const Rows rightWide = rows({{0, all(3)},
                                     {1, {5, 5, 3, 3, 3, 3, 3}},
                                     {4, {10, 10, 3, 3, 3, 9, 9}},
                                     {6, {10, 10, 5, 5, 5, 9, 9}}});
        const Rows amc = rows({{0, all(3)},
                               {4, {5, 5, 3, 3, 3, 5, 5}},
                               {5, {5, 5, 9, 9, 9, 5, 5}},
                               {6, {5, 5, 10, 10, 10, 5, 5}},
                               {7, {5, 5, 9, 9, 9, 5, 5}}});
        const Rows fc = rows({{0, all(3)},
                              {4, {5, 5, 3, 3, 3, 5, 5}},
                              {6, {5, 5, 9, 9, 9, 5, 5}},
                              {7, {5, 5, 10, 10, 10, 5, 5}}});
        // Bits GK, DL, DC, DR, DML, DMC, DMR, ML, MC, MR, AML, AMC, AMR, FL, FC, FR.
        const std::array<const Rows*, 16> byBit = {&gk,        &leftBack, &dc,       &rightBack, &leftBack, &dmc,
                                                   &rightBack, &leftWide, &mc,       &rightWide, &leftWide, &amc,
                                                   &rightWide, &leftWide, &fc,       &rightWide};
        // Copies the values, so the pointers to the local grids are not needed after this loop.
        // The order of byBit must follow the bit numbers, since GetChemistryPos uses the bit
        // number as index.
        for (std::size_t b = 0; b < byBit.size(); ++b) chemistryGrid[b] = *byBit[b];
    }
};

// A function-local static is built once even when several threads call at the same time; the
// others wait. If the constructor throws, the next call tries again.
const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

// The span points into the static table, so nothing is copied and the caller must not outlive
// static storage with it. Ids 8 and 9 throw here although GetName accepts them; a negative id
// becomes a huge index and throws too.
FormationData::FormationDataFor2DPitch FormationData::GetFormation(int formationid) {
    const Formation& f = tables().formations.at(static_cast<std::size_t>(formationid));
    return FormationDataFor2DPitch{GRID_NUM_ROWS, GRID_NUM_COLS, std::span<const FormationPosData>(f)};
}

const std::vector<FormationData::Formation>& FormationData::g_formations() { return tables().formations; }

const std::string& FormationData::GetName(int ID) { return tables().formationNames.at(static_cast<std::size_t>(ID)); }

namespace {
// The cell is [column, row] but the grid is [row][column], hence the swapped indices. Row 9 is
// accepted here, while GetChemistryPos stops at row 8. Cell {5, 2} reads row 2, column 5 and gives
// 18.
int cellCode(const std::array<int, 2>& cell) {
    const auto& grid = tables().gridPositionMap.posGrid;
    return grid.at(static_cast<std::size_t>(cell[1])).at(static_cast<std::size_t>(cell[0]));
}
}  // namespace

// Compares whole codes, not bits, so the leading 65535 does not swallow every cell. For {1, 5} the
// code 37376 passes over ten other entries before it matches itself.
int FormationData::GetFormationPosition(const std::array<int, 2>& formationValues) {
    int code = cellCode(formationValues);
    for (int p : tables().positionsList)
        if (p == code) return p;
    return 0;
}

// Flank cells of rows 5 to 8 all become MLR, so {5, 8} on the forward line gives MLR, not FC.
// Flank cells of rows 1 to 4 become DLR.
Tactics::TacticalPos FormationData::GetTacticalPosFromPosition(const std::array<int, 2>& formationValues) {
    switch (GetFormationPosition(formationValues)) {
        case 1: return TP::GK;
        case 4: return TP::DC;
        case 18:
        case 72: return TP::DLR;
        case 32: return TP::DM;
        case 256:
        case 896: return TP::MC;
        case 9344:
        case 37376: return TP::MLR;
        case 2048: return TP::AM;
        case 16384: return TP::FC;
        default: return TP::UNKNOWN;
    }
}

// Only the lowest set bit counts: 9344 is scored as bit 7 (ML), so at (3, 8) it gives 5. The mask
// 65535 is scored as a goalkeeper, 10 on row 0 and 3 elsewhere.
int FormationData::GetChemistryPos(int playerPos, int x, int y) {
    for (int b = 0; b < 16; ++b) {
        if (playerPos & (1 << b))
            return tables().chemistryGrid[static_cast<std::size_t>(b)]
                .at(static_cast<std::size_t>(y))
                .at(static_cast<std::size_t>(x));
    }
    // Reached without a bounds check, so a mask of 0 gives 10 even for a cell outside the grid.
    return PerfectPosScore;
}

// The first matching test wins, so wide masks end early: 126 and 8176 both contain 32 and take the
// fallbackDMC list, and 57344 contains 16384 and takes fallbackFC.
const std::vector<int>& FormationData::GetFallbackPosition(int position) {
    const Tables& t = tables();
    // Centre and plain wide-midfield bits first, so a winger mask that holds
    // ML or AML takes the left-midfield list rather than the winger list.
    if (position & 32) return t.fallbackDMC;
    if (position & 256) return t.fallbackMC;
    if (position & LeftMid) return t.fallbackLeftMid;
    if (position & RightMid) return t.fallbackRightMid;
    if (position & 4) return t.fallbackDC;
    if (position & 2048) return t.fallbackAMC;
    if (position & 16384) return t.fallbackFC;
    // A mask with both flanks takes the left list, as 90 does here, because the left side is
    // tested first.
    if (position & LeftBack) return t.fallbackLB;
    if (position & RightBack) return t.fallbackRB;
    // Within the sixteen position bits, the winger lists are left for FL or FR without an earlier
    // match: 8192 gives fallbackLW and 32768 gives fallbackRW.
    if (position & LeftWinger) return t.fallbackLW;
    if (position & RightWinger) return t.fallbackRW;
    // The tests above cover bits 1 to 15, so this is the result for the goalkeeper bit alone and
    // for 0.
    return t.fallbackDefault;
}

// Computed on each call and returned by value; it does not trigger the building of the tables.
std::array<int, 16> FormationData::GetAllPlayerPositions() {
    std::array<int, 16> positions{};
    for (int b = 0; b < 16; ++b) positions[static_cast<std::size_t>(b)] = 1 << b;
    return positions;
}

const FormationPositionGrid& FormationData::GVXGridPositionMap() { return tables().gridPositionMap; }
// Returns the same object as g_formations.
const std::vector<FormationData::Formation>& FormationData::gvx_formations() { return tables().formations; }
const std::vector<std::string>& FormationData::FormationNames() { return tables().formationNames; }
// Indexed [row][column], the reverse of the [column, row] order of a cell.
const std::vector<std::vector<std::string>>& FormationData::GVXFormationPosNames() {
    return tables().formationPosNames;
}
const std::vector<int>& FormationData::PositionsList() { return tables().positionsList; }
const std::vector<int>& FormationData::FormationPositionList() { return tables().formationPositionList; }
const std::map<Tactics::TacticalPos, std::vector<Tactics::PlayerRoles>>& FormationData::AvailableRoles() {
    return tables().availableRoles;
}
// Raw access takes a bit number; GetChemistryPos does the step from mask to bit.
const FormationData::ChemistryGrid& FormationData::ChemistryPositionGrid() { return tables().chemistryGrid; }
const std::vector<std::vector<FormationChemistryPos>>& FormationData::gvx_ChemistryGroups() {
    return tables().chemistryGroups;
}

const std::vector<int>& FormationData::FallbackDefault() { return tables().fallbackDefault; }
const std::vector<int>& FormationData::FallbackDMC() { return tables().fallbackDMC; }
const std::vector<int>& FormationData::FallbackMC() { return tables().fallbackMC; }
const std::vector<int>& FormationData::FallbackDC() { return tables().fallbackDC; }
const std::vector<int>& FormationData::FallbackAMC() { return tables().fallbackAMC; }
const std::vector<int>& FormationData::FallbackFC() { return tables().fallbackFC; }
const std::vector<int>& FormationData::FallbackLB() { return tables().fallbackLB; }
const std::vector<int>& FormationData::FallbackRB() { return tables().fallbackRB; }
const std::vector<int>& FormationData::FallbackLeftMid() { return tables().fallbackLeftMid; }
const std::vector<int>& FormationData::FallbackRightMid() { return tables().fallbackRightMid; }
const std::vector<int>& FormationData::FallbackLW() { return tables().fallbackLW; }
const std::vector<int>& FormationData::FallbackRW() { return tables().fallbackRW; }
const std::vector<int>& FormationData::FallbackMidfielder() { return tables().fallbackMidfielder; }
const std::vector<int>& FormationData::FallbackDefender() { return tables().fallbackDefender; }
const std::vector<int>& FormationData::FallbackForward() { return tables().fallbackForward; }

/*
 * Holds the engine's fixed tactics tables and the lookups over them. A grid cell leads to a
 * position bit, the bit to a tactical position, and a pair of tactical positions to a marking
 * priority, which becomes a factor on a distance score. The role and position tables are built
 * together on first use and are read-only afterwards.
 */
#include "me/setup/MatchdayTacticsData.h"

#include "me/setup/EngineHooks.h"

namespace ME {

namespace {

using TP = MatchdayTacticsData::TacticalPos;
using PR = MatchdayTacticsData::PlayerRoles;
using PP = PlayerPosition;

// The two tables that need building at run time; the public accessors return references into the
// single instance made by tables().
struct Tables {
    std::map<TP, std::vector<PR>> availableRoles;
    std::array<std::array<PP, 7>, 10> formationPositions{};

    Tables() {
        availableRoles = {
            {TP::UNKNOWN, {PR::EMPTY}},
            {TP::ALL_ROLES, {PR::EMPTY}},
            {TP::GK, {PR::KEEPER, PR::MODERN_KEEPER}},
            {TP::DC, {PR::GENERAL_DEF, PR::STOPPER, PR::BALL_PLAYING_DEF}},
            {TP::DLR, {PR::FULL_BACK, PR::WING_BACK}},
            {TP::DM, {PR::BALL_WINNING_MID, PR::DEEP_LYING_PLAYMAKER, PR::BOX_TO_BOX}},
            {TP::DMLR, {PR::FULL_BACK, PR::WING_BACK, PR::WIDE_MID}},
            {TP::MC, {PR::GENERAL_MID, PR::BALL_WINNING_MID, PR::BOX_TO_BOX, PR::PLAYMAKER, PR::ADV_PLAYMAKER}},
            {TP::MLR, {PR::WIDE_MID, PR::WINGER, PR::WING_BACK, PR::PLAYMAKER}},
            {TP::AM, {PR::ADV_PLAYMAKER, PR::SUPPORT_STRIKER}},
            {TP::AMLR, {PR::WINGER, PR::ADV_PLAYMAKER, PR::WIDE_FORWARD}},
            {TP::FC, {PR::GENERAL_FORWARD, PR::TARGET_MAN, PR::FINISHER, PR::DEEP_LYING_FORWARD}},
            {TP::FLR, {PR::WIDE_FORWARD, PR::GENERAL_FORWARD, PR::WINGER}},
        };

        // Only the outermost columns are wide up to the attacking midfield;
        // row 9 repeats row 8.
        using Row = std::array<PP, 7>;
        // A row is listed from column 0, the right flank, to column 6, so DR stands first and DL
        // last.
        const Row gk = {PP::GK, PP::GK, PP::GK, PP::GK, PP::GK, PP::GK, PP::GK};
        const Row def = {PP::DR, PP::DC, PP::DC, PP::DC, PP::DC, PP::DC, PP::DL};
        const Row dm = {PP::DMR, PP::DMC, PP::DMC, PP::DMC, PP::DMC, PP::DMC, PP::DML};
        const Row mid = {PP::MR, PP::MC, PP::MC, PP::MC, PP::MC, PP::MC, PP::ML};
        const Row am = {PP::AMR, PP::AMC, PP::AMC, PP::AMC, PP::AMC, PP::AMC, PP::AML};
        // Here columns 1 and 5 are wide too: cell [1, 6] is AMC, but [1, 7] is AMR.
        const Row am7 = {PP::AMR, PP::AMR, PP::AMC, PP::AMC, PP::AMC, PP::AML, PP::AML};
        const Row fwd = {PP::FR, PP::FR, PP::FC, PP::FC, PP::FC, PP::FL, PP::FL};
        // The index in this list is the grid row y, so the order must follow the pitch from the
        // goalkeeper forward.
        formationPositions = {gk, def, def, dm, dm, mid, am, am7, fwd, fwd};
    }
};

// A function-local static is built once, even when several threads arrive together, and lives
// until the program ends, so references into it stay valid.
const Tables& tables() {
    static const Tables t;
    return t;
}

// Accepts a single position bit or the union of one line, such as 14 for DL, DC and DR, which
// counts as the central position. Another mix, such as 6 for DL with DC, matches no case and gives
// UNKNOWN.
TP tacticalPosFromCode(int code) {
    switch (code) {
        case 1: return TP::GK;
        case 2:
        case 8: return TP::DLR;
        case 4:
        case 14: return TP::DC;
        case 16:
        case 64: return TP::DMLR;
        case 32:
        case 112: return TP::DM;
        case 128:
        case 512: return TP::MLR;
        case 256:
        case 896: return TP::MC;
        case 1024:
        case 4096: return TP::AMLR;
        case 2048:
        case 7168: return TP::AM;
        case 8192:
        case 32768: return TP::FLR;
        case 16384:
        case 57344: return TP::FC;
        default: return TP::UNKNOWN;
    }
}

// Marking priority by marker (row) and opponent (column), opponents in the
// order DC, DLR, DM, DMLR, MC, MLR, AM, AMLR, FC, FLR.
constexpr int kMarkingRows[7][10] = {
    {1, 1, 2, 2, 3, 3, 5, 4, 6, 5},  // DC
    {1, 3, 2, 3, 3, 4, 4, 5, 5, 6},  // DLR
    {0, 0, 1, 1, 2, 2, 5, 4, 6, 3},  // DM
    {0, 3, 1, 3, 2, 4, 4, 5, 4, 6},  // DMLR
    {0, 0, 1, 1, 2, 2, 3, 3, 4, 4},  // MC
    {0, 5, 1, 6, 2, 6, 3, 5, 4, 5},  // MLR
    {0, 0, 0, 0, 0, 0, 2, 2, 3, 3},  // AM, AMLR, FC, FLR
};

}  // namespace

// The cell arrives as [x, y] but the table is indexed row first, hence the swapped order. A
// negative coordinate becomes a huge unsigned index, so at() throws for it as well.
PlayerPosition MatchdayTacticsData::GetFormationPosition(const std::array<int, 2>& formationValues) {
    return tables()
        .formationPositions.at(static_cast<std::size_t>(formationValues[1]))
        .at(static_cast<std::size_t>(formationValues[0]));
}

// Cell [0, 1] holds DR, code 8, and so gives DLR; [3, 1] holds DC and gives DC.
MatchdayTacticsData::TacticalPos MatchdayTacticsData::GetTacticalPosFromPosition(
    const std::array<int, 2>& formationValues) {
    return tacticalPosFromCode(static_cast<int>(GetFormationPosition(formationValues)));
}

MatchdayTacticsData::PosPriority MatchdayTacticsData::GetMarkingPosPriority(TacticalPos yourTacticalPos,
                                                                            TacticalPos oppTacticalPos) {
    // DC is 2 and FLR 11; goalkeepers, UNKNOWN and ALL_ROLES fall outside.
    int you = static_cast<int>(yourTacticalPos);
    int opp = static_cast<int>(oppTacticalPos);
    // This test must come before the table access, since both indices are the enum values less 2.
    if (you < 2 || you > 11 || opp < 2 || opp > 11) return PosPriority::NONE;
    // AM, AMLR, FC and FLR share the last row. For example, DMLR (5) against AM (8) reads row 3,
    // column 6, which is 4, or HIGH.
    int row = you - 2 < 6 ? you - 2 : 6;
    return static_cast<PosPriority>(kMarkingRows[row][opp - 2]);
}

// The factor shrinks as the priority rises, so a preferred opponent counts as nearer: a score of
// 28 becomes 7 at AVERAGE, 4 at HIGH and 1 at TOP. NONE leaves the score unchanged.
float MatchdayTacticsData::ConvertPriorityToFactor(PosPriority priority) {
    switch (priority) {
        case PosPriority::VERY_LOW: return PRIORITY_FACTOR_VERY_LOW;
        case PosPriority::LOW: return PRIORITY_FACTOR_LOW;
        case PosPriority::AVERAGE: return PRIORITY_FACTOR_AVERAGE;
        case PosPriority::HIGH: return PRIORITY_FACTOR_HIGH;
        case PosPriority::EXTREME: return PRIORITY_FACTOR_EXTREME;
        case PosPriority::TOP: return PRIORITY_FACTOR_TOP;
        default: return PRIORITY_FACTOR_DEFAULT;
    }
}

// The text comes from the current engine hooks, except for EMPTY, which is answered without asking
// them; an empty text is reported as "Missing".
std::string MatchdayTacticsData::GetRoleName(PlayerRoles instruction) {
    if (instruction == PlayerRoles::EMPTY) return "Empty";
    std::string text = EngineHooks::current().RoleDescription(static_cast<int>(instruction));
    return text.empty() ? "Missing" : text;
}

const std::map<MatchdayTacticsData::TacticalPos, std::vector<MatchdayTacticsData::PlayerRoles>>&
MatchdayTacticsData::AvailableRoles() {
    return tables().availableRoles;
}

const std::array<std::array<PlayerPosition, 7>, 10>& MatchdayTacticsData::formationPositions() {
    return tables().formationPositions;
}

}  // namespace ME

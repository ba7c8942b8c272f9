/*
 * Serves read-only lookups for the tactics displays from two kinds of source. The instruction
 * maps, threat values, sprite names and marking table are written out here, while the grid, its
 * names, the roles per position and the role names are handed through from the engine's and the
 * app core's tables. Nothing here depends on an account or a match, so the calls may come in any
 * order. The maps are function-local statics: each is built on its first call and the returned
 * reference stays good until the program ends.
 */
#include "ui/club/tactics/TacticsTables.h"

#include "app/core/FormationPositionNames.h"
#include "me/setup/MatchdayTacticsData.h"

#include <stdexcept>

namespace GVX {
namespace {

using TP = Tactics::TacticalPos;
using PR = Tactics::PlayerRoles;

}  // namespace

// The option values start at 3, not 1, so a caller must look up by value and not treat the map as
// a list counted from 1.
const TacticsTables::OptionKeys& TacticsTables::tacklingStyles() {
    static const OptionKeys t{{3, "inst-tacklingstyle-3"}, {4, "inst-tacklingstyle-4"}, {5, "inst-tacklingstyle-5"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::passingStyles() {
    static const OptionKeys t{{1, "inst-passingstyleid-1"}, {2, "inst-passingstyleid-2"},
                              {3, "inst-passingstyleid-3"}, {4, "inst-passingstyleid-4"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::tempoStyle() {
    static const OptionKeys t{{1, "inst-tempoid-1"}, {2, "inst-tempoid-2"}, {3, "inst-tempoid-3"}};
    return t;
}
// Value and key number part ways here: value 2 shows "inst-width-3" and value 3 shows
// "inst-width-5". Building the key from the value would therefore pick the wrong text.
const TacticsTables::OptionKeys& TacticsTables::widthStyle() {
    static const OptionKeys t{{1, "inst-width-1"}, {2, "inst-width-3"}, {3, "inst-width-5"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::mentalityStyle() {
    static const OptionKeys t{{1, "inst-mentality-1"}, {2, "inst-mentality-2"}, {3, "inst-mentality-3"},
                              {4, "inst-mentality-4"}, {5, "inst-mentality-5"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::attackingStyle() {
    static const OptionKeys t{{1, "inst-attackingstyle-1"}, {2, "inst-attackingstyle-2"}, {3, "inst-attackingstyle-3"},
                              {4, "inst-attackingstyle-4"}, {5, "inst-attackingstyle-5"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::pressingStyle() {
    static const OptionKeys t{{1, "inst-pressingid-1"}, {2, "inst-pressingid-2"}, {3, "inst-pressingid-3"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::creativeStyle() {
    static const OptionKeys t{{1, "inst-creativity-1"}, {2, "inst-creativity-2"}, {3, "inst-creativity-3"}};
    return t;
}
// Value 1 borrows the first attacking-style text, and the numbers of the other two keys run
// against the values: 2 gives "inst-att-forwards-2", but 3 gives "inst-att-forwards-1".
const TacticsTables::OptionKeys& TacticsTables::forwardsInstruction() {
    static const OptionKeys t{{1, "inst-attackingstyle-1"}, {2, "inst-att-forwards-2"}, {3, "inst-att-forwards-1"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::midfieldersInstruction() {
    static const OptionKeys t{{1, "inst-attackingstyle-1"}, {2, "inst-att-midfielders-2"},
                              {3, "inst-att-midfielders-1"}};
    return t;
}
// The only one of the three per-line instruction maps with a fourth value, which reuses a text of
// the forwards. A change to "inst-att-forwards-2" thus shows up in both places.
const TacticsTables::OptionKeys& TacticsTables::wingersInstruction() {
    static const OptionKeys t{{1, "inst-attackingstyle-1"}, {2, "inst-att-wingers-3"}, {3, "inst-att-wingers-1"},
                              {4, "inst-att-forwards-2"}};
    return t;
}
// The outer two values take general intensity texts and only the middle one has a back-line key,
// so rewording the intensity texts changes this list as well.
const TacticsTables::OptionKeys& TacticsTables::backLineStyle() {
    static const OptionKeys t{{1, "intensity-low"}, {2, "inst-backline-3"}, {3, "intensity-high"}};
    return t;
}

const std::array<std::array<PlayerPosition, 7>, 10>& TacticsTables::formationPositions() {
    return ME::MatchdayTacticsData::formationPositions();
}

const std::vector<std::vector<std::string>>& TacticsTables::formationPositionNames() {
    return FormationPositionNames::Table();
}

const std::map<Tactics::TacticalPos, std::vector<Tactics::PlayerRoles>>& TacticsTables::AvailableRoles() {
    return ME::MatchdayTacticsData::AvailableRoles();
}

std::int32_t TacticsTables::GetFormationPosition(const Cell& cell) {
    return static_cast<std::int32_t>(ME::MatchdayTacticsData::GetFormationPosition(cell));
}

// The cell is {column, row} but the table is indexed row first, hence cell[1] before cell[0]: {2,
// 5} reads the third name of the sixth row. A negative index turns into a huge std::size_t, so
// at() refuses it with std::out_of_range just like one that is too large.
const std::string& TacticsTables::GetFormationPositionName(const Cell& cell) {
    return formationPositionNames().at(static_cast<std::size_t>(cell[1])).at(static_cast<std::size_t>(cell[0]));
}

Tactics::TacticalPos TacticsTables::GetTacticalPosFromPosition(const Cell& cell) {
    return ME::MatchdayTacticsData::GetTacticalPosFromPosition(cell);
}

// The value climbs from 0.2 for the deepest listed positions to 1.0 for the forwards. A position
// without a case, DC among them, counts as 0.
float TacticsTables::GetRoleThreat(TacticalPos position) {
    switch (position) {
        case TP::DLR: case TP::DM: return 0.2f;
        case TP::DMLR: return 0.4f;
        case TP::MC: return 0.5f;
        case TP::MLR: return 0.7f;
        case TP::AM: case TP::AMLR: return 0.85f;
        case TP::FC: case TP::FLR: return 1.0f;
        default: return 0.0f;
    }
}

std::string TacticsTables::GetRoleName(int role) {
    return ME::MatchdayTacticsData::GetRoleName(static_cast<PR>(role));
}

// These strings are not the role names shown to the user, nor can they be derived from the enum
// names: WING_BACK gives "Wingback" and BALL_PLAYING_DEF gives "BallPlayingDefender". A new role
// needs its own case here.
std::string TacticsTables::GetRoleSpriteName(int role) {
    switch (static_cast<PR>(role)) {
        case PR::MODERN_KEEPER: return "ModernKeeper";
        case PR::STOPPER: return "Stopper";
        case PR::BALL_PLAYING_DEF: return "BallPlayingDefender";
        case PR::WING_BACK: return "Wingback";
        case PR::BALL_WINNING_MID: return "BallWinningMid";
        case PR::DEEP_LYING_PLAYMAKER: return "DeepLyingPlaymaker";
        case PR::BOX_TO_BOX: return "BoxToBox";
        case PR::PLAYMAKER: return "Playmaker";
        case PR::WIDE_MID: return "WideMid";
        case PR::WINGER: return "Winger";
        case PR::ADV_PLAYMAKER: return "AdvPlaymaker";
        case PR::SUPPORT_STRIKER: return "SupportStriker";
        case PR::TARGET_MAN: return "TargetMan";
        case PR::FINISHER: return "Finisher";
        case PR::WIDE_FORWARD: return "WideForward";
        case PR::DEEP_LYING_FORWARD: return "DeepLyingForward";
        default: return "";
    }
}

// The table is directional, so swapping the arguments changes the answer: own 2 against opponent
// 10 reads row 0, column 9 and gives 6, while own 10 against opponent 2 reads row 8, column 1 and
// gives 0.
int TacticsTables::GetMarkingPosPriority(TacticalPos own, TacticalPos opponent) {
    // Rows DC to FLR (tactical positions 2 to 11), columns GK to FLR (1 to 11).
    static const int table[10][11] = {
        {0, 1, 1, 2, 2, 3, 3, 5, 4, 6, 5},
        {0, 1, 3, 2, 3, 3, 4, 4, 5, 4, 6},
        {0, 0, 0, 1, 1, 2, 2, 5, 4, 4, 3},
        {0, 0, 3, 1, 3, 2, 3, 4, 5, 4, 4},
        {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4},
        {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4},
        {0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3},
        {0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3},
        {0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3},
        {0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3},
    };
    // Rows start at position 2 and columns at position 1, hence the different offsets. Own
    // position 1 becomes row -1 and falls to the range check below, which answers 0, the same
    // value the table holds for no priority.
    const int row = static_cast<int>(own) - 2, column = static_cast<int>(opponent) - 1;
    if (row < 0 || row >= 10 || column < 0 || column >= 11) return 0;
    return table[row][column];
}

}  // namespace GVX

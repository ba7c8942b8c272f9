#include "ui/club/tactics/TacticsTables.h"

#include "app/core/Helpers.h"

#include <stdexcept>

namespace GVX {
namespace {

using TP = Tactics::TacticalPos;
using PR = Tactics::PlayerRoles;

enum Pos : std::int32_t {
    GK = 1, DL = 2, DC = 4, DR = 8, DML = 16, DMC = 32, DMR = 64, ML = 128, MC = 256, MR = 512,
    AML = 1024, AMC = 2048, AMR = 4096, FL = 8192, FC = 16384, FR = 32768,
};

}  // namespace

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
const TacticsTables::OptionKeys& TacticsTables::forwardsInstruction() {
    static const OptionKeys t{{1, "inst-attackingstyle-1"}, {2, "inst-att-forwards-2"}, {3, "inst-att-forwards-1"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::midfieldersInstruction() {
    static const OptionKeys t{{1, "inst-attackingstyle-1"}, {2, "inst-att-midfielders-2"},
                              {3, "inst-att-midfielders-1"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::wingersInstruction() {
    static const OptionKeys t{{1, "inst-attackingstyle-1"}, {2, "inst-att-wingers-3"}, {3, "inst-att-wingers-1"},
                              {4, "inst-att-forwards-2"}};
    return t;
}
const TacticsTables::OptionKeys& TacticsTables::backLineStyle() {
    static const OptionKeys t{{1, "intensity-low"}, {2, "inst-backline-3"}, {3, "intensity-high"}};
    return t;
}

const std::vector<std::vector<std::int32_t>>& TacticsTables::formationPositions() {
    static const std::vector<std::vector<std::int32_t>> grid{
        {GK, GK, GK, GK, GK, GK, GK},
        {DR, DC, DC, DC, DC, DC, DL},
        {DR, DC, DC, DC, DC, DC, DL},
        {DMR, DMC, DMC, DMC, DMC, DMC, DML},
        {DMR, DMC, DMC, DMC, DMC, DMC, DML},
        {MR, MC, MC, MC, MC, MC, ML},
        {AMR, AMC, AMC, AMC, AMC, AMC, AML},
        {AMR, AMR, AMC, AMC, AMC, AML, AML},
        {FR, FR, FC, FC, FC, FL, FL},
        {FR, FR, FC, FC, FC, FL, FL},
    };
    return grid;
}

const std::vector<std::vector<std::string>>& TacticsTables::formationPositionNames() {
    static const std::vector<std::vector<std::string>> names = [] {
        std::vector<std::vector<std::string>> table;
        for (const auto& row : formationPositions()) {
            auto& out = table.emplace_back();
            for (std::int32_t code : row) out.push_back(Helpers::GetPlayerPositionString(code));
        }
        return table;
    }();
    return names;
}

const std::map<Tactics::TacticalPos, std::vector<Tactics::PlayerRoles>>& TacticsTables::AvailableRoles() {
    static const std::map<TP, std::vector<PR>> roles{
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
    return roles;
}

std::int32_t TacticsTables::GetFormationPosition(const Cell& cell) {
    return formationPositions().at(static_cast<std::size_t>(cell[1])).at(static_cast<std::size_t>(cell[0]));
}

const std::string& TacticsTables::GetFormationPositionName(const Cell& cell) {
    return formationPositionNames().at(static_cast<std::size_t>(cell[1])).at(static_cast<std::size_t>(cell[0]));
}

Tactics::TacticalPos TacticsTables::TacticalPosOfCode(std::int32_t code) {
    switch (code) {
        case GK: return TP::GK;
        case DC: case 14: return TP::DC;
        case DL: case DR: return TP::DLR;
        case DMC: case 112: return TP::DM;
        case DML: case DMR: return TP::DMLR;
        case MC: case 896: return TP::MC;
        case ML: case MR: return TP::MLR;
        case AMC: case 7168: return TP::AM;
        case AML: case AMR: return TP::AMLR;
        case FC: case 57344: return TP::FC;
        case FL: case FR: return TP::FLR;
        default: return TP::UNKNOWN;
    }
}

Tactics::TacticalPos TacticsTables::GetTacticalPosFromPosition(const Cell& cell) {
    return TacticalPosOfCode(GetFormationPosition(cell));
}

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
    if (role == 0) return "Empty";
    std::string text = Helpers::GetPlayerDescriptionString(role);
    return text.empty() ? "Missing" : text;
}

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
    const int row = static_cast<int>(own) - 2, column = static_cast<int>(opponent) - 1;
    if (row < 0 || row >= 10 || column < 0 || column >= 11) return 0;
    return table[row][column];
}

}  // namespace GVX

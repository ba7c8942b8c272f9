#pragma once
// The club side's fixed vocabulary of tactics displays: the translation
// keys of the team-instruction option values, role sprites, how threatening
// each tactical position is and how strongly one tactical position marks
// another in the club's displays; and, from the engine's and the app core's
// tables, the 10-row by 7-column position grid with its names, the roles
// offered per tactical position and role names.
//
// A cell is {column, row}: column 0 the right touchline, row 0 the
// goalkeeper's line. Cells outside the grid are refused (std::out_of_range).
#include "me/setup/PlayerPosition.h"
#include "me/setup/Tactics.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class TacticsTables {
public:
    using TacticalPos = Tactics::TacticalPos;
    using PlayerRoles = Tactics::PlayerRoles;
    using Cell = std::array<int, 2>;
    using OptionKeys = std::map<std::uint8_t, std::string>;

    static const OptionKeys& tacklingStyles();
    static const OptionKeys& passingStyles();
    static const OptionKeys& tempoStyle();
    static const OptionKeys& widthStyle();
    static const OptionKeys& mentalityStyle();
    static const OptionKeys& attackingStyle();
    static const OptionKeys& pressingStyle();
    static const OptionKeys& creativeStyle();
    static const OptionKeys& forwardsInstruction();
    static const OptionKeys& midfieldersInstruction();
    static const OptionKeys& wingersInstruction();
    static const OptionKeys& backLineStyle();

    // The engine's position grid, its names (FormationPositionNames) and the
    // roles offered per tactical position.
    static const std::array<std::array<PlayerPosition, 7>, 10>& formationPositions();
    static const std::vector<std::vector<std::string>>& formationPositionNames();
    static const std::map<TacticalPos, std::vector<PlayerRoles>>& AvailableRoles();

    static std::int32_t GetFormationPosition(const Cell& cell);
    static const std::string& GetFormationPositionName(const Cell& cell);
    static TacticalPos GetTacticalPosFromPosition(const Cell& cell);
    static float GetRoleThreat(TacticalPos position);
    // "Empty" for 0, the role's description, or "Missing" for a value that
    // names no role.
    static std::string GetRoleName(int role);
    static std::string GetRoleSpriteName(int role);
    static int GetMarkingPosPriority(TacticalPos own, TacticalPos opponent);
};

}  // namespace GVX

#pragma once
// The engine's table of tactical positions and player roles: the position
// code of every formation grid cell as the engine sees it, the tactical
// position of a cell, the roles offered per tactical position and how
// strongly a defender of one position should mark an opponent of another.
//
// A cell is [x, y]: column x 0 to 6 (0 and 1 the right flank, 5 and 6 the
// left), row y 0 (goalkeeper) to 9. A cell outside the grid throws
// std::out_of_range.
#include "me/setup/PlayerPosition.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ME {

class MatchdayTacticsData {
public:
    // LR: a wide player of either side.
    enum class TacticalPos : int {
        UNKNOWN = -1,
        ALL_ROLES = 0,
        GK = 1,
        DC = 2,
        DLR = 3,
        DM = 4,
        DMLR = 5,
        MC = 6,
        MLR = 7,
        AM = 8,
        AMLR = 9,
        FC = 10,
        FLR = 11,
    };

    // Values are not contiguous.
    enum class PlayerRoles : int {
        EMPTY = 0,
        KEEPER = 1,
        MODERN_KEEPER = 2,
        STOPPER = 10,
        GENERAL_DEF = 11,
        BALL_PLAYING_DEF = 12,
        FULL_BACK = 13,
        WING_BACK = 14,
        BALL_WINNING_MID = 20,
        DEEP_LYING_PLAYMAKER = 21,
        BOX_TO_BOX = 22,
        GENERAL_MID = 23,
        PLAYMAKER = 24,
        WIDE_MID = 25,
        WINGER = 27,
        ADV_PLAYMAKER = 28,
        SUPPORT_STRIKER = 29,
        TARGET_MAN = 40,
        FINISHER = 41,
        WIDE_FORWARD = 42,
        DEEP_LYING_FORWARD = 43,
        GENERAL_FORWARD = 44,
    };

    enum class PosPriority : int { NONE = 0, VERY_LOW = 1, LOW = 2, AVERAGE = 3, HIGH = 4, EXTREME = 5, TOP = 6 };

    static constexpr float PRIORITY_FACTOR_DEFAULT = 1.0f;
    static constexpr float PRIORITY_FACTOR_VERY_LOW = 2.0f / 3.0f;
    static constexpr float PRIORITY_FACTOR_LOW = 0.4f;
    static constexpr float PRIORITY_FACTOR_AVERAGE = 0.25f;
    static constexpr float PRIORITY_FACTOR_HIGH = 1.0f / 7.0f;
    static constexpr float PRIORITY_FACTOR_EXTREME = 1.0f / 14.0f;
    static constexpr float PRIORITY_FACTOR_TOP = 1.0f / 28.0f;

    MatchdayTacticsData() = default;

    static PlayerPosition GetFormationPosition(const std::array<int, 2>& formationValues);
    static TacticalPos GetTacticalPosFromPosition(const std::array<int, 2>& formationValues);
    static PosPriority GetMarkingPosPriority(TacticalPos yourTacticalPos, TacticalPos oppTacticalPos);
    // Multiplies a marking candidate's weighted distance score.
    static float ConvertPriorityToFactor(PosPriority priority);
    static std::string GetRoleName(PlayerRoles instruction);

    // Roles per tactical position (every position has an entry); index 0 is
    // the position's default role.
    static const std::map<TacticalPos, std::vector<PlayerRoles>>& AvailableRoles();
    // Position of each cell, indexed [y][x].
    static const std::array<std::array<PlayerPosition, 7>, 10>& formationPositions();
};

}  // namespace ME

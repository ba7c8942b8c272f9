#pragma once
// The enumerations the tactics screens, cards and controllers share: the
// area a card sits in, the six instruction roles, the kinds of swap between
// two cards and the faces a card can show.
#include <cstdint>

namespace GVX::TacticsConstants {

enum class TacticsUsage : std::int32_t { LINEUP = 0, SUB = 1, SQUAD = 2, ROLES = 3 };

enum class TacticsInstructionRole : std::int32_t {
    NONE = 0, CAPTAIN = 1, PEN_TAKER = 2, FK_LEFT = 3, FK_RIGHT = 4, CORNER_LEFT = 5, CORNER_RIGHT = 6,
};

enum class TacticSwapType : std::int32_t {
    Lineup = 0, LineupSub = 1, SubLineup = 2, LineupSquad = 3, SquadLineup = 4, SubSquad = 5, SquadSub = 6,
    Sub = 7, Squad = 8,
};

enum class TacticsCardView : std::int32_t { Info = 0, Roles = 1, Consumables = 2 };

// The six roles in their fixed order.
inline constexpr TacticsInstructionRole AllInstructionRoles[] = {
    TacticsInstructionRole::CAPTAIN,  TacticsInstructionRole::PEN_TAKER,   TacticsInstructionRole::FK_LEFT,
    TacticsInstructionRole::FK_RIGHT, TacticsInstructionRole::CORNER_LEFT, TacticsInstructionRole::CORNER_RIGHT,
};

}  // namespace GVX::TacticsConstants

#pragma once
// Where a season pass stands on the level table: the level its XP reaches,
// and the progress within the current level that the pass displays draw.
// The table holds the levels 0 to the top level in order; every lookup
// stays inside it, so the top level reads its own entry and never the one
// after the last.
#include "app/records/BattlePassLevel.h"
#include "app/records/UsersBattlePass.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace GVX::SeasonPassProgress {

inline constexpr std::int32_t TopLevel = 50;

// From the entry of `level` up, the last entry whose accumulated XP is not
// above `xp` (the last entry when every one is reached).
std::int32_t LevelForXP(const std::vector<BattlePassLevel>& table, std::int32_t level, std::int32_t xp);

struct LevelProgress {
    std::int32_t gathered = 0;  // XP gathered in the level
    std::int32_t needed = 0;    // XP the next level needs
    float fill = 1.0f;          // the bar's share; full at the top
    bool atTop = false;         // no XP count is shown
};
// The progress within the pass's level.
LevelProgress Progress(const std::vector<BattlePassLevel>& table, const UsersBattlePass& pass);

// The table entry of a level, none outside the table.
const BattlePassLevel* Entry(const std::vector<BattlePassLevel>& table, std::int32_t level);

}  // namespace GVX::SeasonPassProgress

/*
 * Finds the level an XP total reaches and the progress towards the next one. Both rely on an
 * entry's position in the table being its level.
 */
#include "economy/seasonpass/SeasonPassProgress.h"

#include <algorithm>

namespace GVX::SeasonPassProgress {

const BattlePassLevel* Entry(const std::vector<BattlePassLevel>& table, std::int32_t level) {
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

std::int32_t LevelForXP(const std::vector<BattlePassLevel>& table, std::int32_t level, std::int32_t xp) {
    if (table.empty()) return level;
    // The clamp starts the climb on a real entry, and the climb never goes down. With accumulated
    // XP 0, 100, 250, level 0 and 120 XP give level 1.
    std::size_t at = static_cast<std::size_t>(std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(table.size()) - 1));
    while (at + 1 < table.size() && table[at + 1].XPAccumlated <= xp) ++at;
    return table[at].Level;
}

LevelProgress Progress(const std::vector<BattlePassLevel>& table, const UsersBattlePass& pass) {
    LevelProgress progress;
    const std::int32_t last = table.empty() ? 0 : table.back().Level;
    // A table shorter than TopLevel makes its own last level the top.
    if (pass.Level >= std::min(TopLevel, last)) {
        progress.atTop = true;
        return progress;
    }
    const auto* current = Entry(table, pass.Level);
    const auto* next = Entry(table, pass.Level + 1);
    // With 175 XP, 100 accumulated and 150 required next, this gives 75 and a fill of 0.5.
    progress.gathered = pass.Level == 0 || !current ? pass.XP : pass.XP - current->XPAccumlated;
    progress.needed = next ? next->XPRequired : 0;
    progress.fill = progress.needed > 0 ? std::clamp(static_cast<float>(progress.gathered) / progress.needed, 0.0f, 1.0f) : 1.0f;
    return progress;
}

}  // namespace GVX::SeasonPassProgress

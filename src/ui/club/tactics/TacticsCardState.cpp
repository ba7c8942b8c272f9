#include "ui/club/tactics/TacticsCardState.h"

#include <optional>

namespace GVX {
namespace {

// True for a goalkeeper, false for an outfield player, none for an empty
// bench slot, which either may fill.
std::optional<bool> isGoalkeeper(const TacticsCardState& card) {
    if (!card.IsEmpty()) return (card.playerPosition & 1) != 0;
    if (card.LineupIndex == 0) return true;
    if (card.LineupIndex >= 1 && card.LineupIndex <= 10) return false;
    return std::nullopt;
}

}  // namespace

bool PositionsCanSwap(const TacticsCardState& dragged, const TacticsCardState& target) {
    using TacticsConstants::TacticsUsage;
    if (!dragged.allowSwapping || !target.allowSwapping) return false;
    if (dragged.TacticsArea != TacticsUsage::LINEUP && target.TacticsArea != TacticsUsage::LINEUP) return true;
    const auto a = isGoalkeeper(dragged), b = isGoalkeeper(target);
    return !a || !b || *a == *b;
}

}  // namespace GVX

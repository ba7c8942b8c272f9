#pragma once
// What a tactics card offers the controllers and the drop rule: the player
// it shows (-1 for an empty slot), its line-up slot, the area it sits in,
// the position mask of the player it shows and whether it may take part in
// a swap. The drawn card holds one of these; the controllers change its
// slot and area as a swap moves it.
#include "ui/club/tactics/TacticsConstants.h"

#include <cstdint>

namespace GVX {

struct TacticsCardState {
    std::int32_t PlayerID = -1;
    std::int32_t LineupIndex = -1;
    TacticsConstants::TacticsUsage TacticsArea = TacticsConstants::TacticsUsage::LINEUP;
    std::int32_t playerPosition = 0;  // of the player shown; not read for an empty card
    bool allowSwapping = true;

    bool IsEmpty() const { return PlayerID == -1; }
};

// Whether a card dropped on another may exchange with it: both may swap,
// and either both or neither are goalkeepers, or neither stands on the
// pitch. A filled card is a goalkeeper by its player's goalkeeper bit; an
// empty card by its own slot: the goalkeeper's place (slot 0) is a
// goalkeeper's, another pitch slot is not, and an empty bench slot takes
// either.
bool PositionsCanSwap(const TacticsCardState& dragged, const TacticsCardState& target);

}  // namespace GVX

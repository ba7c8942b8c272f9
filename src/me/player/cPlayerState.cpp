/*
 * Frees a saved player record through whichever memory it was built in, and compares a record with
 * the live player, calling the debug hook for mismatches.
 */
#include "me/player/cPlayerState.h"

#include "me/geometry/cDebugMatch.h"
#include "me/player/cPlayer.h"

namespace ME {

void cPlayerState::operator delete(cPlayerState* p, std::destroying_delete_t) noexcept {
    // Read before the destructor runs, because inBlock is a member and ends with the record.
    RefBlock* block = p->inBlock.block;
    p->~cPlayerState();
    if (block) block->partGone();
    else ::operator delete(static_cast<void*>(p));
}

void cPlayerState::equals(cPlayer* player) const {
    if (!player) return;
    if (player->teamPos != teamPos) cDebugMatch::breaky();
    if (player->freshness != freshness) cDebugMatch::breaky();
    if (personState.rot && player->rot) personState.rot->equals(player->rot);
    if (personState.run && player->run) personState.run->equals(player->run);
}

}  // namespace ME

#include "me/team/cTeamState.h"

#include "me/geometry/cDebugMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

namespace ME {

namespace {

// The records start behind the side's state, aligned for them.
constexpr std::size_t kRecordsAt =
    (sizeof(cTeamState) + alignof(cPlayerState) - 1) / alignof(cPlayerState) * alignof(cPlayerState);

}  // namespace

Ref<cTeamState> cTeamState::withRoomFor(std::size_t records) {
    RefBlock* block = RefBlock::make(kRecordsAt + records * sizeof(cPlayerState));
    auto* room = static_cast<unsigned char*>(block->room());
    Ref<cTeamState> state = makeRefAt<cTeamState>(room);  // builds nothing that can throw
    block->partMade();
    state->inBlock_.block = block;
    state->room_.next = room + kRecordsAt;
    state->room_.left = records;
    return state;
}

Ref<cPlayerState> cTeamState::newPlayerRecord() {
    if (room_.left == 0) return makeRef<cPlayerState>();
    Ref<cPlayerState> record = makeRefAt<cPlayerState>(room_.next);
    inBlock_.block->partMade();
    record->inBlock.block = inBlock_.block;
    room_.next += sizeof(cPlayerState);
    --room_.left;
    return record;
}

void cTeamState::operator delete(cTeamState* p, std::destroying_delete_t) noexcept {
    // The destructor lets go of the players' records first to last; those in
    // the block leave it to the last part to go.
    RefBlock* block = p->inBlock_.block;
    p->~cTeamState();
    if (block) block->partGone();
    else ::operator delete(static_cast<void*>(p));
}

void cTeamState::equals(cTeam* team) const {
    if (!team) {
        cDebugMatch::breaky();
        return;
    }
    if (lastFreshnessUpdate != team->lastFreshnessUpdate) cDebugMatch::breaky();
    for (const Ref<cPlayerState>& saved : players) {
        cPlayer* player = team->players.get(saved->playerNum);
        if (!player) {
            cDebugMatch::breaky();
            continue;
        }
        saved->equals(player);
    }
}

}  // namespace ME

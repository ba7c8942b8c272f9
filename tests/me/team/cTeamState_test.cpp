// A side's saved state and its players' records made in one block: the
// records lie together, each is still a shared object of its own, and the
// block lasts until the last of them has gone, whichever it is. The
// sanitizer build runs these with leak and use-after-free checks.
#include "me/team/cTeamState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using namespace ME;

namespace {

std::ptrdiff_t bytesBetween(const cPlayerState* a, const cPlayerState* b) {
    return reinterpret_cast<const unsigned char*>(b) - reinterpret_cast<const unsigned char*>(a);
}

Ref<cTeamState> sideWithRecords(std::size_t room, std::size_t records) {
    Ref<cTeamState> side = cTeamState::withRoomFor(room);
    for (std::size_t i = 0; i < records; ++i) {
        Ref<cPlayerState> r = side->newPlayerRecord();
        r->playerNum = static_cast<int>(i) + 1;
        r->freshness = 0.5f + 0.1f * static_cast<float>(i);
        r->playerActions.actions.push_back({playerAction::DIVING, 0.1f, 0.2f * static_cast<float>(i)});
        side->players.push_back(r);
    }
    return side;
}

}  // namespace

TEST(TeamStateBlock, TheRoomsRecordsLieTogetherAndTheRestAreMadeAlone) {
    Ref<cTeamState> side = sideWithRecords(3, 5);
    ASSERT_EQ(side->players.size(), 5u);
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(bytesBetween(side->players[i - 1], side->players[i]),
                  static_cast<std::ptrdiff_t>(sizeof(cPlayerState)));
    for (const Ref<cPlayerState>& r : side->players) EXPECT_EQ(r->refCount(), 1u);
    // A side without room gives records of their own.
    Ref<cTeamState> empty = cTeamState::withRoomFor(0);
    Ref<cPlayerState> alone = empty->newPlayerRecord();
    EXPECT_EQ(alone->playerNum, 0);
    EXPECT_TRUE(alone->playerActions.actions.empty());
}

// Whoever lets go last, the side, a record of the room or one made alone,
// every record keeps its values while held and the block goes with the last.
TEST(TeamStateBlock, ARecordHeldBeyondItsSideKeepsItsValues) {
    for (std::size_t kept : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(kept);
        std::vector<Ref<cPlayerState>> held;
        {
            Ref<cTeamState> side = sideWithRecords(3, 4);
            held.push_back(side->players[kept]);
            if (kept != 0) held.push_back(side->players[0]);
        }
        EXPECT_EQ(held[0]->playerNum, static_cast<int>(kept) + 1);
        EXPECT_FLOAT_EQ(held[0]->freshness, 0.5f + 0.1f * static_cast<float>(kept));
        ASSERT_EQ(held[0]->playerActions.actions.size(), 1u);
        EXPECT_FLOAT_EQ(held[0]->playerActions.actions[0].actionEnd, 0.2f * static_cast<float>(kept));
        EXPECT_EQ(held[0]->refCount(), 1u);
        held.erase(held.begin());  // the first held goes before the other
    }
}

// Copying a side's values copies neither its block nor its room: the copy
// makes records of its own, and the original goes on filling its room.
TEST(TeamStateBlock, ACopyOfTheValuesTakesNothingOfTheRoom) {
    Ref<cTeamState> side = sideWithRecords(3, 1);
    side->charge = 7;
    Ref<cTeamState> copy = makeRef<cTeamState>();
    *copy = *side;
    EXPECT_EQ(copy->charge, 7);
    EXPECT_EQ(copy->players.size(), 1u);
    Ref<cPlayerState> ofTheCopy = copy->newPlayerRecord();
    Ref<cPlayerState> second = side->newPlayerRecord();
    EXPECT_EQ(bytesBetween(side->players[0], second), static_cast<std::ptrdiff_t>(sizeof(cPlayerState)));
    EXPECT_NE(ofTheCopy.get(), second.get());
    side = nullptr;
    EXPECT_EQ(copy->players[0]->playerNum, 1);  // still held by the copy
    EXPECT_EQ(second->playerNum, 0);
}

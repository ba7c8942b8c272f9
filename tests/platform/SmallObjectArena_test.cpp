// A thread's small-object arena: blocks of each size apart and aligned,
// freed ones taken again, its chunks handed back only once no block is out,
// and each thread with an arena of its own.
#include "platform/SmallObjectArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

namespace arena = platform::arena;

struct Block {
    void* at;
    std::size_t size;
};

#if !defined(MATCHDAY_NO_SMALL_OBJECT_ARENA)

// Each test runs on a thread of its own, whose arena starts empty.
template <class F>
void onNewThread(F f) {
    std::thread t(f);
    t.join();
}

TEST(SmallObjectArena, BlocksOfEverySizeAreApartAlignedAndWritable) {
    onNewThread([] {
        std::vector<Block> blocks;
        for (std::size_t size = 1; size <= arena::MAX_BLOCK + 100; size += 3)
            for (int i = 0; i < 3; ++i) blocks.push_back({arena::allocate(size), size});
        std::set<std::uintptr_t> starts;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const auto at = reinterpret_cast<std::uintptr_t>(blocks[i].at);
            EXPECT_EQ(at % (blocks[i].size >= 16 ? 16 : 8), 0u) << "size " << blocks[i].size;
            starts.insert(at);
            std::memset(blocks[i].at, static_cast<int>(i & 0xFF), blocks[i].size);
        }
        EXPECT_EQ(starts.size(), blocks.size());
        // No block overlaps another: each still holds what was written into it.
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const auto* bytes = static_cast<const unsigned char*>(blocks[i].at);
            for (std::size_t b = 0; b < blocks[i].size; ++b)
                ASSERT_EQ(bytes[b], static_cast<unsigned char>(i & 0xFF)) << "size " << blocks[i].size;
        }
        std::size_t small = 0;
        for (const Block& b : blocks) small += b.size <= arena::MAX_BLOCK ? 1 : 0;
        EXPECT_EQ(arena::liveBlocks(), small);  // the larger ones come from the general heap
        for (const Block& b : blocks) arena::release(b.at, b.size);
        EXPECT_EQ(arena::liveBlocks(), 0u);
    });
}

TEST(SmallObjectArena, FreedBlocksAreTakenAgainBySizeTheLastFirst) {
    onNewThread([] {
        void* a = arena::allocate(40);
        void* b = arena::allocate(40);
        void* c = arena::allocate(36);  // the same eight-byte size as 40
        void* d = arena::allocate(48);
        arena::release(a, 40);
        arena::release(c, 36);
        const std::size_t chunks = arena::chunkBytes();
        EXPECT_EQ(arena::allocate(48 - 8), c);
        EXPECT_EQ(arena::allocate(33), a);
        void* e = arena::allocate(40);  // none freed waits: a new one
        EXPECT_NE(e, a);
        EXPECT_NE(e, b);
        EXPECT_NE(e, c);
        EXPECT_EQ(arena::chunkBytes(), chunks);
        for (void* p : {a, b, c, e}) arena::release(p, 40);
        arena::release(d, 48);
        EXPECT_EQ(arena::liveBlocks(), 0u);
    });
}

TEST(SmallObjectArena, ChunksGoBackWholeOnlyOnceNoBlockIsOut) {
    onNewThread([] {
        EXPECT_EQ(arena::chunkBytes(), 0u);
        EXPECT_TRUE(arena::releaseIdleChunks());  // nothing to hand back
        std::vector<void*> blocks;
        for (int i = 0; i < 20000; ++i) blocks.push_back(arena::allocate(24));
        const std::size_t held = arena::chunkBytes();
        EXPECT_GE(held, 20000u * 24u);
        void* kept = blocks.back();
        blocks.pop_back();
        for (void* p : blocks) arena::release(p, 24);
        EXPECT_EQ(arena::liveBlocks(), 1u);
        EXPECT_FALSE(arena::releaseIdleChunks());
        EXPECT_EQ(arena::chunkBytes(), held);
        // The freed blocks serve again, from the chunks kept.
        std::vector<void*> again;
        for (int i = 0; i < 19999; ++i) again.push_back(arena::allocate(24));
        EXPECT_EQ(arena::chunkBytes(), held);
        for (void* p : again) EXPECT_NE(p, kept);
        for (void* p : again) arena::release(p, 24);
        arena::release(kept, 24);
        EXPECT_TRUE(arena::releaseIdleChunks());
        EXPECT_EQ(arena::chunkBytes(), 0u);
        // The arena serves again after handing its chunks back, from new ones.
        void* more = arena::allocate(24);
        EXPECT_EQ(arena::chunkBytes(), arena::CHUNK);
        arena::release(more, 24);
        EXPECT_TRUE(arena::releaseIdleChunks());
    });
}

// A thread's blocks given back after its end (its pools, a static object
// of the main thread) still come back: nothing breaks, and nothing is lost
// that a test can see.
TEST(SmallObjectArena, BlocksOutAtTheThreadsEndComeBackLater) {
    struct Holder {
        void* block = nullptr;
        ~Holder() { arena::release(block, 32); }
    };
    onNewThread([] {
        thread_local Holder early;  // made before the arena: ends after it
        early.block = arena::allocate(32);
        std::memset(early.block, 1, 32);
    });
}

TEST(SmallObjectArena, EachThreadHasItsOwn) {
    onNewThread([] {
        void* mine = arena::allocate(64);
        EXPECT_EQ(arena::liveBlocks(), 1u);
        void* theirs = nullptr;
        std::size_t theirLive = 0, theirLiveAfter = 99;
        std::thread other([&] {
            EXPECT_EQ(arena::liveBlocks(), 0u);
            theirs = arena::allocate(64);
            theirLive = arena::liveBlocks();
            arena::release(theirs, 64);
            theirLiveAfter = arena::liveBlocks();
        });
        other.join();
        EXPECT_EQ(theirLive, 1u);
        EXPECT_EQ(theirLiveAfter, 0u);
        EXPECT_NE(theirs, mine);
        EXPECT_EQ(arena::liveBlocks(), 1u);
        arena::release(mine, 64);
    });
}

#endif

// With the arena off every block comes from the general heap and the arena
// holds nothing; with it on the same calls keep their promise.
TEST(SmallObjectArena, ServesTheSameCallsWhetherOnOrOff) {
    std::thread t([] {
        std::vector<Block> blocks;
        for (std::size_t size : {8u, 16u, 100u, 1024u, 5000u}) blocks.push_back({arena::allocate(size), size});
        for (const Block& b : blocks) {
            ASSERT_NE(b.at, nullptr);
            std::memset(b.at, 0xAB, b.size);
        }
        for (const Block& b : blocks) arena::release(b.at, b.size);
        EXPECT_EQ(arena::liveBlocks(), 0u);
        EXPECT_TRUE(arena::releaseIdleChunks());
        EXPECT_EQ(arena::chunkBytes(), 0u);
    });
    t.join();
}

}  // namespace

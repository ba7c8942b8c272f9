#pragma once
// The memory of a thread's small shared objects, apart from the general
// heap. A match makes and frees about a million small objects of a few
// dozen sizes (vectors, run and rotation sections, saved states and the
// records they share), all on the thread that plays it. Here each size, to
// eight bytes, keeps a list of its freed blocks, and new blocks are cut in
// turn from large chunks the thread owns: no lock, no header per block, and
// where the size is known where the object is made (it always is for a
// class's own `operator new`), taking and giving back a block is a few
// instructions inline. Once a match is over and no block is held any more,
// the thread hands all its chunks back at once (`releaseIdleChunks`); while
// some are (the engine keeps a few objects for the thread from one match to
// the next), the next match takes the freed blocks and the rest of the
// chunks as they are.
//
// Blocks are given back on the thread that took them (the engine's objects
// never cross threads). Larger blocks go to the general heap, and so does
// every block where the arena is off: in builds that check memory with
// AddressSanitizer (which finds the misuse of a block only in the heap it
// watches) and with -DMATCHDAY_SMALL_OBJECT_ARENA=OFF (to see each object in
// a heap profiler).
#include <cstddef>
#include <new>

#if !defined(MATCHDAY_NO_SMALL_OBJECT_ARENA)
#if defined(__SANITIZE_ADDRESS__)
#define MATCHDAY_NO_SMALL_OBJECT_ARENA 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MATCHDAY_NO_SMALL_OBJECT_ARENA 1
#endif
#endif
#endif

namespace platform::arena {

// Largest block the arena serves; larger ones go to the general heap.
inline constexpr std::size_t MAX_BLOCK = 1024;
inline constexpr std::size_t GRAIN = 8;
// The blocks are cut from chunks of this size.
inline constexpr std::size_t CHUNK = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// A thread's lists of freed blocks, one per size, and its count of blocks
// out. The rest of the arena is its own (SmallObjectArena.cpp).
struct FreeLists {
    FreeBlock* freed[MAX_BLOCK / GRAIN + 1] = {};
    std::size_t live = 0;
};

// The calling thread's lists; none before its first block.
extern constinit thread_local FreeLists* threadLists;

inline constexpr std::size_t sizeClass(std::size_t size) { return (size + GRAIN - 1) / GRAIN; }

// What the inline calls below hand on when no freed block of the size waits
// (or the size is not the arena's).
void* allocateNew(std::size_t size);
void releaseElsewhere(void* block, std::size_t size) noexcept;

// A block of at least `size` bytes, aligned to eight bytes at least (to
// sixteen for sizes of sixteen and more).
inline void* allocate(std::size_t size) {
#if defined(MATCHDAY_NO_SMALL_OBJECT_ARENA)
    return ::operator new(size);
#else
    if (size != 0 && size <= MAX_BLOCK) {
        if (FreeLists* lists = threadLists) {
            FreeBlock*& top = lists->freed[sizeClass(size)];
            if (FreeBlock* b = top) {
                top = b->next;
                ++lists->live;
                return b;
            }
        }
    }
    return allocateNew(size);
#endif
}

// Gives back a block from `allocate` with the same size, on the same thread.
inline void release(void* block, std::size_t size) noexcept {
#if defined(MATCHDAY_NO_SMALL_OBJECT_ARENA)
    ::operator delete(block, size);
#else
    if (block && size != 0 && size <= MAX_BLOCK) {
        if (FreeLists* lists = threadLists) {
            FreeBlock* b = static_cast<FreeBlock*>(block);
            FreeBlock*& top = lists->freed[sizeClass(size)];
            b->next = top;
            top = b;
            --lists->live;
            return;
        }
    }
    releaseElsewhere(block, size);
#endif
}

// Blocks of the calling thread's arena not yet given back.
std::size_t liveBlocks() noexcept;
// Bytes of chunks the calling thread's arena holds.
std::size_t chunkBytes() noexcept;
// Hands every chunk of the calling thread back to the general heap if no
// block is held any more; returns whether the thread holds no chunk now.
// Between matches.
bool releaseIdleChunks() noexcept;

}  // namespace platform::arena

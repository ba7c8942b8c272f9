#include "platform/SmallObjectArena.h"

#include <cstdint>
#include <new>
#include <vector>

namespace platform::arena {

constinit thread_local FreeLists* threadLists = nullptr;

namespace {

struct Arena : FreeLists {
    char* next = nullptr;  // where the next new block of the current chunk starts
    char* end = nullptr;
    std::vector<void*> chunks;

    void dropChunks() noexcept {
        for (void* c : chunks) ::operator delete(c);
        std::vector<void*>().swap(chunks);
        for (FreeBlock*& f : freed) f = nullptr;
        next = end = nullptr;
    }
};

constinit thread_local Arena* threadArena = nullptr;

// The arena lives as long as its thread and, while any of its blocks is
// still held when the thread ends, until the last is given back: the
// thread's other objects (its pools, say) may go after this one, and a
// static object of the main thread goes after all of them. From the thread's
// end on, blocks come back through `releaseElsewhere`, which counts them.
void letGo() noexcept {
    threadArena->dropChunks();
    delete threadArena;
    threadArena = nullptr;
}

struct ThreadEnd {
    ~ThreadEnd() {
        threadLists = nullptr;
        if (threadArena && threadArena->live == 0) letGo();
    }
};

// Made with the arena, at the thread's first block; also once the thread is
// ending (its lists are then not used).
Arena& current() {
    if (!threadArena) {
        thread_local ThreadEnd end;
        (void)end;
        threadArena = new Arena();
        threadLists = threadArena;
    }
    return *threadArena;
}

// A new block of `bytes` (a whole number of grains) cut from the current
// chunk, or from a new one where it does not fit. Blocks of sixteen bytes
// and more start on sixteen.
void* cut(Arena& a, std::size_t bytes) {
    const std::uintptr_t align = bytes >= 16 ? 16 : GRAIN;
    char* at = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(a.next) + align - 1) & ~(align - 1));
    if (!a.next || at + bytes > a.end) {
        a.chunks.reserve(a.chunks.size() + 1);
        char* chunk = static_cast<char*>(::operator new(CHUNK));
        a.chunks.push_back(chunk);
        a.end = chunk + CHUNK;
        at = chunk;
    }
    a.next = at + bytes;
    return at;
}

}  // namespace

void* allocateNew(std::size_t size) {
    if (size == 0 || size > MAX_BLOCK) return ::operator new(size);
    Arena& a = current();
    const std::size_t c = sizeClass(size);
    void* block;
    if (FreeBlock* b = a.freed[c]) {
        a.freed[c] = b->next;
        block = b;
    } else {
        block = cut(a, c * GRAIN);
    }
    ++a.live;
    return block;
}

void releaseElsewhere(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > MAX_BLOCK) {
        ::operator delete(block);
        return;
    }
    if (!threadArena) return;  // a block of another thread: it stays where it is
    // The thread is ending (its lists are gone): the block goes back to no
    // list, and the arena goes with the last one.
    if (--threadArena->live == 0) letGo();
}

std::size_t liveBlocks() noexcept { return threadArena ? threadArena->live : 0; }

std::size_t chunkBytes() noexcept { return threadArena ? threadArena->chunks.size() * CHUNK : 0; }

bool releaseIdleChunks() noexcept {
    if (!threadArena) return true;
    if (threadArena->live == 0) threadArena->dropChunks();
    return threadArena->chunks.empty();
}

}  // namespace platform::arena

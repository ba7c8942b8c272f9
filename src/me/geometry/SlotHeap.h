#pragma once
// A heap of one kind of small engine object (a vector, a run section): blocks
// of 64 KB, each cut into slots of the object's size, with a bit for every
// slot that says it is free.
//
// It is there for where the objects lie, not for what making one costs. The
// general heap hands out the block freed last, so the vectors a run makes
// one after another end up all over memory, among objects of every age; the
// engine then reads them again in the order they were made (a state's save,
// the messages' run windows, the copies of runs), and every one is a miss.
// This heap hands out the free slots of a block in the order of their
// addresses, from a place it moves on through its blocks, and goes on to a
// block with a good share of free slots (a fourth; where none has, the
// roomiest with an eighth, before it makes a new block): objects made one
// after another lie one after another, as they would in fresh memory, while
// the slots of those that died are still taken again, so the heap needs
// little more memory than a general one. Which slot an object gets never
// changes what a match computes.
//
// Each thread has a heap of its own for each kind (the engine's objects
// belong to the thread that plays the match), and only that thread touches
// its blocks' bits. An object may still be let go of on another thread: its
// slot then goes onto a list of its block's that the owner takes in when it
// comes to the block. An empty block is kept for the objects to come until
// the thread's pools are emptied (ThreadPools.h). When a thread ends, its
// blocks pass to one heap the whole process shares, under a lock, with the
// objects still in them; such a block goes back to the general heap as soon
// as its last object has gone.
//
// A class served by it declares its own operator new and delete and defines
// them with allocate and release (where the build has MATCHDAY_SLOT_HEAPS:
// the sanitizer builds leave every object to their own heap, which is how
// they find a use after free).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

namespace ME {

template <class T>
class SlotHeap {
public:
    static constexpr std::size_t kBlockBytes = 65536;
    static constexpr std::size_t kSlotBytes = sizeof(T);
    static_assert(kSlotBytes >= sizeof(void*), "a free slot holds the link of its block's list");
    static_assert(kSlotBytes % alignof(T) == 0 && alignof(T) <= alignof(std::max_align_t));

    // A slot of this thread's heap, uninitialised.
    static void* allocate() { return mine().take(); }

    // Gives back a slot that allocate handed out, on any thread.
    static void release(void* p) noexcept {
        Block* b = blockOf(p);
        if (b->owner.load(std::memory_order_relaxed) != &mine()) [[unlikely]] {
            releaseElsewhere(b, p);
            return;
        }
        markFree(b, p);
    }

    // Hands this thread's empty blocks back to the general heap (a block
    // emptied as objects go is kept for the next ones; once a match is over
    // nothing may come for a while).
    static void handBackEmptyBlocks() noexcept { mine().freeEmptyBlocks(); }

    // Blocks in use in the whole process (for the tests).
    static std::size_t blocksHeld() noexcept { return blocksHeld_.load(std::memory_order_relaxed); }

    // Ends this thread's heap as its thread's end does: its blocks pass to the
    // shared heap, which serves this thread's later allocations too. Called by
    // the thread's own keeper; the tests call it to reach that state.
    static void retireThisThread() noexcept { mine().retire(); }

    constexpr SlotHeap() noexcept = default;
    SlotHeap(const SlotHeap&) = delete;
    SlotHeap& operator=(const SlotHeap&) = delete;

private:
    static constexpr std::size_t kSlots = kBlockBytes / kSlotBytes;
    static constexpr std::size_t kWords = (kSlots + 63) / 64;
    struct Block {
        std::atomic<SlotHeap*> owner;
        std::atomic<void*> elsewhere;  // slots let go of on other threads
        Block* next;
        Block* prev;
        std::uint32_t freeCount;
        std::uint64_t freeBits[kWords];
    };
    // The block's own record takes its first slots.
    static constexpr std::size_t kFirstSlot = (sizeof(Block) + kSlotBytes - 1) / kSlotBytes;
    static constexpr std::uint32_t kUsable = static_cast<std::uint32_t>(kSlots - kFirstSlot);
    // A block is gone on to once this many of its slots are free; where
    // none has as many, the one with the most, if it has the second number,
    // rather than a new block.
    static constexpr std::uint32_t kWorthGoingTo = kUsable / 4;
    static constexpr std::uint32_t kWorthGoingToBeforeANewOne = kUsable / 8;
    static_assert(kFirstSlot < kSlots);

    // Ends the heap of the thread that made the first block, at its end.
    struct Keeper {
        ~Keeper() { mine().retire(); }
    };

    static SlotHeap& mine() noexcept { return mine_; }

    static Block* blockOf(void* p) noexcept {
        return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t{kBlockBytes - 1});
    }
    static std::size_t slotOf(Block* b, void* p) noexcept {
        return (reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(b)) / kSlotBytes;
    }

    void* take() {
        for (;;) {
            if (Block* b = current_) {
                for (std::size_t w = word_; w < kWords; ++w) {
                    if (const std::uint64_t bits = b->freeBits[w]) {
                        b->freeBits[w] = bits & (bits - 1);
                        --b->freeCount;
                        word_ = w;
                        const std::size_t slot = w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
                        return reinterpret_cast<unsigned char*>(b) + slot * kSlotBytes;
                    }
                }
            }
            // A retired heap has no block to cut from; its thread's objects
            // come from the shared heap.
            if (retired_) [[unlikely]] {
                std::lock_guard<std::mutex> hold(lock_);
                return shared_.take();
            }
            current_ = nextWorthGoingTo();
            word_ = kFirstSlot / 64;
        }
    }

    // The block after the current one, in turn round the list, with free
    // slots enough; else the roomiest, if it has enough to be worth more
    // than a new block.
    [[gnu::noinline]] Block* nextWorthGoingTo() {
        Block* from = current_ ? current_ : first_;
        Block* roomiest = nullptr;
        if (from) {
            Block* b = from;
            do {
                b = b->next ? b->next : first_;
                takeInElsewhere(b);
                if (b->freeCount >= kWorthGoingTo) return b;
                if (!roomiest || b->freeCount > roomiest->freeCount) roomiest = b;
            } while (b != from);
        }
        if (roomiest && roomiest->freeCount >= kWorthGoingToBeforeANewOne) return roomiest;
        return newBlock();
    }

    Block* newBlock() {
        if (this != &shared_) {
            static thread_local Keeper keeper;
            (void)keeper;
        }
        // Through the program's operator new, as every other object of the
        // engine, so that whoever counts the heap counts the blocks.
        Block* b = ::new (::operator new(kBlockBytes, std::align_val_t{kBlockBytes})) Block;
        b->owner.store(this, std::memory_order_relaxed);
        b->elsewhere.store(nullptr, std::memory_order_relaxed);
        for (std::size_t w = 0; w < kWords; ++w) b->freeBits[w] = ~std::uint64_t{0};
        for (std::size_t s = 0; s < kFirstSlot; ++s) b->freeBits[s / 64] &= ~(std::uint64_t{1} << (s % 64));
        if (kSlots % 64) b->freeBits[kWords - 1] &= (std::uint64_t{1} << (kSlots % 64)) - 1;
        b->freeCount = kUsable;
        link(b);
        blocksHeld_.fetch_add(1, std::memory_order_relaxed);
        return b;
    }

    void link(Block* b) noexcept {
        b->next = nullptr;
        b->prev = last_;
        if (last_) last_->next = b;
        else first_ = b;
        last_ = b;
    }
    void unlink(Block* b) noexcept {
        if (b->prev) b->prev->next = b->next;
        else first_ = b->next;
        if (b->next) b->next->prev = b->prev;
        else last_ = b->prev;
        if (current_ == b) current_ = nullptr;
    }
    static void freeBlock(Block* b) noexcept {
        b->~Block();
        ::operator delete(static_cast<void*>(b), std::align_val_t{kBlockBytes});
        blocksHeld_.fetch_sub(1, std::memory_order_relaxed);
    }

    static void markFree(Block* b, void* p) noexcept {
        const std::size_t slot = slotOf(b, p);
        b->freeBits[slot / 64] |= std::uint64_t{1} << (slot % 64);
        ++b->freeCount;
    }

    // A slot of one of this heap's blocks back; a block left empty goes back
    // to the general heap unless it is the one being cut from.
    void giveBack(Block* b, void* p) noexcept {
        markFree(b, p);
        if (b->freeCount == kUsable) emptied(b);
    }
    [[gnu::noinline]] void emptied(Block* b) noexcept {
        if (b == current_) return;
        unlink(b);
        freeBlock(b);
    }

    void freeEmptyBlocks() noexcept {
        for (Block* b = first_; b;) {
            Block* next = b->next;
            takeInElsewhere(b);
            if (b->freeCount == kUsable) {
                unlink(b);
                freeBlock(b);
            }
            b = next;
        }
    }

    void takeInElsewhere(Block* b) noexcept {
        if (!b->elsewhere.load(std::memory_order_relaxed)) return;
        void* p = b->elsewhere.exchange(nullptr, std::memory_order_acquire);
        while (p) {
            void* next = *static_cast<void**>(p);
            markFree(b, p);
            p = next;
        }
    }

    [[gnu::noinline]] static void releaseElsewhere(Block* b, void* p) noexcept {
        std::lock_guard<std::mutex> hold(lock_);
        // Under the lock the owner is settled: a thread hands its blocks to
        // the shared heap under it too.
        SlotHeap* owner = b->owner.load(std::memory_order_relaxed);
        if (owner == &shared_) {
            shared_.giveBack(b, p);
            return;
        }
        void* head = b->elsewhere.load(std::memory_order_relaxed);
        do {
            *static_cast<void**>(p) = head;
        } while (!b->elsewhere.compare_exchange_weak(head, p, std::memory_order_release,
                                                     std::memory_order_relaxed));
    }

    void retire() noexcept {
        std::lock_guard<std::mutex> hold(lock_);
        if (retired_) return;
        retired_ = true;
        current_ = nullptr;
        while (Block* b = first_) {
            unlink(b);
            takeInElsewhere(b);
            if (b->freeCount == kUsable) {
                freeBlock(b);
                continue;
            }
            b->owner.store(&shared_, std::memory_order_relaxed);
            shared_.link(b);
        }
    }

    Block* first_ = nullptr;
    Block* last_ = nullptr;
    Block* current_ = nullptr;  // the block being cut from
    std::size_t word_ = 0;      // where in it
    bool retired_ = false;

    static constinit thread_local SlotHeap mine_;
    static constinit SlotHeap shared_;  // under lock_
    static constinit std::mutex lock_;
    static constinit std::atomic<std::size_t> blocksHeld_;
};

template <class T> constinit thread_local SlotHeap<T> SlotHeap<T>::mine_;
template <class T> constinit SlotHeap<T> SlotHeap<T>::shared_;
template <class T> constinit std::mutex SlotHeap<T>::lock_;
template <class T> constinit std::atomic<std::size_t> SlotHeap<T>::blocksHeld_{0};

}  // namespace ME

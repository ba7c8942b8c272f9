#include "me/geometry/SlotHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace ME {
namespace {

// Two sizes: one that fills its blocks' bit words exactly, one that leaves
// the last word part used.
struct Small {
    std::uint64_t a, b;
};
struct Odd {
    std::uint64_t a, b, c, d, e;
};
static_assert(sizeof(Small) == 16 && sizeof(Odd) == 40);

// Each live slot is filled with its own number; a slot handed out twice, or
// written by the heap while live, shows as another number.
template <class T>
struct Live {
    std::vector<std::pair<unsigned char*, std::uint64_t>> slots;
    std::uint64_t next = 1;

    void take() {
        auto* p = static_cast<unsigned char*>(SlotHeap<T>::allocate());
        const std::uint64_t tag = next++;
        for (std::size_t i = 0; i < sizeof(T); i += 8) std::memcpy(p + i, &tag, 8);
        slots.emplace_back(p, tag);
    }
    void drop(std::size_t i) {
        auto [p, tag] = slots[i];
        for (std::size_t k = 0; k < sizeof(T); k += 8) {
            std::uint64_t seen = 0;
            std::memcpy(&seen, p + k, 8);
            ASSERT_EQ(seen, tag) << "a live slot was written by someone else";
        }
        SlotHeap<T>::release(p);
        slots[i] = slots.back();
        slots.pop_back();
    }
    void dropAll() {
        while (!slots.empty()) drop(slots.size() - 1);
    }
    bool distinct() const {
        std::set<unsigned char*> seen;
        for (const auto& s : slots)
            if (!seen.insert(s.first).second) return false;
        return true;
    }
};

// Runs f on a thread of its own, which starts with a heap of its own.
template <class F>
void onNewThread(F f) {
    std::thread t(f);
    t.join();
}

TEST(SlotHeapTest, ObjectsMadeOneAfterAnotherLieOneAfterAnother) {
    onNewThread([] {
        Live<Odd> live;
        for (int i = 0; i < 500; ++i) live.take();
        int adjacent = 0;
        for (std::size_t i = 1; i < live.slots.size(); ++i)
            adjacent += live.slots[i].first == live.slots[i - 1].first + sizeof(Odd);
        // Only the step from one block to the next is not.
        EXPECT_GE(adjacent, 498);
        // Let the first 400 go: the next one is cut on from where the heap
        // is, not put into a slot freed a moment before.
        unsigned char* highest = live.slots.back().first;
        for (std::size_t i = 400; i-- > 0;) live.drop(i);
        auto* after = static_cast<unsigned char*>(SlotHeap<Odd>::allocate());
        EXPECT_EQ(after, highest + sizeof(Odd));
        SlotHeap<Odd>::release(after);
        live.dropAll();
    });
}

// A long run of makings and releases in a random order keeps every live slot
// its own and takes the dead ones again: the blocks held follow the live
// objects, not the ones ever made.
template <class T>
void churn(std::uint32_t seed) {
    onNewThread([seed] {
        const std::size_t before = SlotHeap<T>::blocksHeld();
        std::mt19937 draw(seed);
        Live<T> live;
        const std::size_t most = 20000;
        for (int round = 0; round < 300000; ++round) {
            const bool make = live.slots.empty() || (live.slots.size() < most && draw() % 100 < 52);
            if (make) live.take();
            else live.drop(draw() % live.slots.size());
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_TRUE(live.distinct());
        const std::size_t perBlock = 65536 / sizeof(T);
        // A new block is made only when none has an eighth of it free, so at
        // worst about eight sevenths of the live slots' blocks, and a few
        // more for the churn.
        EXPECT_LE(SlotHeap<T>::blocksHeld() - before, most * 8 / 7 / perBlock + 4);
        live.dropAll();
        SlotHeap<T>::handBackEmptyBlocks();
        EXPECT_EQ(SlotHeap<T>::blocksHeld(), before);
    });
}

TEST(SlotHeapTest, ChurnKeepsLiveSlotsApartAndTakesDeadOnesAgain) {
    churn<Small>(7);
    churn<Odd>(11);
}

TEST(SlotHeapTest, ObjectsLetGoOfOnAnotherThreadAreTakenAgainByTheirOwner) {
    onNewThread([] {
        Live<Small> live;
        for (int i = 0; i < 30000; ++i) live.take();
        const std::size_t held = SlotHeap<Small>::blocksHeld();
        std::vector<std::pair<unsigned char*, std::uint64_t>> mine;
        mine.swap(live.slots);
        std::thread other([&] {
            for (auto& s : mine) SlotHeap<Small>::release(s.first);
        });
        other.join();
        // The same number again fits in the blocks the owner already has.
        for (int i = 0; i < 30000; ++i) live.take();
        EXPECT_TRUE(live.distinct());
        EXPECT_LE(SlotHeap<Small>::blocksHeld(), held + 1);
        live.dropAll();
    });
}

TEST(SlotHeapTest, ObjectsOutlivingTheirThreadAreLetGoOfLaterAndTheirBlocksGoBack) {
    const std::size_t before = SlotHeap<Odd>::blocksHeld();
    Live<Odd> survivors;
    onNewThread([&] {
        Live<Odd> live;
        for (int i = 0; i < 5000; ++i) live.take();
        for (std::size_t i = live.slots.size(); i-- > 0;)
            if (i % 3) live.drop(i);
        survivors.slots = live.slots;
        survivors.next = live.next;
    });
    EXPECT_GT(SlotHeap<Odd>::blocksHeld(), before);
    survivors.dropAll();
    EXPECT_EQ(SlotHeap<Odd>::blocksHeld(), before);
}

TEST(SlotHeapTest, AThreadWhoseHeapHasEndedStillMakesAndLetsGo) {
    onNewThread([] {
        Live<Small> live;
        for (int i = 0; i < 100; ++i) live.take();
        // As after the thread's own end, when other objects of the thread
        // still go: its blocks are the shared heap's now.
        SlotHeap<Small>::retireThisThread();
        for (int i = 0; i < 5000; ++i) live.take();
        EXPECT_TRUE(live.distinct());
        live.dropAll();
    });
}

}  // namespace
}  // namespace ME

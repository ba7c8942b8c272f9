// The ring the rollback records are kept in: the same records, in the same
// order, and let go of in the same order as a double-ended queue over any mix
// of pushes and pops at both ends, cuts and clears, across its growth while
// the ring wraps round.
#include "me/pitch/RecordRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <random>
#include <vector>

using ME::RecordRing;

namespace {

// A record that says when it is let go of (a moved-from one says nothing).
struct Tracked {
    int id = -1;
    std::vector<int>* gone = nullptr;
    Tracked(int i, std::vector<int>* g) : id(i), gone(g) {}
    Tracked(Tracked&& o) noexcept : id(o.id), gone(o.gone) { o.gone = nullptr; }
    // Asked for by a queue's erase; the erases here only cut the end.
    Tracked& operator=(Tracked&& o) noexcept {
        id = o.id;
        gone = o.gone;
        o.gone = nullptr;
        return *this;
    }
    ~Tracked() {
        if (gone) gone->push_back(id);
    }
};

}  // namespace

TEST(RecordRing, KeepsAndLetsGoOfRecordsAsADoubleEndedQueueDoes) {
    std::vector<int> ringGone, dequeGone;
    {
        RecordRing<Tracked> ring;
        std::deque<Tracked> queue;
        std::mt19937 draw(42);
        int next = 0;
        for (int step = 0; step < 20000; ++step) {
            SCOPED_TRACE(step);
            const unsigned op = draw() % 16;
            if (op < 8 || queue.empty()) {
                ring.emplace_back(next, &ringGone);
                queue.emplace_back(next, &dequeGone);
                ++next;
            } else if (op < 11) {
                ring.pop_front();
                queue.pop_front();
            } else if (op < 13) {
                ring.pop_back();
                queue.pop_back();
            } else if (op == 13) {
                // The oldest records below an id, as forgetting by time does.
                const int below = queue.front().id + static_cast<int>(draw() % 6);
                const std::size_t went = ring.popFrontWhile([below](const Tracked& t) { return t.id < below; });
                std::size_t expected = 0;
                while (!queue.empty() && queue.front().id < below) {
                    queue.pop_front();
                    ++expected;
                }
                EXPECT_EQ(went, expected);
            } else if (op == 14) {
                // A rollback cuts the newest few, first to last.
                const std::size_t keep = queue.size() - std::min<std::size_t>(queue.size(), draw() % 5);
                ring.truncate(keep);
                queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(keep), queue.end());
            } else if (draw() % 50 == 0) {
                ring.clear();
                queue.clear();
            } else {
                ring.emplace_back(next, &ringGone);
                queue.emplace_back(next, &dequeGone);
                ++next;
            }
            ASSERT_EQ(ring.size(), queue.size());
            ASSERT_EQ(ring.empty(), queue.empty());
            if (!queue.empty()) {
                EXPECT_EQ(ring.front().id, queue.front().id);
                EXPECT_EQ(ring.back().id, queue.back().id);
                const std::size_t i = draw() % queue.size();
                EXPECT_EQ(ring[i].id, queue[i].id);
                const int wanted = queue[i].id;
                EXPECT_EQ(ring.findFirst(0, [wanted](const Tracked& t) { return t.id >= wanted; }), i);
            }
            ASSERT_EQ(ringGone, dequeGone);
        }
        EXPECT_GT(next, 4000);
    }
    // What was left goes with the ring and the queue, oldest first in both.
    EXPECT_EQ(ringGone, dequeGone);
}

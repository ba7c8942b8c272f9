// Taking handles off the front of a list of shared objects: the list left
// behind, the counts of what stays and the order in which the dropped
// objects are let go of must be those of list.erase(begin, begin + count).
#include "me/geometry/Ref.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using ME::makeRef;
using ME::Ref;
using ME::RefCounted;

// An object that writes its number into a log when its last holder lets go.
struct Logged : RefCounted {
    int id;
    std::vector<int>* log;
    Logged(int i, std::vector<int>* l) : id(i), log(l) {}
    ~Logged() { log->push_back(id); }
};

struct Outcome {
    std::vector<int> left;         // the numbers still in the list, in order
    std::vector<unsigned> counts;  // their holders
    std::vector<int> freed;        // the numbers freed, in order
};

// A list of n objects; those with odd numbers are also held outside it, so
// dropping them frees nothing and their counts show the handles are intact.
template <class Drop>
Outcome play(std::size_t n, std::size_t count, Drop drop) {
    Outcome out;
    std::vector<Ref<Logged>> outside;
    {
        std::vector<Ref<Logged>> list;
        for (std::size_t i = 0; i < n; ++i) {
            list.push_back(makeRef<Logged>(static_cast<int>(i), &out.freed));
            if (i % 2 == 1) outside.push_back(list.back());
        }
        drop(list, count);
        for (const Ref<Logged>& r : list) {
            out.left.push_back(r->id);
            out.counts.push_back(r->refCount());
        }
        out.freed.push_back(-1);  // what the drop freed, then what the list's end frees
    }
    return out;
}

TEST(RefDropFront, LeavesTheListAndFreesInTheOrderOfAnErase) {
    const struct {
        std::size_t n, count;
    } cases[] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {5, 0}, {5, 2}, {5, 3}, {5, 5}, {6, 4}, {300, 1}, {300, 7}, {9, 12},
                 {8, 1}, {9, 1}, {16, 8}, {17, 8}, {25, 3}, {41, 16}, {500, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " objects, " << c.count << " dropped");
        const Outcome erased = play(c.n, c.count, [](std::vector<Ref<Logged>>& l, std::size_t k) {
            if (k > l.size()) k = l.size();
            l.erase(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(k));
        });
        const Outcome dropped = play(c.n, c.count, [](std::vector<Ref<Logged>>& l, std::size_t k) {
            Ref<Logged>::dropFront(l, k);
        });
        EXPECT_EQ(dropped.left, erased.left);
        EXPECT_EQ(dropped.counts, erased.counts);
        EXPECT_EQ(dropped.freed, erased.freed);
    }
}

}  // namespace

// A match's own heap: what is still allocated when it ends stays valid and
// can be freed later, on this thread or another.
#include "MatchHeap.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(MatchHeap, BlocksThatOutliveTheMatchStayValid) {
    std::vector<int> kept;
    auto shared = std::make_unique<std::string>();
    {
        const matchrun::MatchHeap heap;
        std::vector<std::unique_ptr<int>> gone;
        for (int i = 0; i < 10000; ++i) gone.push_back(std::make_unique<int>(i));
        kept.resize(5000);
        std::iota(kept.begin(), kept.end(), 0);
        *shared = std::string(300, 'x');  // a block made in the heap, owned outside it
    }
    // Made, grown and freed after the heap went.
    kept.resize(20000, 7);
    EXPECT_EQ(kept[4999], 4999);
    EXPECT_EQ(kept[19999], 7);
    EXPECT_EQ(*shared, std::string(300, 'x'));
    std::thread other([s = std::move(shared)]() mutable { s.reset(); });
    other.join();
}

TEST(MatchHeap, HeapsFollowOneAnotherAndNest) {
    for (int round = 0; round < 3; ++round) {
        const matchrun::MatchHeap outer;
        std::vector<std::string> texts(100, std::string(64, 'a'));
        {
            const matchrun::MatchHeap inner;
            texts.emplace_back(1000, 'b');
        }
        EXPECT_EQ(texts.back().size(), 1000u);
    }
}

}  // namespace

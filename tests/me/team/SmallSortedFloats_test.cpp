// The line searches' small sorted lists against std::stable_sort: the same
// figures in the same order, bit for bit (equal figures such as 0 and -0 keep
// the order they were added in), in both directions, at and past the count the
// list keeps in itself.
#include "me/team/SmallSortedFloats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

using namespace ME;

namespace {

template <class Before>
void expectAsStableSort(const std::vector<float>& figures, Before before) {
    SmallSortedFloats<8> small;
    for (float v : figures) small.push(v);
    small.sort(before);
    std::vector<float> model = figures;
    std::stable_sort(model.begin(), model.end(), before);
    ASSERT_EQ(small.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(small[i]), std::bit_cast<std::uint32_t>(model[i]))
            << "place " << i << " of " << model.size();
}

TEST(SmallSortedFloats, OrdersAsAStableSortDoes) {
    const std::vector<std::vector<float>> cases = {
        {},
        {3.5f},
        {0.0f, -0.0f},
        {-0.0f, 0.0f, -0.0f, 1.0f, 0.0f},
        {1, 2, 3, 4, 5, 6, 7, 8},     // exactly the count kept inline
        {8, 7, 6, 5, 4, 3, 2, 1, 0},  // one past it
        {2, 2, 1, 1, 2, -0.0f, 0.0f, 2, 1, 0.0f, -0.0f, 3, 3, 2, 1, 0, -0.0f, 5, 5},
    };
    for (const auto& c : cases) {
        expectAsStableSort(c, std::greater<float>());
        expectAsStableSort(c, std::less<float>());
    }

    // Random lists of few distinct figures, so that ties are the rule.
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> pick(-3, 3), length(0, 30);
    for (int round = 0; round < 300; ++round) {
        std::vector<float> figures(static_cast<std::size_t>(length(gen)));
        for (float& v : figures) {
            const int k = pick(gen);
            v = k == 0 ? (gen() % 2 ? 0.0f : -0.0f) : static_cast<float>(k) * 0.5f;
        }
        expectAsStableSort(figures, std::greater<float>());
        expectAsStableSort(figures, std::less<float>());
    }
}

}  // namespace

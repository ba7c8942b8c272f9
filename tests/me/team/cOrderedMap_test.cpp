// The side's ordered player map against a plain list searched from its start:
// the same entries in the same order after every kind of change, for keys the
// map keeps a presence bit for (0 to 63) and for keys it does not.
#include "me/team/cOrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace ME;

namespace {

using Map = cOrderedMap<int, int>;
using Model = std::vector<std::pair<int, int>>;

void modelSet(Model& m, int key, int value) {
    for (auto& [k, v] : m)
        if (k == key) {
            v = value;
            return;
        }
    m.emplace_back(key, value);
}

bool modelErase(Model& m, int key) {
    for (auto it = m.begin(); it != m.end(); ++it)
        if (it->first == key) {
            m.erase(it);
            return true;
        }
    return false;
}

Model entriesOf(const Map& map) {
    Model out;
    for (const auto& [k, v] : map) out.emplace_back(k, v);
    return out;
}

struct Step {
    char op;  // 's' set, 'e' erase, 'c' clear, 'k' copy into a new map and go on with it
    int key;
    int value;
};

}  // namespace

TEST(OrderedMap, EveryChangeLeavesTheEntriesAndOrderOfAPlainList) {
    const std::vector<std::vector<Step>> cases = {
        // Filled, refilled in place, emptied and filled again in another order.
        {{'s', 1, 10}, {'s', 2, 20}, {'s', 3, 30}, {'s', 2, 21}, {'c', 0, 0}, {'s', 3, 31}, {'s', 1, 11},
         {'s', 3, 32}},
        // A key erased and set again goes to the end, once.
        {{'s', 5, 1}, {'s', 6, 2}, {'s', 7, 3}, {'e', 6, 0}, {'s', 6, 4}, {'s', 6, 5}, {'e', 6, 0},
         {'e', 6, 0}, {'s', 6, 6}},
        // The edges of the presence bits and keys past them.
        {{'s', 0, 1}, {'s', 63, 2}, {'s', 64, 3}, {'s', -1, 4}, {'s', 1000, 5}, {'s', 0, 6}, {'s', 63, 7},
         {'s', 64, 8}, {'s', -1, 9}, {'e', 64, 0}, {'s', 64, 10}, {'e', 0, 0}, {'s', 0, 11}},
        // A copy keeps what its original knew.
        {{'s', 4, 1}, {'s', 9, 2}, {'k', 0, 0}, {'s', 4, 3}, {'s', 9, 4}, {'e', 4, 0}, {'k', 0, 0},
         {'s', 4, 5}, {'s', 9, 6}},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        Map map;
        Model model;
        for (std::size_t i = 0; i < cases[n].size(); ++i) {
            const Step& s = cases[n][i];
            switch (s.op) {
                case 's':
                    map.set(s.key, s.value);
                    modelSet(model, s.key, s.value);
                    break;
                case 'e':
                    EXPECT_EQ(map.erase(s.key), modelErase(model, s.key)) << "case " << n << " step " << i;
                    break;
                case 'c':
                    map.clear();
                    model.clear();
                    break;
                case 'k': {
                    Map copy = map;
                    map = std::move(copy);
                    break;
                }
            }
            ASSERT_EQ(entriesOf(map), model) << "case " << n << " step " << i;
            for (const auto& [k, v] : model) {
                EXPECT_TRUE(map.contains(k));
                EXPECT_EQ(map.get(k), v);
            }
        }
    }
}

// The commentary line tables as the line choice reads them: their sizes and
// invariants, and which keys the situations of each family lay end to end.
#include "me/flow/cActionCommentary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace ME;

namespace {

// A key's position is the sizes of the earlier fitting groups added up, plus its index in its own
// group, so reordering groups or keys moves the positions the cases below expect.
std::vector<std::string> fittingKeys(const std::vector<cNewComm>& table, int flags) {
    std::vector<std::string> keys;
    for (const cNewComm& g : table)
        if (g.fits(flags)) keys.insert(keys.end(), g.keys.begin(), g.keys.end());
    return keys;
}

// The indexes come out ascending, so the expected lists below must be written in ascending order
// too.
std::vector<int> fittingGroups(const std::vector<cNewComm>& table, int flags) {
    std::vector<int> groups;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].fits(flags)) groups.push_back(static_cast<int>(i));
    return groups;
}

}  // namespace

TEST(cActionCommentary, TheTablesHoldTheirGroupsAndKeysWithTheirInvariants) {
    struct Table {
        const char* name;
        const std::vector<cNewComm>& groups;
        std::size_t groupCount, keyCount;
        // A value of -1 says the table has no such group, as for Shot; it is then compared with an
        // empty list.
        int catchAll;  // the one group with mask 0
    };
    const std::vector<Table> tables = {
        {"Save", cActionCommentary::Save, 18, 127, 7},  {"Goal", cActionCommentary::Goal, 43, 169, 21},
        {"Shot", cActionCommentary::Shot, 38, 190, -1}, {"Miss", cActionCommentary::Miss, 30, 128, 19},
        {"Pass", cActionCommentary::Pass, 70, 120, 2},  {"Foul", cActionCommentary::Foul, 5, 103, 4},
    };
    // Declared outside the loop, so a key may occur once across the six tables together, while the
    // patterns set starts afresh for each table and lets two tables share a pattern.
    std::set<std::string> allKeys;
    std::size_t total = 0;
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.groups.size(), t.groupCount);
        std::size_t keys = 0;
        std::set<std::pair<int, int>> patterns;
        std::vector<int> catchAll;
        for (std::size_t i = 0; i < t.groups.size(); ++i) {
            const cNewComm& g = t.groups[i];
            // For example, flags 0x6 with mask 0x2 would leave 0x4 and fail.
            EXPECT_EQ(g.flags & ~g.mask, 0) << "group " << i << " sets a bit it does not test";
            EXPECT_EQ(g.mask & 1, 0) << "group " << i;
            // The pair is what must be unique: two groups may share a mask as long as their flags
            // differ.
            EXPECT_TRUE(patterns.insert({g.flags, g.mask}).second) << "group " << i << " repeats a pattern";
            EXPECT_GE(g.keys.size(), 1u);
            EXPECT_LE(g.keys.size(), 50u);
            // Gathers every group with mask 0 instead of stopping at the first, so a second one or
            // a moved one fails the comparison after the loop.
            if (g.mask == 0) catchAll.push_back(static_cast<int>(i));
            for (const std::string& k : g.keys) {
                EXPECT_FALSE(k.empty());
                EXPECT_TRUE(allKeys.insert(k).second) << k << " occurs twice";
            }
            keys += g.keys.size();
        }
        EXPECT_EQ(keys, t.keyCount);
        total += keys;
        EXPECT_EQ(catchAll, t.catchAll < 0 ? std::vector<int>{} : std::vector<int>{t.catchAll});
    }
    // The sum of the key counts in the rows above: 127 + 169 + 190 + 128 + 120 + 103. A table that
    // gains or loses keys needs its row and this total changed together.
    EXPECT_EQ(total, 837u);
    EXPECT_EQ(allKeys.count("missc-LSP-8"), 0u) << "the stored miss table says comm-wide-g-1 there";
    EXPECT_EQ(cActionCommentary::Miss[6].keys[2], "comm-wide-g-1");
}

TEST(cActionCommentary, SituationsLayOutTheKeysOfTheirFittingGroupsInOrder) {
    struct Case {
        const char* name;
        const std::vector<cNewComm>& table;
        int flags;
        std::vector<int> groups;
        std::size_t count;
        std::vector<std::pair<std::size_t, const char*>> at;  // position, key
    };
    // A set bit can shut a group out as well as let one in: going from flags 0 to 0x4, Foul gains
    // group 0 and loses group 3, while its catch-all, group 4, stays.
    const std::vector<Case> cases = {
        {"Save 0",
         cActionCommentary::Save,
         0,
         {0, 2, 7, 14, 16, 17},
         60,
         {{0, "savec-HSW-1"}, {22, "savec-HSW-3"}, {59, "savec-PENSL-3"}}},
        {"Save dive catch high", cActionCommentary::Save, 0x26, {3, 5, 6, 7, 10, 11}, 62, {{61, "savec-HCW-9"}}},
        {"Foul 0", cActionCommentary::Foul, 0, {1, 3, 4}, 62, {{0, "comm-15-10"}, {61, "foulc-219-5"}}},
        {"Foul box edge", cActionCommentary::Foul, 0x4, {0, 1, 4}, 76, {{0, "comm-15-0"}}},
        {"Foul in area", cActionCommentary::Foul, 0x2, {2, 4}, 75, {{0, "comm-17-0"}}},
        {"Miss 0", cActionCommentary::Miss, 0, {19}, 5, {{0, "missc-LSW-6"}, {4, "missc-FKL-3"}}},
        {"Pass forward",
         cActionCommentary::Pass,
         0x80,
         {2, 7, 9, 47, 56, 57, 62, 69},
         24,
         {{0, "comm-3-DEF_WMID-2-0"}, {23, "comm-3-FWD_FWD-24-0"}}},
        {"Shot penalty",
         cActionCommentary::Shot,
         0x200,
         {1, 14, 15, 22, 35},
         45,
         {{0, "shotc-2AHA-7-0-1"}, {44, "shotc-4SLO-24-0"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(fittingGroups(k.table, k.flags), k.groups);
        const std::vector<std::string> keys = fittingKeys(k.table, k.flags);
        // Stops the test on a wrong count, because the positions below index the vector unchecked;
        // the last one, such as 59 of 60, would otherwise read past the end of a shorter list.
        ASSERT_EQ(keys.size(), k.count);
        for (const auto& [position, key] : k.at) EXPECT_EQ(keys[position], key) << position;
    }
}

/*
 * Checks how a clash between two kits is found and how a replacement for the opponent is drawn.
 * Kits clash when some group in the static data holds both, and the replacement comes from a group
 * that holds neither. The helper reads those groups from shared static data, so each test sets
 * them before building one.
 */
#include "match/kits/KitClashHelper.h"

#include "app/data/StaticData.h"
#include "platform/Random.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using GVX::KitClashGroup;
using GVX::StaticData;

class KitClash : public ::testing::Test {
protected:
    void SetUp() override {
        // Kit 4 stands in groups 0 and 2.
        StaticData::KitClashData = std::vector<KitClashGroup>{
            {0, {1, 4, 9}}, {1, {2, 7}}, {2, {3, 4, 11}}, {3, {6, 8, 10, 12}}, {4, {20, 21}}};
        // A fixed seed makes the draws below the same on each run.
        Random::InitState(11);
    }
    void TearDown() override { StaticData::KitClashData.reset(); }
};

TEST_F(KitClash, KitsInACommonGroupClash) {
    struct Case {
        int opponent, home;
        bool clash;
    };
    // The opponent comes first, then the home kit. Two kits missing from the data, 98 and 99,
    // share no group and so do not clash.
    for (const Case& c : {Case{9, 1, true}, Case{11, 4, true}, Case{1, 4, true}, Case{2, 1, false},
                          Case{99, 1, false}, Case{98, 99, false}}) {
        SCOPED_TRACE(c.opponent);
        KitClashHelper helper(c.opponent, c.home);
        EXPECT_EQ(helper.KitsAreClashing(), c.clash);
    }
    KitClashHelper several(3, 4);
    EXPECT_TRUE(several.KitsAreClashing());
    EXPECT_EQ(several.groupsContainingHomeID, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(several.groupsContainingAwayID, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(several.GetAvailableGroups(), (std::vector<std::int32_t>{1, 3, 4}));
}

// The alternative always comes from a group holding neither kit, every
// such group being drawn; the choice is logged.
TEST_F(KitClash, TheAlternativeComesFromAGroupWithNeitherKit) {
    KitClashHelper helper(11, 4);
    ASSERT_TRUE(helper.KitsAreClashing());
    // Kit 11 is in group 2 and kit 4 in groups 0 and 2, so these are the kits of groups 1, 3 and
    // 4.
    const std::set<int> allowed{2, 7, 6, 8, 10, 12, 20, 21};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        QuietLog quiet;
        seen.insert(helper.GetAlternateKitID());
    }
    EXPECT_EQ(seen, allowed);
    ErrorLog log;
    const int id = helper.GetAlternateKitID();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Kits are clashing... Getting alternative kit for opponent",
                                                   "HomeKitID: 4", "OppKitID: 11",
                                                   "NewOppKitID: " + std::to_string(id)}));
}

// When every group holds one of the kits the opponent keeps his, and says so.
TEST_F(KitClash, WithoutAFreeGroupTheOpponentKeepsHisKit) {
    StaticData::KitClashData = std::vector<KitClashGroup>{{0, {1, 4}}, {1, {4, 5}}};
    KitClashHelper helper(5, 4);
    ASSERT_TRUE(helper.KitsAreClashing());
    ErrorLog log;
    EXPECT_EQ(helper.GetAlternateKitID(), 5);
    EXPECT_TRUE(log.mentions("no kit-clash group holds neither kit"));
    // With no data loaded there are no groups, hence no clash, and an empty group hands back the
    // opponent's own kit.
    StaticData::KitClashData.reset();
    KitClashHelper unloaded(5, 4);
    EXPECT_FALSE(unloaded.KitsAreClashing());
    EXPECT_EQ(unloaded.GetRandomIDFromGroup({}), 5);
}

}  // namespace

namespace {

// Groups out of their ID order still hand out a kit of the group drawn.
TEST_F(KitClash, GroupsAreFoundByTheirID) {
    StaticData::KitClashData = std::vector<KitClashGroup>{{1, {1, 2}}, {0, {5, 6}}};
    KitClashHelper helper(2, 1);
    ASSERT_TRUE(helper.KitsAreClashing());
    QuietLog quiet;
    // Group 1 holds both kits, so group 0 is drawn. Using its ID as a list position would give kit
    // 1 or 2, below 5.
    for (int i = 0; i < 20; ++i) EXPECT_GE(helper.GetAlternateKitID(), 5);
}

}  // namespace

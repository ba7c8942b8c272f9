// The season pass's level from XP and progress within a level, and the
// end-of-season ladder's tier of a club value.
#include "economy/seasonpass/EndOfSeasonTiers.h"
#include "economy/seasonpass/SeasonPassProgress.h"

#include "app/json/JsonFields.h"
#include "app/records/BattlePassLevel.h"
#include "app/records/UsersBattlePass.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Progress = GVX::SeasonPassProgress;
using nlohmann::json;

namespace {

// Levels 0 to 50; level L (from 1) needs 100 XP more than the one before.
std::vector<BattlePassLevel> table() {
    std::vector<BattlePassLevel> levels(51);
    std::int32_t total = 0;
    for (std::int32_t l = 0; l <= 50; ++l) {
        levels[static_cast<std::size_t>(l)].Level = l;
        levels[static_cast<std::size_t>(l)].XPRequired = l == 0 ? 0 : 100;
        total += levels[static_cast<std::size_t>(l)].XPRequired;
        levels[static_cast<std::size_t>(l)].XPAccumlated = total;
    }
    return levels;
}

}  // namespace

TEST(SeasonPassLadder, TheLevelIsTheLastOneTheXPReaches) {
    const auto levels = table();
    struct Case {
        std::int32_t from, xp, level;
    };
    const Case cases[] = {
        {1, 0, 1},  // the walk starts at the current level and never goes down
        {1, 199, 1}, {1, 200, 2}, {1, 250, 2}, {3, 100, 3},
        {1, 5000, 50}, {1, 999999, 50}, {50, 999999, 50},
    };
    for (const auto& c : cases) EXPECT_EQ(Progress::LevelForXP(levels, c.from, c.xp), c.level) << c.from << " " << c.xp;
}

TEST(SeasonPassLadder, ProgressStaysInsideTheTableAtTheTop) {
    const auto levels = table();
    GVX::UsersBattlePass pass;
    pass.Level = 3;
    pass.XP = 350;
    auto p = Progress::Progress(levels, pass);
    EXPECT_EQ(p.gathered, 50);
    EXPECT_EQ(p.needed, 100);
    EXPECT_FLOAT_EQ(p.fill, 0.5f);
    EXPECT_FALSE(p.atTop);
    pass.Level = 50;
    pass.XP = 6000;
    p = Progress::Progress(levels, pass);
    EXPECT_TRUE(p.atTop);
    EXPECT_FLOAT_EQ(p.fill, 1.0f);
    EXPECT_EQ(Progress::Entry(levels, 51), nullptr);
    pass.Level = 0;
    pass.XP = 40;
    p = Progress::Progress(levels, pass);
    EXPECT_EQ(p.gathered, 40);
    EXPECT_EQ(p.needed, 100);
}

TEST(SeasonPassLadder, AClubValueBelowEveryThresholdReachesNoTier) {
    std::vector<json> tiers = {{{"ClubValue", 500}, {"PackName", "b"}}, {{"ClubValue", 100}, {"PackName", "a"}},
                               {{"ClubValue", 500}, {"PackName", "c"}}, {{"ClubValue", 2000}, {"PackName", "d"}}};
    struct Case {
        std::int64_t value;
        std::optional<std::size_t> tier;
    };
    const Case cases[] = {{99, std::nullopt}, {100, 0}, {499, 0}, {500, 2}, {1999, 2}, {2000, 3}, {99999, 3}};
    for (const auto& c : cases) EXPECT_EQ(GVX::EndOfSeasonTiers::TierForClubValue(tiers, c.value), c.tier) << c.value;
    EXPECT_EQ(tiers[1]["PackName"], "b"); // equal thresholds keep their order
    EXPECT_EQ(tiers[2]["PackName"], "c");
}

// The game's own level table agrees with a new pass (level 1, no XP): every
// level's progress runs from 0 to its XP, each level's total is the one
// before plus its XP, and the XP a level shows is the XP that reaches the next.
TEST(SeasonPassLadder, TheGamesTableStartsANewPassAtTheFootOfLevelOne) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/addressables/BattlePassJson.json");
    const auto table = GVX::Json::ReadList<BattlePassLevel>(json::parse(in), false);
    ASSERT_EQ(table.size(), 51u);
    // The pass the backend makes.
    GVX::UsersBattlePass pass;
    pass.Level = 1;
    pass.XP = 0;
    const auto fresh = Progress::Progress(table, pass);
    EXPECT_EQ(fresh.gathered, 0);
    EXPECT_EQ(fresh.needed, table[2].XPRequired);
    EXPECT_EQ(Progress::LevelForXP(table, 1, 0), 1);
    for (std::size_t level = 1; level < table.size(); ++level) {
        EXPECT_EQ(table[level].XPAccumlated, table[level - 1].XPAccumlated + table[level].XPRequired) << level;
        // Just short of the next level the bar is all but full, never past it.
        if (level + 1 == table.size()) continue;
        pass.Level = static_cast<std::int32_t>(level);
        pass.XP = table[level + 1].XPAccumlated - 1;
        EXPECT_EQ(Progress::LevelForXP(table, pass.Level, pass.XP), pass.Level) << level;
        const auto p = Progress::Progress(table, pass);
        EXPECT_EQ(p.gathered, p.needed - 1) << level;
        EXPECT_GE(p.gathered, 0) << level;
    }
}

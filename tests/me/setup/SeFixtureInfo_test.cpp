/*
 * Checks the record that describes a fixture: two teams, their players and the players'
 * attributes. A default record comes filled with two built-in squads whose skills run from 0 to
 * 20, whereas a newly made player holds fractions. Attributes can be modified and reverted to
 * their original value, and several can be combined into one weighted result.
 */
#include "me/setup/SeFixtureInfo.h"

#include <gtest/gtest.h>

namespace {

using ME::SeFixtureInfo;

TEST(SeFixtureInfo, DefaultRecordHoldsTwoTestTeams) {
    SeFixtureInfo record;
    // Asserted, as the fixture is dereferenced two lines below.
    ASSERT_NE(record.fixtureInfo, nullptr);
    EXPECT_FALSE(record.homeReady || record.awayReady);
    const auto& fixture = *record.fixtureInfo;
    EXPECT_EQ(fixture.seed, 3);
    EXPECT_FALSE(fixture.extraTime || fixture.penalties || fixture.isLeg2);
    for (const auto* team : {fixture.home.get(), fixture.away.get()}) {
        ASSERT_NE(team, nullptr);
        EXPECT_TRUE(team->isAI);
        ASSERT_NE(team->inst, nullptr);
        // Eighteen players plus an empty entry at index 0, so line-up numbers 1 to 18 serve
        // directly as indexes. Loops over the players have to start at 1 or they meet the null
        // pointer.
        ASSERT_EQ(team->players.size(), 19u);
        EXPECT_EQ(team->players[0], nullptr);
        for (std::size_t n = 1; n < 19; ++n) ASSERT_NE(team->players[n], nullptr);
    }
    EXPECT_EQ(fixture.home->clubDataID, 61);
    EXPECT_EQ(fixture.away->clubDataID, 31);
    EXPECT_EQ(fixture.home->players[1]->pos, 1);
    // Each side's first line-up entry keeps goal; the others play outfield.
    EXPECT_EQ(fixture.away->players[1]->pos, 1);
    EXPECT_EQ(fixture.home->players[2]->pos, 0);
    // The sides and players have names of their own.
    EXPECT_EQ(fixture.home->name, "Riverside Athletic");
    EXPECT_EQ(fixture.away->nameShort, "HAR");
    EXPECT_EQ(fixture.home->players[18]->surName, "Maas");
    EXPECT_EQ(fixture.away->players[1]->shortName(), "M. Novak");
    EXPECT_EQ(fixture.away->players[1]->kitName, "NOVAK");
    // Each record is its own.
    EXPECT_NE(SeFixtureInfo().fixtureInfo.get(), record.fixtureInfo.get());
}

// The built-in squads keep their skills on the fixture's scale of 0 to 20:
// each is twenty times a new record's fraction, fitness stays a percentage.
TEST(SeFixtureInfo, TheBuiltInSquadsSkillsAreOnTheFixturesScale) {
    SeFixtureInfo record;
    const SeFixtureInfo::SePlayerInfo fresh;
    for (const auto* team : {record.fixtureInfo->home.get(), record.fixtureInfo->away.get()})
        for (std::size_t n = 1; n < team->players.size(); ++n) {
            const auto& p = *team->players[n];
            // With the default 0.7 this makes 14, and the pace of 0.6 makes the 12 expected below.
            EXPECT_FLOAT_EQ(p.passing.value, 20.0f * fresh.passing.value);
            EXPECT_FLOAT_EQ(p.handling.value, 20.0f * fresh.handling.value);
            EXPECT_FLOAT_EQ(p.finishing.value, 20.0f * fresh.finishing.value);
            EXPECT_FLOAT_EQ(p.pace.value, 12.0f);
            EXPECT_EQ(p.corners.value, 0.0f);
            // The scaled numbers count as the original values, not as a modification.
            EXPECT_FALSE(p.passing.modded);
            EXPECT_EQ(p.fitness.value, 100.0f);
        }
    // A new record keeps its fractions.
    EXPECT_FLOAT_EQ(fresh.passing.value, 0.7f);
}

TEST(SeFixtureInfo, ShortNameIsBuiltOnlyWhileItIsTheDefault) {
    SeFixtureInfo::SePlayerInfo player;
    player.foreName = "Alex";
    player.surName = "Morgan";
    EXPECT_EQ(player.shortName(), "A. Morgan");
    player.surName = "Other";
    // The new surname has no effect because the first call already stored the result; names must
    // be set before shortName() is first read.
    EXPECT_EQ(player.shortName(), "A. Morgan");  // stored on first use

    SeFixtureInfo::SePlayerInfo noForename;
    noForename.foreName.clear();
    noForename.surName = "Pele";
    // Without a forename the initial and its dot are left out.
    EXPECT_EQ(noForename.shortName(), "Pele");

    SeFixtureInfo::SePlayerInfo given;
    given.shortName("J. Doe");
    EXPECT_EQ(given.shortName(), "J. Doe");
}

TEST(SeFixtureInfo, AttributeChangesRevert) {
    SeFixtureInfo::SePlayerInfo player;
    player.pace.ModifyValue(0.9f);
    player.pace.ModifyValue(0.95f);
    // The second argument is the upper limit: pace would exceed it when doubled and stops at 1.0,
    // while finishing goes from 0.1 to 0.2.
    player.MultiplyAllAttributes(2.0f, 1.0f);
    EXPECT_EQ(player.pace.value, 1.0f);
    EXPECT_EQ(player.finishing.value, 0.2f);
    EXPECT_EQ(player.fitness.value, 100.0f);  // fitness is not multiplied
    EXPECT_FALSE(player.volleying.modded);
    player.RevertAttributeMods();
    // Back to the value before the first of several changes, not to the 0.9 in between.
    EXPECT_EQ(player.pace.value, 0.6f);
    EXPECT_FALSE(player.pace.modded);
    EXPECT_EQ(player.finishing.value, 0.1f);

    SeFixtureInfo::PlayerAttributeCombo combo;
    // Nothing added yet means a total weight of zero, and the result is 0 instead of a division by
    // it.
    EXPECT_EQ(combo.GetComboResult(), 0.0f);
    combo.Add(player.pace, 1.0f);
    combo.AddInverse(player.finishing, 1.0f);
    // The inverse of finishing is 1 - 0.1 = 0.9, so the weighted mean is (0.6 + 0.9) / 2 = 0.75.
    // This relies on the revert above having restored both attributes.
    EXPECT_FLOAT_EQ(combo.GetComboResult(), (0.6f + 0.9f) / 2.0f);
}

}  // namespace

/*
 * Checks the injury table and the rules built on it: severity, duration, body area and the random
 * draws. The draws go through the engine that an injuries object points to, so the fixture and the
 * draw helper connect the two before drawing anything. Several tests compare generator seeds as
 * well as results, because an additional or missing draw would shift every later random result of
 * a match. The table tests at the end work on an object without an engine.
 */
#include "me/setup/cInjuries.h"

#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ME {
namespace {

struct InjuryFixture : ::testing::Test {
    InjuryFixture() : engine(1234, nullptr) { injuries.soccerEngine = &engine; }
    cSoccerEngine engine;
    cInjuries injuries;
    // at() throws for an id that is not in the table, so a mistyped id fails the test instead of
    // adding an empty entry.
    const cInjuries::cInjuredPart& kind(int id) const { return injuries.data.at(id); }
};

using Injuries = InjuryFixture;

// The physio is needed from severity 2 up, while medics and the end of the match both start at
// severity 4.
TEST_F(Injuries, SeverityDecidesPhysioMedicsAndMatchEnd) {
    const struct {
        int id, severity;
        bool physio, medics, ends;
    } cases[] = {
        {100, 1, false, false, false}, {200, 2, true, false, false}, {113, 3, true, false, false},
        {117, 4, true, true, true},    {130, 5, true, true, true},
    };
    for (const auto& c : cases) {
        const auto& k = kind(c.id);
        ASSERT_EQ(k.severity, c.severity) << c.id;
        EXPECT_EQ(cInjuries::needsPhysio(k), c.physio) << c.id;
        EXPECT_EQ(cInjuries::needsMedics(k), c.medics) << c.id;
        EXPECT_EQ(cInjuries::isMatchEnding(k), c.ends) << c.id;
    }
}

// 406 lies between accepted states and is refused, so the rule is a set of states and not a range.
TEST_F(Injuries, OnlyTheWithdrawalStatesRecordTheInjury) {
    for (int state : {405, 407, 408}) EXPECT_TRUE(cInjuries::isInjuryRecordState(state)) << state;
    for (int state : {0, 401, 404, 406, 409}) EXPECT_FALSE(cInjuries::isInjuryRecordState(state)) << state;
}

// The drawn float is cut down to a whole number, so a range of 1 to 5 days gives 1, 2, 3 or 4, and
// 2 to 3 gives 2 each time. Only a range with equal ends yields its upper end.
TEST_F(Injuries, DurationNeverReachesMaxDaysOfARange) {
    for (int i = 0; i < 200; ++i) EXPECT_EQ(injuries.getDuration(kind(145)), 2);  // 2 to 3 days
    for (int i = 0; i < 50; ++i) EXPECT_EQ(injuries.getDuration(kind(146)), 3);   // 3 to 3 days
    // Six slots let the day count index directly; slot 0 stays unused.
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 2000; ++i) {
        const int d = injuries.getDuration(kind(100));  // 1 to 5 days
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 4);
        ++seen[static_cast<std::size_t>(d)];
    }
    // With 2000 draws over four values, a day that never turns up points to a wrong range and not
    // to chance.
    for (int d = 1; d <= 4; ++d) EXPECT_GT(seen[static_cast<std::size_t>(d)], 0) << d;
}

TEST_F(Injuries, EveryDurationAdvancesTheMatchGeneratorOnce) {
    // The reference starts from the engine's current seed and makes one minMax call per duration.
    // Equal seeds after each step show that getDuration drew exactly as often, also for the fixed
    // range of kind 146.
    cRand reference(engine.rand->getSeed());
    for (int id : {100, 146, 523}) {
        const auto& k = kind(id);
        const int expected = static_cast<int>(reference.minMax(static_cast<float>(k.minDays),
                                                               static_cast<float>(k.maxDays)));
        EXPECT_EQ(injuries.getDuration(k), expected) << id;
        EXPECT_EQ(engine.rand->getSeed(), reference.getSeed()) << id;
    }
}

// A challenge's pick: candidates by severity, cause and height, one draw for
// the kind and one for its length.
std::vector<std::pair<int, int>> drawInjuries(int seed) {
    cSoccerEngine engine(seed, nullptr);
    cInjuries injuries;
    // The engine is a local of this function, so the injuries object must not outlive the call.
    injuries.soccerEngine = &engine;
    std::vector<std::pair<int, int>> drawn;
    for (int severity = 1; severity <= 5; ++severity) {
        for (int n = 0; n < 8; ++n) {
            const std::vector<int> ids = injuries.filter(
                [&](const cInjuries::cInjuredPart& k, int s) {
                    return k.severity == s && (k.cause == injuries.causes.at("CHALLENGE") ||
                                               k.cause == injuries.causes.at("ANY"));
                },
                severity);
            const int id = engine.rand->list(ids);
            // An id of 0 means that no kind matched; it is recorded with 0 days and skips the
            // table lookup. The result holds 5 x 8 = 40 pairs.
            drawn.emplace_back(id, id ? injuries.getDuration(injuries.data.at(id)) : 0);
        }
    }
    return drawn;
}

TEST(InjuryDraws, SameSeedGivesTheSameInjuries) {
    const auto first = drawInjuries(77);
    EXPECT_EQ(drawInjuries(77), first);
    EXPECT_NE(drawInjuries(78), first);
    for (const auto& [id, days] : first) EXPECT_NE(id, 0);
}

TEST_F(Injuries, TestInjuryHasTheSeverityAndNoneDrawsNothing) {
    for (int severity = 1; severity <= 5; ++severity)
        for (int i = 0; i < 20; ++i) EXPECT_EQ(kind(injuries.getTestInjury(severity)).severity, severity);
    // No kind has severity 6 or 0, so the answer is 0 and the seed must stay as it was: an empty
    // choice may not use up a draw.
    const int seed = engine.rand->getSeed();
    EXPECT_EQ(injuries.getTestInjury(6), 0);
    EXPECT_EQ(injuries.getTestInjury(0), 0);
    EXPECT_EQ(engine.rand->getSeed(), seed);
}

TEST_F(Injuries, IdsFromLengthInTableOrder) {
    const std::vector<int> ids = injuries.getInjuryIDsFromLength(3);
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids[0], 100);
    EXPECT_EQ(ids[1], 101);
    EXPECT_EQ(ids[2], 102);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto& k = kind(ids[i]);
        EXPECT_LE(k.minDays, 3);
        EXPECT_GE(k.maxDays, 3);
        if (i > 0) {
            EXPECT_LT(ids[i - 1], ids[i]);
        }
    }
    auto has = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    EXPECT_TRUE(has(145));   // 2 to 3: the upper end counts
    EXPECT_TRUE(has(146));   // 3 to 3
    EXPECT_FALSE(has(113));  // 15 to 28
    EXPECT_TRUE(injuries.getInjuryIDsFromLength(100).empty());
}

TEST_F(Injuries, HeightToBodyArea) {
    const std::map<std::string, float> dims = {{"ankle", 0.1f}, {"knee", 0.3f}, {"leg", 0.5f}, {"headHeight", 0.85f}};
    // At 1.8 m the limits are 0.18, 0.54, 0.9 and 1.53 m. A height exactly on a limit belongs to
    // the area above it, and the player's full height already counts as a miss.
    const float h = 1.8f;
    const struct {
        float challenge;
        const char* area;
    } cases[] = {
        {0.0f, "FOOT"},          {0.1f * h - 0.01f, "FOOT"}, {0.1f * h, "LOWLEG"},    {0.3f * h, "HIGHLEG"},
        {0.5f * h, "BODY"},      {0.85f * h, "HEAD"},        {h - 0.01f, "HEAD"},     {h, "NONE"},
        {2.5f, "NONE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(injuries.heightToBodyArea(c.challenge, h, dims), injuries.height.at(c.area)) << c.challenge;
    // Only the ankle is given here, so the missing body dimensions must be refused and not read as
    // zero.
    EXPECT_THROW(injuries.heightToBodyArea(0.5f, h, {{"ankle", 0.1f}}), std::invalid_argument);
}

TEST(InjuryTable, InstanceAndClassWideTablesAgree) {
    cInjuries injuries;
    ASSERT_EQ(injuries.data.size(), 95u);
    ASSERT_EQ(cInjuries::dataStatic.size(), 95u);
    for (const auto& [id, k] : injuries.data) {
        const auto& s = cInjuries::dataStatic.at(id);
        EXPECT_EQ(k.id, s.id);
        EXPECT_EQ(k.severity, s.severity);
        EXPECT_LE(k.minDays, k.maxDays) << id;
        EXPECT_GE(k.severity, 1);
        EXPECT_LE(k.severity, 5);
    }
    // The map is ordered by id, so its last entry has the highest one.
    EXPECT_EQ(injuries.data.rbegin()->first, 523);
}

TEST(InjuryTable, DrawWithoutAnEngineFailsLoudly) {
    cInjuries injuries;
    EXPECT_THROW(injuries.getDuration(injuries.data.at(100)), std::logic_error);
    EXPECT_THROW(injuries.getTestInjury(1), std::logic_error);
}

}  // namespace
}  // namespace ME

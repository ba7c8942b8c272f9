/*
 * Pins the clock scaling derived from the match length, the default values of a fresh set-up, and
 * the entrances that follow the substitution limit. The match length is a mutable static that
 * period ends are computed from when a set-up is built, so tests that change it run under a
 * fixture that puts it back. The substitution tests depend on engine state: one keeps an engine
 * alive on its stack, the next needs the static instance pointer to be null.
 */
#include "me/flow/cSoccerEngine.h"
#include "me/setup/NumberOfSubs.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cPeriods.h"
#include "me/setup/cTimescale.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ME;

namespace {

// Restores the match length a test changes.
class TimescaleTest : public ::testing::Test {
protected:
    float saved = cTimescale::MATCH_DURATION;
    // Restoring in the destructor also covers a test body that a failed ASSERT leaves early.
    ~TimescaleTest() override { cTimescale::MATCH_DURATION = saved; }
};

bool samePositions(const cMatchSetup::cCornerPlayer& a, const cMatchSetup::cCornerPlayer& b) {
    // The sizes must match first, because the loop indexes b with a's length.
    if (a.pos.size() != b.pos.size()) return false;
    for (std::size_t i = 0; i < a.pos.size(); ++i) {
        const auto &p = a.pos[i], &q = b.pos[i];
        if (p.x != q.x || p.y != q.y || p.rel != q.rel || p.plusYDir != q.plusYDir) return false;
    }
    return true;
}

}  // namespace

TEST_F(TimescaleTest, DefaultThreeMinuteMatch) {
    cTimescale::MATCH_DURATION = 3.0f;
    // 3 minutes stand for 90, so the scale is 3 / 90, and the timer scale is its inverse, 30.
    EXPECT_FLOAT_EQ(cTimescale::MATCH_TIME_SCALE(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(cTimescale::TIMER_SCALE(), 30.0f);
    cPeriods p;
    // Period ends are match seconds divided by the timer scale: 2700 / 30 = 90, and extra time
    // ends at 7200 / 30 = 240.
    EXPECT_FLOAT_EQ(p.halfTime, 90.0f);
    EXPECT_FLOAT_EQ(p.fullTime, 180.0f);
    EXPECT_FLOAT_EQ(p.etHalfTime, 210.0f);
    EXPECT_FLOAT_EQ(p.etFullTime, 240.0f);
}

TEST_F(TimescaleTest, RealTimeMatchAndLaterChanges) {
    cTimescale::MATCH_DURATION = 90.0f;
    cMatchSetup setup;
    EXPECT_EQ(setup.periods.halfTime, 2700.0f);
    EXPECT_EQ(setup.periods.fullTime, 5400.0f);
    EXPECT_EQ(setup.periods.etHalfTime, 6300.0f);
    EXPECT_EQ(setup.periods.etFullTime, 7200.0f);

    // A later change moves conversions at once but not the stored period ends.
    cTimescale::MATCH_DURATION = 6.0f;
    // 90 / 6 = 15. Period ends computed afresh would now give 5400 / 15 = 360, so the 5400 below
    // shows that the stored value was kept.
    EXPECT_FLOAT_EQ(cTimescale::TIMER_SCALE(), 15.0f);
    EXPECT_EQ(setup.periods.fullTime, 5400.0f);
}

TEST(cMatchSetupTest, DimensionsKicksAndTimings) {
    cMatchSetup s;
    EXPECT_EQ(s.dimensions.penaltyarea.x, 16.5f);
    EXPECT_EQ(s.dimensions.penaltyarea.y, 40.3f);
    EXPECT_EQ(s.dimensions.goalarea.y, 18.3f);
    EXPECT_EQ(s.dimensions.goal->vy, 7.32f);
    EXPECT_EQ(s.dimensions.goal->vz, 2.44f);
    EXPECT_EQ(s.dimensions.tunnel->vy, -50.3f);
    EXPECT_EQ(s.kick.pass.min, 20.0f);
    EXPECT_EQ(s.kick.pass.max, 33.0f);
    EXPECT_EQ(s.kick.head.max, 17.0f);
    EXPECT_EQ(s.timings.goalKickReturn[0], 7.0f);
    EXPECT_EQ(s.timings.goalKickReturn[1], 5.0f);
    EXPECT_EQ(s.timings.cornerReturn[1], 0.0f);
    EXPECT_EQ(s.timings.subStoppageTime, 40.0f);
    // Two set-ups never share their vectors.
    cMatchSetup t;
    EXPECT_NE(s.dimensions.goal.get(), t.dimensions.goal.get());
}

TEST(cMatchSetupTest, CornerTemplatesDifferWhereExpected) {
    cMatchSetup s;
    ASSERT_EQ(s.corners.size(), 3u);
    for (const auto& c : s.corners) {
        EXPECT_EQ(c.takerL, 7);
        EXPECT_EQ(c.takerR, 11);
        ASSERT_EQ(c.players.size(), 10u);
        for (std::size_t i = 0; i < c.players.size(); ++i) {
            // Entry i belongs to player i + 2, so the ten entries cover numbers 2 to 11.
            EXPECT_EQ(c.players[i].playerNum, static_cast<int>(i) + 2);
            EXPECT_EQ(c.players[i].pos.size(), 3u);
        }
    }
    // Returns the player numbers, not the indexes, whose positions differ from those in template
    // 0.
    auto differing = [&](int tmpl) {
        std::vector<int> out;
        for (std::size_t i = 0; i < 10; ++i)
            if (!samePositions(s.corners[0].players[i], s.corners[tmpl].players[i]))
                out.push_back(static_cast<int>(i) + 2);
        return out;
    };
    EXPECT_EQ(differing(1), (std::vector<int>{2, 3, 5, 6, 7, 8, 11}));
    EXPECT_EQ(differing(2), (std::vector<int>{3, 6, 7, 10, 11}));

    // Index 2 is player number 4, by the same offset of two.
    const auto& p4 = s.corners[0].players[2].pos[0];
    EXPECT_EQ(p4.x, 4.0f);
    EXPECT_EQ(p4.y, 5.0f);
    EXPECT_EQ(p4.rel, cMatchSetup::cRelPos::penaltySpot);
    EXPECT_EQ(p4.plusYDir, cMatchSetup::cRelDir::awayFromBall);

    ASSERT_EQ(s.cornerDefencePos.size(), 11u);
    EXPECT_EQ(s.cornerDefencePos[0][2].x, 0.5f);
    EXPECT_EQ(s.cornerDefencePos[10][0].rel, cMatchSetup::cRelPos::centreSpot);
}

TEST(NumberOfSubsTest, EntrancesFollowTheFixtureLimit) {
    // The engine must exist before the limit is set; without one the call throws, as the next test
    // shows.
    cSoccerEngine engine(1, nullptr);
    NumberOfSubs::SetNumberOfSubsForFixture(3);
    // A fixture value of 3 still gives a maximum of 5, and the entrances are built for that
    // maximum.
    EXPECT_EQ(NumberOfSubs::GetMaxSubsInGame(), 5);
    ASSERT_EQ(engine.places->subEntrance.size(), 5u);
    EXPECT_FLOAT_EQ(engine.places->subEntrance[4]->vx, 6.5f);
    EXPECT_FLOAT_EQ(engine.places->subEntrance[4]->vy, -39.5f);
}

TEST(NumberOfSubsTest, NoEngineIsALoudError) {
    ASSERT_EQ(cSoccerEngine::instance, nullptr);
    EXPECT_THROW(NumberOfSubs::SetNumberOfSubsForFixture(5), std::logic_error);
}

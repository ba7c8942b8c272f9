#include "me/player/cForm.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/player/cPlayer.h"
#include "me/setup/cConfidenceConstants.h"
#include "me/setup/cFormConstants.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }

    cSoccerEngine engine{5, nullptr};
    cPlayer player;
};

TEST_F(FormTest, NewFormIsSixWhateverTheTimePlayed) {
    for (float t : {0.0f, 100.0f, 5400.0f}) EXPECT_FLOAT_EQ(player.form->get(t), 6.0f) << t;
}

TEST_F(FormTest, RatingWeighsSuccessByTimePlayed) {
    player.form->adjust(3.5f, 2.5f, 0.0f);  // success 5, tries 5
    EXPECT_NEAR(player.form->get(100.0f), (10.0f - 6.0f) * (100.0f * 0.02f / 60.0f) + 6.0f, 1e-5f);
    EXPECT_NEAR(player.form->get(100.0f), 6.1333f, 1e-4f);
    EXPECT_FLOAT_EQ(player.form->get(6000.0f), 10.0f);  // full weight, clamped at 10
}

TEST_F(FormTest, GoalsAndOwnGoalsNeedNoDraw) {
    const int seed = engine.rand->getSeed();
    player.form->updateAddons(formAddonTypes::GOAL);
    cMatch::simTime = 10.0f;
    player.form->updateAddons(formAddonTypes::GOAL);
    EXPECT_FLOAT_EQ(player.form->get(0.0f), 8.0f);
    player.form->updateAddons(formAddonTypes::OWN_GOAL);
    EXPECT_FLOAT_EQ(player.form->get(0.0f), 7.0f);
    EXPECT_EQ(engine.rand->getSeed(), seed);
    // Looking back does not pick the section: the one in force now answers.
    cMatch::simTime = 20.0f;
    EXPECT_FLOAT_EQ(player.form->get(0.0f), 7.0f);
}

TEST_F(FormTest, CardsTakeFormOnOneDraw) {
    for (int seed : {1, 3, 8, 21, 400, 9001}) {
        cPlayer p;
        cRand copy(seed);
        const float r = copy.Float();
        engine.rand->setSeed(seed);
        p.form->updateAddons(formAddonTypes::RED_CARD);
        EXPECT_FLOAT_EQ(p.form->get(0.0f), r > 0.9f ? 4.0f : 6.0f) << seed;
        EXPECT_EQ(engine.rand->getSeed(), copy.getSeed());
        cRand copy2(copy.getSeed());
        const float r2 = copy2.Float();
        p.form->updateAddons(formAddonTypes::YELLOW_CARD);
        EXPECT_FLOAT_EQ(p.form->get(0.0f), (r > 0.9f ? 4.0f : 6.0f) - (r2 > 0.8f ? 1.0f : 0.0f)) << seed;
    }
}

TEST_F(FormTest, WinOrLossFollowsThePlayersLine) {
    player.type = formPlayerTypes::defender;
    player.form->AddWinOrLoss(4 | 8, true, &cConfidenceConstants::pass, cFormConstants::pass);
    EXPECT_EQ(player.form->formList.sections.size(), 1u);
    EXPECT_FLOAT_EQ(player.confidence->get(5.0f), 0.7f);

    player.type = formPlayerTypes::midfield;
    player.form->AddWinOrLoss(4 | 8, false, &cConfidenceConstants::pass, cFormConstants::pass);
    auto s = player.form->formList.sections.back().cast<cFormSection>();
    EXPECT_FLOAT_EQ(s->tries, 2.5f + cFormConstants::pass[0]);
    EXPECT_FLOAT_EQ(player.confidence->get(0.0f), 0.5f);  // a failed pass: -0.2
}

// The cache of a new player used to hold 1 at time 0, so a query or a change
// at the very start began from 1 instead of the base.
TEST_F(FormTest, NewConfidenceReadsTheBaseAtEveryTime) {
    for (float t : {0.0f, 3.0f, 0.0f, 5400.0f}) EXPECT_FLOAT_EQ(player.confidence->get(t), 0.7f) << t;
    cPlayer fresh;
    EXPECT_NEAR(fresh.confidence->set(0.2f), 0.9f, 1e-6f);  // a change at time 0 starts from the base
    EXPECT_NEAR(fresh.confidence->get(0.0f), 0.9f, 1e-6f);
}

TEST_F(FormTest, ConfidenceJumpsAndDecays) {
    EXPECT_FLOAT_EQ(player.confidence->get(3.0f), 0.7f);

    player.attributes->leadership.value = 0.5f;
    EXPECT_NEAR(player.confidence->set(0.2f), 0.9f, 1e-6f);
    EXPECT_NEAR(player.confidence->get(0.0f), 0.9f, 1e-6f);
    EXPECT_NEAR(player.confidence->get(57.5f), 0.7f + 0.2f * std::exp(-1.0f), 1e-5f);

    player.confidence->set(5.0f);
    EXPECT_NEAR(player.confidence->get(0.0f), 0.7f + 1.5f, 1e-5f);
    player.confidence->set(-10.0f);
    EXPECT_NEAR(player.confidence->get(0.0f), 0.7f - 0.5f, 1e-5f);
}

// The decay time is stretched by leadership for a stored magnitude above the
// base, shortened otherwise; the sign plays no part in that choice.
TEST_F(FormTest, ConfidenceDecayTimeFollowsTheStoredMagnitude) {
    struct Case { float change, leadership, magnitude; int sign; float d; };
    const Case cases[] = {
        {1.0f, 0.8f, 1.0f, 1, 60.0f + 4.0f},    // 1.0 above the base
        {0.2f, 0.8f, 0.2f, 1, 60.0f - 4.0f},    // 0.2 is not above 0.7
        {-0.4f, 0.8f, 0.4f, -1, 60.0f - 4.0f},  // below the base
        {-3.0f, 0.0f, 0.5f, -1, 60.0f},         // cut to 0.5 below
    };
    for (const Case& c : cases) {
        cPlayer p;
        p.attributes->leadership.value = c.leadership;
        cMatch::simTime = 100.0f;
        p.confidence->set(c.change);
        auto s = p.confidence->matchList.sections.back().cast<cConfidenceSection>();
        EXPECT_FLOAT_EQ(s->level, c.magnitude) << c.change;
        EXPECT_EQ(s->sign, c.sign) << c.change;
        for (float dt : {0.0f, 10.0f, c.d, 300.0f}) {
            const float expected = 0.7f + static_cast<float>(c.sign) * c.magnitude * std::exp(-dt / c.d);
            EXPECT_NEAR(p.confidence->get(dt), expected, 1e-5f) << c.change << " after " << dt;
        }
        cMatch::simTime = 0.0f;
    }
}

TEST_F(FormTest, AChangeReplacesTheFutureItFollows) {
    cMatch::simTime = 30.0f;
    player.form->updateAddons(formAddonTypes::GOAL);
    cMatch::simTime = 50.0f;
    player.form->updateAddons(formAddonTypes::GOAL);
    // Simulated again from 40 s: the change at 50 s is gone once a new change is made.
    cMatch::simTime = 40.0f;
    player.form->formList.chopEndAtTime(40.0f);
    player.form->updateAddons(formAddonTypes::OWN_GOAL);
    EXPECT_FLOAT_EQ(player.form->get(0.0f), 6.0f);
    EXPECT_EQ(player.form->formList.sections.size(), 3u);
}

#include "me/geometry/cNewRot.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cRot.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

class cNewRotTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }

    // Still at 0 from 0 to 1, turning at 1 rad/s from 1 to 3, then still.
    static Ref<cNewRot> sample() {
        Ref<cNewRot> r = makeRef<cNewRot>(0.0f, 0.0f);
        r->addSection(1.0f, 0.0f, 0.0f, 0.0f);
        r->addSection(2.0f, 0.0f, 1.0f, 0.0f);
        r->addSection(1.0f, 2.0f, 0.0f, 0.0f);
        return r;
    }
};

}  // namespace

TEST_F(cNewRotTest, SectionsTileTimeFromTheConstructorStart) {
    Ref<cNewRot> r = makeRef<cNewRot>(0.5f, 2.0f);
    EXPECT_EQ(r->numSections, 1);
    EXPECT_FLOAT_EQ(r->sections[0]->t, 2.0f);
    r->addSection(1.5f, 0.5f, 1.0f, 0.0f);
    r->addSection(0.5f, 2.0f, 0.0f, 0.0f);
    EXPECT_EQ(r->numSections, 3);
    EXPECT_FLOAT_EQ(r->sections[1]->t, 2.0f);
    EXPECT_FLOAT_EQ(r->sections[2]->t, 3.5f);
    EXPECT_FLOAT_EQ(r->stop, 4.0f);
}

TEST_F(cNewRotTest, QueriesAreRelativeToSimTimeAndWrap) {
    Ref<cNewRot> r = sample();
    cMatch::simTime = 1.5f;
    EXPECT_NEAR(r->angle(0.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(r->angle(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(r->angvel(0.0f), 1.0f, 1e-6f);

    // A fast spin wraps across pi.
    Ref<cNewRot> spin = makeRef<cNewRot>(3.0f, 0.0f);
    spin->addSection(1.0f, 3.0f, 1.0f, 0.0f);
    cMatch::simTime = 0.5f;
    EXPECT_NEAR(spin->angle(0.0f), 3.5f - cRot::TWO_PI, 1e-6f);
}

TEST_F(cNewRotTest, BoundaryTimesFromEitherEnd) {
    Ref<cNewRot> r = sample();
    // Near the end the backward search passes a section starting exactly at
    // T and evaluates the previous one at its end: the same facing, its spin.
    cMatch::simTime = 3.0f;
    EXPECT_NEAR(r->angle(0.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(r->angvel(0.0f), 1.0f, 1e-6f);
    // Near the start the forward search takes the section starting at T.
    cMatch::simTime = 1.0f;
    EXPECT_NEAR(r->angvel(0.0f), 1.0f, 1e-6f);
    // Before every start: the first section, extrapolated.
    cMatch::simTime = -1.0f;
    EXPECT_NEAR(r->angle(0.0f), 0.0f, 1e-6f);
}

TEST_F(cNewRotTest, ChopEndKeepsSectionsStartingAtTheCutAndTheFirst) {
    Ref<cNewRot> r = sample();
    r->chopEnd(3.0f);
    EXPECT_EQ(r->numSections, 4);
    EXPECT_FLOAT_EQ(r->stop, 3.0f);
    r->chopEnd(2.0f);
    EXPECT_EQ(r->numSections, 3);
    EXPECT_EQ(r->sections.size(), 3u);
    EXPECT_FLOAT_EQ(r->stop, 2.0f);

    Ref<cNewRot> late = makeRef<cNewRot>(1.0f, 5.0f);
    late->chopEnd(4.0f);  // before its only start: still answerable
    EXPECT_EQ(late->numSections, 1);
    EXPECT_FLOAT_EQ(late->stop, 4.0f);
    EXPECT_NEAR(late->angle(0.0f), 1.0f, 1e-6f);
}

TEST_F(cNewRotTest, SyncToLiveTimeCutsOrExtendsAtConstantSpin) {
    Ref<cNewRot> r = sample();
    // Not after the end: only cuts.
    EXPECT_FALSE(r->syncToLiveTime(2.0f));
    EXPECT_FLOAT_EQ(r->stop, 2.0f);
    EXPECT_EQ(r->numSections, 3);

    // After the end: one section carrying the end's angle and spin on.
    cMatch::simTime = 5.0f;
    EXPECT_TRUE(r->syncToLiveTime(5.0f));
    EXPECT_EQ(r->numSections, 4);
    EXPECT_FLOAT_EQ(r->stop, 5.0f);
    EXPECT_FLOAT_EQ(r->sections[3]->t, 2.0f);
    EXPECT_NEAR(r->sections[3]->ang, 1.0f, 1e-6f);
    EXPECT_NEAR(r->sections[3]->vel, 1.0f, 1e-6f);
    EXPECT_EQ(r->sections[3]->acc, 0.0f);
    EXPECT_NEAR(r->angle(0.0f), 4.0f - cRot::TWO_PI, 1e-5f);

    // Syncing again to the same time changes nothing.
    EXPECT_FALSE(r->syncToLiveTime(5.0f));
    EXPECT_EQ(r->numSections, 4);
}

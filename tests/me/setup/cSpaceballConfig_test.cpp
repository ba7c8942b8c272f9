/*
 * Checks the space ball and through ball decision records: their scoring curves, their target
 * grids and their ties to the tunable values. Curves are flat lists of x, y pairs that
 * scoreFromArray interpolates, with x scaled by each record's reach. Plain numbers are copied into
 * a record, so later edits to a tunable do not show, whereas the weight is the very object the
 * match set-up tuning works on.
 */
#include "me/setup/cSpaceballConfig.h"

#include "me/geometry/cGameutil.h"
#include "me/setup/cMatchSetupTuning.h"

#include <gtest/gtest.h>

#include <thread>

namespace ME {
namespace {

using S = cSpaceballConfig;

TEST(SpaceballConfig, CurvesScaleWithTheReach) {
    const S::DecisionConfig& sb = S::spaceBall;
    const S::DecisionConfig& tb = S::throughBall;
    EXPECT_EQ(sb.type, S::eConfigType::SPACE_BALL);
    EXPECT_EQ(tb.type, S::eConfigType::THROUGH_BALL);
    EXPECT_EQ(sb.maxDistance, 70.0f);
    EXPECT_EQ(tb.maxDistance, 30.0f);

    // The best ball distance is half the reach, 35 of 70.
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(35.0f, sb.ballDist), 1.0f);
    // The score is 0 at the full reach. The last segment falls by 0.8 over 7 m and is not clamped,
    // so 10 m further on gives about -1.14.
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(70.0f, sb.ballDist), 0.0f);
    // Beyond the reach the last segment carries on downwards.
    EXPECT_NEAR(cGameutil::scoreFromArray(80.0f, sb.ballDist), -0.8f * 10.0f / 7.0f, 1e-5f);
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(0.0f, tb.ballDist), -1.0f);
    // The through ball's best distances peak at 0.2 of its 30 m.
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(6.0f, tb.closeTargetBestDistances), 1.0f);
    // The same 0.2 share applied to a reach of 70 gives 14.
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(14.0f, sb.closeTargetBestDistances), 1.0f);
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(20.15f, sb.sideMiddle), 0.5f);
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(20.15f, tb.sideBothFlanks), 0.5f);
    // Every curve holds whole pairs with ascending x.
    for (const S::DecisionConfig* c : {&sb, &tb}) {
        for (const std::vector<float>* curve :
             {&c->goalDist, &c->ballDist, &c->closeTargetBestDistances, &c->midTargetBestDistances,
              &c->farTargetBestDistances, &c->extraFarTargetBestDistances, &c->spaceImportance, &c->destinationVel,
              &c->sideBothFlanks, &c->sideMiddle, &c->sideRightFlank, &c->sideLeftFlank, &c->offsetBands,
              &c->radiusScaleBands, &c->radiusDistanceBands}) {
            // A trailing x without its y would break the pairing that the loop below and the
            // interpolation rely on.
            ASSERT_EQ(curve->size() % 2, 0u);
            // Strictly ascending, since two points with equal x would leave a segment of zero
            // width to interpolate over.
            for (std::size_t i = 2; i < curve->size(); i += 2) EXPECT_LT((*curve)[i - 2], (*curve)[i]);
        }
    }
}

TEST(SpaceballConfig, TargetGridsAreOnTheGround) {
    for (const S::DecisionConfig* c : {&S::spaceBall, &S::throughBall})
        for (const auto* grid : {&c->targetOffsetsClose, &c->targetOffsetsMid, &c->targetOffsetsFar,
                                 &c->targetOffsetsExtraFar})
            for (const Ref<v3d>& cell : *grid) {
                // Must stop the test here, because the next checks dereference the cell.
                ASSERT_TRUE(cell);
                EXPECT_EQ(cell->vz, 0.0f);
                EXPECT_GT(cell->vx, 0.0f);  // always ahead of the receiver
            }
    EXPECT_EQ(S::spaceBall.targetOffsetsMid[1]->vy, -8.0f);
    EXPECT_EQ(S::throughBall.targetOffsetsClose[8]->vy, -2.5f);
}

TEST(SpaceballConfig, LaterEditsDoNotReachTheRecordButTheWeightDoes) {
    const float copied = S::spaceBall.maxDistance;
    S::SPACE_BALL_MAX_DISTANCE.ModifyValue(90.0f);
    S::THROUGH_BALL_FLAIR_IMPACT.ModifyValue(0.5f);
    EXPECT_EQ(S::spaceBall.maxDistance, copied);
    // Still the copied 0.05, not the 0.5 just set.
    EXPECT_EQ(S::throughBall.flairInfluence, 0.05f);
    // The tunables are static, so unreverted edits would leak into later tests.
    S::SPACE_BALL_MAX_DISTANCE.RevertValue();
    S::THROUGH_BALL_FLAIR_IMPACT.RevertValue();

    // The weight is the working weight itself, so it sees every preparation.
    EXPECT_EQ(S::spaceBall.weight.get(), cMatchSetupTuning::MODDED_SPACEBALL_WEIGHT.get());
    EXPECT_EQ(S::throughBall.weight.get(), cMatchSetupTuning::MODDED_THROUGH_BALL_WEIGHT.get());
    cMatchSetupTuning::MODDED_SPACEBALL_WEIGHT->Reset(42.0f);
    EXPECT_EQ(S::spaceBall.weight->value, 42.0f);
    // Reset has no matching revert here, so 12.5 is written back by hand for the tests that
    // follow.
    cMatchSetupTuning::MODDED_SPACEBALL_WEIGHT->Reset(12.5f);
}

TEST(SpaceballConfig, EachThreadSharesItsOwnWorkingWeight) {
    bool linked = false;
    float reach = 0.0f;
    std::thread([&] {
        // Compared inside the thread, because the objects found there need not be those of the
        // main thread.
        linked = S::throughBall.weight.get() == cMatchSetupTuning::MODDED_THROUGH_BALL_WEIGHT.get();
        reach = S::throughBall.maxDistance;
    }).join();
    // Read only after join, which guarantees that the thread's writes to these locals are
    // complete.
    EXPECT_TRUE(linked);
    EXPECT_EQ(reach, 30.0f);
}

}  // namespace
}  // namespace ME

#include "platform/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimationCurveTest, HermiteBetweenKeysMatchesHandWorkedValues) {
    // Flat ends: smoothstep 3s^2 - 2s^3.
    AnimationCurve flat({{0, 0}, {1, 1}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.75f), 0.84375f);

    // An out tangent of 2 over a span of 2: h10(0.5) x span x tangent.
    AnimationCurve bump({{0, 0, 0, 2}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 0.5f);

    // The clip table's default blend curve.
    AnimationCurve blend({{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(blend.Evaluate(0.1f), 0.5f);
    EXPECT_FLOAT_EQ(blend.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(blend.Evaluate(0.9f), 0.5f);
    EXPECT_FLOAT_EQ(blend.Evaluate(-1.0f), 0.0f);  // held at the ends
    EXPECT_FLOAT_EQ(blend.Evaluate(2.0f), 0.0f);
    EXPECT_FLOAT_EQ(blend.Evaluate(0.2f), 1.0f);  // exactly on a key

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{1, 7}}).Evaluate(0.0f), 7.0f);
}

TEST(AnimationCurveTest, AutomaticTangentsSmoothTheNewKeyAndItsAutomaticNeighbours) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(3, 2), 1);
    EXPECT_EQ(c.AddKey(1, 2), 1);  // between the two
    ASSERT_EQ(c.length(), 3);
    // Ends take their segment's slope, the middle the mean of both slopes.
    EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(c.keys()[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(c.keys()[1].outTangent, 1.0f);
    EXPECT_FLOAT_EQ(c.keys()[2].inTangent, 0.0f);
    // 0.5 x 0 + 0.125 x 1 x 2 + 0.5 x 2 - 0.125 x 1 x 1
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.125f);

    // A key at a time that has one adds nothing.
    EXPECT_EQ(c.AddKey(1, 9), -1);
    EXPECT_EQ(c.AddKey(Keyframe(3, 9)), -1);
    EXPECT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 2.0f);

    // Keys given whole keep their tangents, and automatic ones next to them
    // do not disturb them.
    AnimationCurve f;
    f.AddKey(Keyframe(0, 0));
    f.AddKey(Keyframe(2, 2));
    f.AddKey(1, 1);
    EXPECT_EQ(f.keys()[0].outTangent, 0.0f);
    EXPECT_EQ(f.keys()[2].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(f.keys()[1].inTangent, 1.0f);
    f.RemoveKey(1);
    f.RemoveKey(5);
    EXPECT_EQ(f.length(), 2);
}

TEST(AnimationCurveTest, ConstructorSortsAndDropsRepeatedTimes) {
    AnimationCurve c({{1, 1}, {0, 0}, {1, 5}});
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_EQ(c.keys()[1].value, 1.0f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    AnimationCurve c({{0, 0}, {1, 1}});
    c.postWrapMode = WrapMode::Loop;
    EXPECT_FLOAT_EQ(c.Evaluate(1.25f), 0.15625f);
    EXPECT_FLOAT_EQ(c.Evaluate(3.25f), 0.15625f);
    c.postWrapMode = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(c.Evaluate(1.25f), 0.84375f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.25f), 0.15625f);
    c.preWrapMode = WrapMode::Loop;
    EXPECT_FLOAT_EQ(c.Evaluate(-0.75f), 0.15625f);
    c.preWrapMode = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(c.Evaluate(-0.25f), 0.15625f);
    c.preWrapMode = WrapMode::Clamp;
    EXPECT_FLOAT_EQ(c.Evaluate(-0.25f), 0.0f);
}

}  // namespace

/*
 * Checks the arithmetic of the game clock: scaling, the cap on long frames, refused settings and
 * the values seen inside a fixed step. Frame(seconds) moves the manual clock and runs one frame,
 * so the expected sums are exact.
 */
#include "platform/RuntimeFixture.h"
#include "platform/Time.h"

#include <cmath>
#include <limits>

namespace {

using TimeTest = RuntimeTest;

TEST_F(TimeTest, ScaledAndUnscaledTimeFollowTheClock) {
    EXPECT_EQ(Time::frameCount(), 0);
    // Raises the cap above the 0.5 second frame, which would otherwise be cut to a third of a
    // second.
    Time::SetMaximumDeltaTime(1.0f);
    Frame(0.5);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    Time::SetTimeScale(0.5f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // 0.5 at full speed plus 0.25 at half speed gives 0.625; the unscaled sum is 0.75.
    EXPECT_FLOAT_EQ(Time::time(), 0.625f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    Time::SetTimeScale(0.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.625f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 3);
    clock->Advance(0.5);
    // Real time follows the clock without a frame: 0.5 + 0.25 + 0.25 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);
}

TEST_F(TimeTest, StallCountsAsTheMaximumDelta) {
    Time::SetMaximumDeltaTime(0.25f);
    Frame(10.0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 0.25f);
}

TEST_F(TimeTest, RefusesBadSettings) {
    Time::SetTimeScale(-1.0f);
    // NaN compares false with every number, so a plain test for negative values would let it
    // through.
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    Time::SetFixedDeltaTime(0.0f);
    Time::SetMaximumDeltaTime(-2.0f);
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1000.0f);  // as the fixture set it
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
}

TEST_F(TimeTest, FixedStepSeesTheFixedDelta) {
    struct Probe : Component {
        std::vector<float> deltas, times;
        bool inFixed = false;
        void FixedUpdate() override {
            deltas.push_back(Time::deltaTime());
            times.push_back(Time::time());
            inFixed = Time::inFixedTimeStep();
        }
    };
    Time::SetFixedDeltaTime(0.125f);
    auto* p = GameObject::Create("P")->AddComponent<Probe>();
    Frame(0.25);
    // A 0.25 second frame holds two steps of 0.125. Inside them time() reads the step's own time,
    // 0.125 and then 0.25.
    EXPECT_EQ(p->deltas, (std::vector<float>{0.125f, 0.125f}));
    EXPECT_EQ(p->times, (std::vector<float>{0.125f, 0.25f}));
    EXPECT_TRUE(p->inFixed);
    EXPECT_FALSE(Time::inFixedTimeStep());
    // After the steps, deltaTime() is the frame's delta again.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
}

}  // namespace

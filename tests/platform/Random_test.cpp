/*
 * Checks that equal seeds give equal draws, that draws keep to their bounds, and how empty or
 * reversed ranges behave, for generators of their own and for the process-wide Random.
 */
#include "platform/Random.h"
#include "platform/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomGeneratorTest, SeededDrawsRepeatAndStayInRange) {
    RandomGenerator a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);  // the upper bound is never drawn
        seen.insert(x);
        float f = a.Range(-1.0f, 1.0f);
        EXPECT_EQ(f, b.Range(-1.0f, 1.0f));
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        double d = a.NextDouble();
        EXPECT_EQ(d, b.NextDouble());
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        EXPECT_GE(a.Next(), 0);
        // The result is not needed, but b must make the same calls as a, or the comparisons of the
        // next round would be out of step.
        b.Next();
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(a.Next(5, 5), 5);  // empty range
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomGeneratorTest, ClockSeededGeneratorsDiffer) {
    RandomGenerator a, b;
    int same = 0;
    // Single matches can happen by chance, so only sixteen out of sixteen fails.
    for (int i = 0; i < 16; ++i) same += a.Next() == b.Next();
    EXPECT_LT(same, 16);
}

TEST(RandomTest, ProcessDrawsRepeatAfterInitState) {
    Random::InitState(11);
    int first = Random::Range(0, 1000);
    float second = Random::value();
    Random::InitState(11);
    EXPECT_EQ(Random::Range(0, 1000), first);
    EXPECT_EQ(Random::value(), second);
    // With the bounds reversed the first one is returned.
    EXPECT_EQ(Random::Range(4, 2), 4);
}

}  // namespace

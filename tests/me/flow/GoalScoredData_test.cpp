/*
 * Checks that a goal record is unaffected by later changes to the vector it was built from.
 */
#include "me/flow/GoalScoredData.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ME;

TEST(GoalScoredDataTest, KeepsItsOwnCopyOfThePosition) {
    Ref<v3d> crossing = makeRef<v3d>(52.0f, 1.5f, 0.8f);
    Ref<GoalScoredData> goal = makeRef<GoalScoredData>(1234.5f, crossing);
    // Zeroed only after construction, so a shared vector would read 0 below instead of 52 and 1.5.
    crossing->vx = 0.0f;
    crossing->vy = 0.0f;
    EXPECT_NE(goal->position.get(), crossing.get());
    EXPECT_EQ(goal->position->vx, 52.0f);
    EXPECT_EQ(goal->position->vy, 1.5f);
    EXPECT_EQ(goal->position->vz, 0.8f);
    EXPECT_EQ(goal->time, 1234.5f);
    EXPECT_FALSE(goal->sentToClients);
    // A null position must be refused at construction, not stored.
    EXPECT_THROW(makeRef<GoalScoredData>(1.0f, nullptr), std::invalid_argument);
}

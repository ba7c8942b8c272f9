// The player's working records: their defaults and the few operations
// they offer.
#include "me/player/InterceptFreeBallConfig.h"
#include "me/player/PassCandidate.h"
#include "me/player/SpaceballCustom.h"
#include "me/player/cFootTurnRes.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ME;

// The defaults matter because a caller may set only what differs. UNDEFINED as the side to prune
// stands for neither team.
TEST(WorkingRecords, AFreeBallChaseStepsAtAThirtiethAllowsChallengesAndPrunesNobody) {
    InterceptFreeBallConfig config;
    EXPECT_FLOAT_EQ(config.timeStep, 0.0333333f);
    EXPECT_TRUE(config.challenge);
    EXPECT_TRUE(config.block);
    EXPECT_EQ(config.pruneUp, TeamID::UNDEFINED);
    EXPECT_FALSE(config.HasInterceptTarget());
    // Having a target depends on ballTarget being set; the null second argument of the target
    // makes no difference.
    config.ballTarget = makeRef<InterceptTarget>(makeRef<v3d>(1.0f, 2.0f, 0.0f), nullptr);
    EXPECT_TRUE(config.HasInterceptTarget());
}

TEST(WorkingRecords, ACustomSpaceBallKeepsTheFrictionsItIsGiven) {
    // The last two arguments are the ground and the air friction, in that order; their different
    // values would show a swap.
    SpaceballCustomData data(eConfigType::Lifted_Normal, makeRef<v3d>(), cRange(10.0f, 20.0f), 0.3f, makeRef<v3d>(),
                             false, {}, {true, false}, 0.3f, 0.05f);
    EXPECT_FLOAT_EQ(data.groundFriction, 0.3f);
    EXPECT_FLOAT_EQ(data.airFriction, 0.05f);
    EXPECT_EQ(static_cast<int>(eConfigType::TOTAL_CONFIG_TYPES), 5);
}

// Every field is given a non-default value first, so that the checks after Clear can tell a reset
// field from an untouched one.
TEST(WorkingRecords, FormationOffsetClearKeepsTheRunDestination) {
    cPlayerTables::FormationOffsetData data;
    data.formationAction = formationActions::MARKING;
    data.runDestination = makeRef<v3d>(3.0f, 4.0f, 0.0f);
    data.markingOptions.emplace_back(nullptr, 1.0f, 2.0f, 3.0f, MatchdayTacticsData::PosPriority::HIGH);
    data.secondaryMarker = true;
    data.Clear();
    EXPECT_FALSE(data.IsSet());
    EXPECT_TRUE(data.markingOptions.empty());
    EXPECT_FALSE(data.secondaryMarker);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_TRUE(data.runDestination);
    EXPECT_FLOAT_EQ(data.runDestination->vx, 3.0f);
}

TEST(WorkingRecords, PassCandidatesRankByDescendingScoreAndATurnStartsAtRest) {
    std::vector<PassCandidate> c{{nullptr, 1.0f, nullptr}, {nullptr, 3.0f, nullptr}, {nullptr, 2.0f, nullptr}};
    // Scores 1, 3, 2 come out as 3, 2, 1. The comparison has to be a strict ordering, as the sort
    // requires, and the stable sort leaves equal scores in their incoming order.
    std::stable_sort(c.begin(), c.end(), PassCandidate::ranksBefore);
    EXPECT_EQ(c[0].score, 3.0f);
    EXPECT_EQ(c[2].score, 1.0f);
    const cFootTurnRes turn;
    EXPECT_FLOAT_EQ(turn.interceptTime, 0.1f);
    // The offset is a vector object from the start, not null, so it can be read without a check.
    EXPECT_EQ(turn.offsetFromBall->vx, 0.0f);
    EXPECT_EQ(turn.foot, cPlayer::Foot::RIGHT);
}

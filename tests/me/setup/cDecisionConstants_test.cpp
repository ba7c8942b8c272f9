/*
 * Checks the text shown for a player's decision in each of the three decision enumerations. Some
 * members have a display name, and what the others show differs by enumeration. A value outside an
 * enumeration is shown as its number, so the lookups accept whatever integer is cast to them.
 */
#include "me/setup/cDecisionConstants.h"

#include <gtest/gtest.h>

namespace ME {
namespace {

using C = cDecisionConstants;

TEST(DecisionNames, OnBall) {
    EXPECT_EQ(C::GetOnBallDecisionName(eOnBallDecisions::UNKNOWN), "Unknown");
    // Two different members share this text, so it cannot be mapped back to one decision.
    EXPECT_EQ(C::GetOnBallDecisionName(eOnBallDecisions::DEFAULT_DECISION_INDEX), "Unknown");
    EXPECT_EQ(C::GetOnBallDecisionName(eOnBallDecisions::PASS_FORWARDS), "Forward Pass");
    EXPECT_EQ(C::GetOnBallDecisionName(eOnBallDecisions::DRIBBLE_FORWARDS), "Dribble");
    EXPECT_EQ(C::GetOnBallDecisionName(eOnBallDecisions::INTERCEPT_SELF), "Intercept Self");
    // Outside the enumeration: the number.
    EXPECT_EQ(C::GetOnBallDecisionName(static_cast<eOnBallDecisions>(15)), "15");
    EXPECT_EQ(C::GetOnBallDecisionName(static_cast<eOnBallDecisions>(-2)), "-2");
}

TEST(DecisionNames, AttackingFallsBackToMemberNames) {
    // The attacking lookup gives the member's own spelling, where the on-ball lookup gives
    // "Unknown".
    EXPECT_EQ(C::GetAttackingDecisionName(eAttackingDecisions::UNKNOWN), "UNKNOWN");
    EXPECT_EQ(C::GetAttackingDecisionName(eAttackingDecisions::FOLLOW_FORMATION), "Att Formation");
    EXPECT_EQ(C::GetAttackingDecisionName(eAttackingDecisions::SUPPORT_PLAYER_ON_BALL), "Support Player");
    EXPECT_EQ(C::GetAttackingDecisionName(eAttackingDecisions::RECEIVE_PASS), "Receive Pass");
    // The number 10 is already outside this enumeration; the other two are tried with 15.
    EXPECT_EQ(C::GetAttackingDecisionName(static_cast<eAttackingDecisions>(10)), "10");
}

TEST(DecisionNames, DefendingShowsMemberNamesButTwo) {
    // FOLLOW_FORMATION and INTERCEPT have display names; for the rest, renaming a member also
    // changes the text shown.
    const struct {
        eDefensiveDecisions decision;
        const char* name;
    } cases[] = {
        {eDefensiveDecisions::UNKNOWN, "UNKNOWN"},           {eDefensiveDecisions::FOLLOW_FORMATION, "Def Formation"},
        {eDefensiveDecisions::HOLD_LINE, "HOLD_LINE"},       {eDefensiveDecisions::TACKLE, "TACKLE"},
        {eDefensiveDecisions::CLEARANCE, "CLEARANCE"},       {eDefensiveDecisions::INTERCEPT, "Intercept"},
        {eDefensiveDecisions::SHIELD_BALL, "SHIELD_BALL"},   {eDefensiveDecisions::KEEPER_CHARGE, "KEEPER_CHARGE"},
    };
    for (const auto& c : cases) EXPECT_EQ(C::GetDefendingDecisionName(c.decision), c.name);
    EXPECT_EQ(C::GetDefendingDecisionName(static_cast<eDefensiveDecisions>(15)), "15");
}

}  // namespace
}  // namespace ME

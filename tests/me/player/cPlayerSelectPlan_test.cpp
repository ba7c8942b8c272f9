// Choosing the on-ball plan: which options the height of the ball, the
// distance to goal, the position and the side in play let be scored, and
// the dribble when nothing scores.
#include "support/ShapeScene.h"

#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <string>

using namespace ME;
using scene::ShapeScene;

namespace {

using Option = eOnBallDecisions;

// Home player 9 with the ball lying at (x, y, height); the state before was
// his own dribble, so no first touch is due. Everyone else is parked off
// the pitch unless placed.
struct ChoiceScene {
    ChoiceScene(float x, float y, float height, int teamPosition = 9) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        s.m->action = actions::DRIBBLE;
        p = s.player(TeamID::HOME, teamPosition);
        s.m->playerOnBall = p->playerNum;
        s.m->teamInPlay = TeamID::HOME;
        s.place(p, x, y);
        s.stageBall(makeRef<v3d>(x + 0.4f, y, 0.0f));
        // The ball is at that height, still, as the state starts.
        s.m->ball->kick(ShapeScene::flight(x + 0.4f, y, height, 0.0f, 0.0f, 0.0f), true, true);
        s.place(s.player(TeamID::HOME, 10), x - 12.0f, y + 10.0f);
        s.place(s.player(TeamID::AWAY, 5), x + 15.0f, y - 12.0f);
    }
    Ref<cPlan> choose() { return p->selectPlan(cSoccerEngine::specialShotTypes::OPEN_PLAY, 0.01f, nullptr); }
    cDecisionResult& result(Option o) const {
        return *p->onBallPlayerDecisions->results.at(static_cast<std::size_t>(o));
    }
    ShapeScene s;
    cPlayer* p = nullptr;
};

}  // namespace

TEST(PlanSelection, AHighBallIsNeitherKickedLongNorPlayedIntoSpace) {
    struct Case {
        float height;
        bool lofted;     // cross, long ball and clearance are left to their scorers
        bool intoSpace;  // the ball into space is scored
    };
    const Case cases[] = {{0.0f, true, true}, {0.6f, true, false}, {1.7f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ChoiceScene k(-10.0f, 0.0f, c.height);
        ASSERT_TRUE(k.choose());
        for (Option o : {Option::CROSS, Option::LONG_BALL, Option::CLEARANCE})
            EXPECT_EQ(k.result(o).State() == eDecisionState::REJECTED, !c.lofted) << static_cast<int>(o);
        EXPECT_EQ(k.result(Option::SPACE_BALL).State() != eDecisionState::IGNORED, c.intoSpace);
    }
}

TEST(PlanSelection, TheShootingRangeGrowsWithLongShotsAndHalvesForAHighBall) {
    struct Case {
        float x, height, longshots;
        bool scored;
    };
    const Case cases[] = {
        {17.0f, 0.0f, 0.0f, false},  // 35 m out: beyond 33 m
        {17.0f, 0.0f, 1.0f, true},   // within 40 m
        {30.0f, 0.0f, 1.0f, true},   // 22 m out
        {30.0f, 1.7f, 1.0f, false},  // beyond the halved 20 m
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " " << c.height << " " << c.longshots);
        ChoiceScene k(c.x, 0.0f, c.height);
        k.p->attributes->longshots.value = c.longshots;
        k.choose();
        EXPECT_EQ(k.result(Option::SHOOT).State(),
                  c.scored ? eDecisionState::COMPLETED : eDecisionState::REJECTED);
    }
}

TEST(PlanSelection, BallsIntoSpaceNeedTheSideInPlayAndThroughBallsTheAttackingThird) {
    struct Case {
        float x;
        TeamID inPlay;
        bool space, through;
    };
    const Case cases[] = {
        {10.0f, TeamID::HOME, true, false},   // short of the attacking third
        {30.0f, TeamID::HOME, false, true},   // the shot leads: no ball into space, a through ball still
        {30.0f, TeamID::AWAY, false, false},  // the ball is not his side's yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ChoiceScene k(c.x, 0.0f, 0.0f);
        k.p->attributes->longshots.value = 1.0f;
        k.s.m->teamInPlay = c.inPlay;
        k.choose();
        if (c.x == 30.0f && c.inPlay == TeamID::HOME) {
            EXPECT_EQ(k.p->onBallPlayerDecisions->GetHighestScoringDecision(),
                      static_cast<std::int32_t>(Option::SHOOT));
        }
        EXPECT_EQ(k.result(Option::SPACE_BALL).State() != eDecisionState::IGNORED, c.space);
        EXPECT_EQ(k.result(Option::THROUGH_BALL).State() != eDecisionState::IGNORED, c.through);
    }
}

TEST(PlanSelection, TheKeeperTakesNoFirstTouchButHisOwnAction) {
    // A ball at chest height after a pass: an outfield player has a first
    // touch to make, the keeper chooses among his options instead.
    ChoiceScene k(-45.0f, 0.0f, 1.2f, 1);
    k.s.m->action = actions::PASS;
    k.choose();
    EXPECT_TRUE(k.p->getControlInfo(0.01f));  // a first touch would be due
    EXPECT_EQ(k.result(Option::CONTROL).State(), eDecisionState::IGNORED);
    EXPECT_NE(k.result(Option::KEEPER_ACTION).State(), eDecisionState::IGNORED);

    ChoiceScene outfield(-20.0f, 0.0f, 1.2f);
    outfield.s.m->action = actions::PASS;
    outfield.choose();
    EXPECT_EQ(outfield.result(Option::KEEPER_ACTION).State(), eDecisionState::IGNORED);
}

TEST(PlanSelection, WithNothingScoringHeDribblesWithoutAWinner) {
    // Far from goal, nobody to play to, the other side in play and no
    // weight on dribbling: nothing scores above zero.
    ChoiceScene k(-30.0f, 0.0f, 1.7f);
    k.s.parkEveryone();
    k.s.place(k.p, -30.0f, 0.0f);
    k.s.m->teamInPlay = TeamID::AWAY;
    const float dribbleWeight = cMatchSetup::DRIBBLE_WEIGHT.value;
    cMatchSetup::DRIBBLE_WEIGHT.value = 0.0f;
    Ref<cPlan> plan = k.choose();
    cMatchSetup::DRIBBLE_WEIGHT.value = dribbleWeight;
    for (int o = 0; o < cPlayerDecisions::TOTAL_ON_BALL_DECISIONS; ++o) {
        const cDecisionResult& r = *k.p->onBallPlayerDecisions->results.at(static_cast<std::size_t>(o));
        EXPECT_FALSE(r.State() == eDecisionState::COMPLETED && r.scoreData.score > 0.0f) << o;
    }
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->intent, subPlan::DRIBBLE);
    ASSERT_EQ(plan->actions.size(), 1u);
    EXPECT_EQ(plan->actions[0]->type, cAction::Type::DRIBBLE);
    EXPECT_EQ(k.p->onBallPlayerDecisions->bestDecisionIndex, -1);
}

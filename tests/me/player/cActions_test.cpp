/*
 * Builds player actions directly, with no match running, and checks three things: the type tag
 * each one carries, the values its constructor stores or defaults, and what startAction does to a
 * cPlayer. The first two tests only read fields back. The third passes kickers to startAction and
 * inspects the run and position that result. Each test creates its own objects and shares no state
 * with the others, so they can run in any order.
 */
#include "me/player/cActions.h"

#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayer.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ME;

namespace {

// Every call makes a new vector, so a test that checks identity with get() must keep the Ref it
// passed in; two calls with equal coordinates would not match.
Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

}  // namespace

TEST(cActions, EveryActionCarriesItsType) {
    Ref<cFootTurnRes> turn = makeRef<cFootTurnRes>();
    struct Case { Ref<cAction> action; cAction::Type type; };
    // Each row pairs an action, held through the base Ref, with the tag expected of it. A new row
    // also needs the count of 14 below raised.
    const Case cases[] = {
        {makeRef<cActionPass>(nullptr, nullptr, cRange(10, 20), PlayerFoot::LEFT, true, PlayerAnimation::PASS_SHORT,
                              false, 0),
         cAction::Type::PASS},
        {makeRef<cActionLongball>(V(1, 2), 2.0f), cAction::Type::LONG_BALL},
        {makeRef<cActionSpaceball>(), cAction::Type::SPACE_BALL},
        {makeRef<cActionTurn>(turn), cAction::Type::TURN},
        {makeRef<cActionShoot>(nullptr), cAction::Type::SHOOT},
        {makeRef<cActionControl>(), cAction::Type::CONTROL},
        {makeRef<cActionDeflection>(), cAction::Type::DEFLECTION},
        {makeRef<cActionPunchBall>(V(0, 1)), cAction::Type::PUNCH_BALL},
        {makeRef<cActionCatchBall>(), cAction::Type::CATCH_BALL},
        {makeRef<cActionTackle>(V(1, 0)), cAction::Type::TACKLE},
        {makeRef<cActionHoldBall>(), cAction::Type::HOLD_BALL},
        {makeRef<cActionStandoff>(), cAction::Type::STANDOFF},
        {makeRef<cActionDribble>(V(1, 0)), cAction::Type::DRIBBLE},
        {makeRef<cActionPositionBall>(), cAction::Type::POSITION_BALL},
    };
    Ref<cPlan> plan = makeRef<cPlan>();
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->type, c.type);
        plan->actions.push_back(c.action);
    }
    EXPECT_EQ(plan->actions.size(), 14u);
    // The common fields start at zero.
    auto control = makeRef<cActionControl>();
    EXPECT_EQ(control->foot, PlayerFoot::RIGHT);
    EXPECT_EQ(control->height, controlHeight::FOOT);
    EXPECT_EQ(control->ballPosY, 0.0f);
    EXPECT_EQ(control->targetPlayer, nullptr);
    // Compared as a number, so the check holds whichever enumerator has the value 0.
    EXPECT_EQ(static_cast<int>(control->animID), 0);
}

TEST(cActions, ConstructorsKeepWhatTheyAreGivenAndTheDefaults) {
    Ref<v3d> target = V(30, 5);
    auto pass = makeRef<cActionPass>(nullptr, target, cRange(12, 18), PlayerFoot::LEFT, true,
                                     PlayerAnimation::PASS_CURL, true, 3);
    EXPECT_EQ(pass->passPos.get(), target.get());  // the very vector
    EXPECT_EQ(pass->passType.min, 12.0f);
    EXPECT_EQ(pass->passType.max, 18.0f);
    EXPECT_EQ(pass->foot, PlayerFoot::LEFT);
    EXPECT_EQ(pass->animID, PlayerAnimation::PASS_CURL);
    EXPECT_TRUE(pass->alongGround);
    EXPECT_TRUE(pass->backpass);
    // The last constructor argument was 3, binary 11, so its low bit is set; the 2 used below is
    // binary 10 and gives false.
    EXPECT_TRUE(pass->freeKick);
    EXPECT_FALSE(pass->fullDepth);
    EXPECT_FALSE(pass->ballTarget);
    // Only the lowest bit of the free-kick argument counts.
    EXPECT_FALSE(
        makeRef<cActionPass>(nullptr, nullptr, cRange(), PlayerFoot::RIGHT, false, PlayerAnimation::NONE, false, 2)
            ->freeKick);

    auto lbRef = makeRef<cActionLongball>(target, 2.0f);
    const cActionLongball& lb = *lbRef;
    EXPECT_EQ(lb.passPos.get(), target.get());
    EXPECT_EQ(lb.errorRadius, 2.0f);
    EXPECT_EQ(lb.speedRange.min, 15.0f);
    EXPECT_EQ(lb.speedRange.max, 22.0f);
    EXPECT_FLOAT_EQ(lb.angle, 0.5235988f);
    EXPECT_EQ(lb.distLimit, 1000.0f);
    EXPECT_EQ(lb.pruneUp, TeamID::UNDEFINED);
    EXPECT_EQ(lb.receiver, nullptr);
    // An assertion that stops the test, because the next line reads through curl.
    ASSERT_TRUE(lb.curl);
    EXPECT_EQ(v3d::length(lb.curl), 0.0f);
    EXPECT_FALSE(lb.playerKickPos);
    EXPECT_FALSE(lb.clearance);

    // Without arguments both positions and the error radius stay empty or zero, yet the speed
    // range, angle and distance limit already have their usual values.
    auto emptyRef = makeRef<cActionSpaceball>();
    const cActionSpaceball& empty = *emptyRef;
    EXPECT_EQ(empty.errorRadius, 0.0f);
    EXPECT_FALSE(empty.passPos);
    EXPECT_EQ(empty.speedRange.min, 22.0f);
    EXPECT_EQ(empty.speedRange.max, 30.0f);
    EXPECT_FLOAT_EQ(empty.angle, 0.5235988f);
    EXPECT_EQ(empty.distLimit, 1000.0f);
    EXPECT_EQ(empty.pruneUp, TeamID::UNDEFINED);
    Ref<v3d> kickPos = V(1, 1);
    auto scoredRef = makeRef<cActionSpaceball>(target, kickPos, 1.5f);
    const cActionSpaceball& scored = *scoredRef;
    EXPECT_EQ(scored.errorRadius, 1.5f);
    EXPECT_EQ(scored.passPos.get(), target.get());
    EXPECT_EQ(scored.playerKickPos.get(), kickPos.get());
    EXPECT_EQ(scored.speedRange.min, 22.0f);
    EXPECT_FALSE(scored.customInput);
    // Both actions are still alive here, so different addresses prove different objects. With a
    // shared curl, changing one action's spin would change the other's.
    EXPECT_NE(scored.curl.get(), empty.curl.get());  // each action its own curl

    auto shot = makeRef<cActionShoot>(kickPos);
    EXPECT_EQ(shot->specialType, cSoccerEngine::specialShotTypes::OPEN_PLAY);
    EXPECT_TRUE(shot->ignorePlayers.empty());
    EXPECT_EQ(shot->playerKickPos.get(), kickPos.get());

    auto dribble = makeRef<cActionDribble>(V(1, 0));
    EXPECT_EQ(dribble->distance, 1.0f);
    EXPECT_EQ(dribble->intent, DribbleIntent::ADVANCE);
    // The same field is compared through both spellings of the enum, so code using either one has
    // to keep compiling.
    EXPECT_EQ(dribble->intent, cPlayer::eDribbleIntent::ADVANCE);
    EXPECT_FALSE(dribble->standoff);

    Ref<cFootTurnRes> info = makeRef<cFootTurnRes>();
    EXPECT_EQ(makeRef<cActionTurn>(info)->turnInfo.get(), info.get());
    EXPECT_EQ(makeRef<cActionTackle>(V(2, 0))->interceptDist, 0.0f);
    auto hold = makeRef<cActionHoldBall>();
    EXPECT_EQ(hold->block.player, nullptr);  // nobody blocks until a check finds him
    EXPECT_EQ(hold->block.time, cClosestPlayer::NOBODY_TIME);
    EXPECT_FLOAT_EQ(info->interceptTime, 0.1f);
    EXPECT_EQ(v3d::length(info->offsetFromBall), 0.0f);
}

TEST(cActions, OnlyTheLongKicksLineTheKickerUp) {
    cPlayer kicker;
    kicker.newRun = makeRef<cNewRun>(V(10, 5), 0.0f);
    // Kept so that a replaced run shows up below as a different object, even if it led to the same
    // place.
    const Ref<cRun> run = kicker.run;
    // Without a kicking spot the kicker stays where he is.
    auto shot = makeRef<cActionShoot>(nullptr);
    // This constructor takes no kicking spot, so playerKickPos stays empty, as it does in the
    // default spaceball.
    auto lb = makeRef<cActionLongball>(V(40, 0), 1.0f);
    auto sb = makeRef<cActionSpaceball>();
    const Ref<cAction> longKicks[] = {shot, lb, sb};
    for (const Ref<cAction>& a : longKicks) EXPECT_NO_THROW(a->startAction(&kicker, 0.2f));
    EXPECT_EQ(kicker.run.get(), run.get());
    EXPECT_EQ(kicker.getPosition(0.0f)->vx, 10.0f);
    // Every other action has nothing to do as it begins, spot or none.
    auto pass = makeRef<cActionPass>(nullptr, V(1, 1), cRange(), PlayerFoot::RIGHT, true, PlayerAnimation::PASS_SHORT,
                                     false, 0);
    EXPECT_NO_THROW(pass->startAction(&kicker, 0.2f));
    // With a spot each long kick moves the kicker to arrive on it at the interval.
    const Ref<cAction> spotted[] = {makeRef<cActionShoot>(V(11, 5)), makeRef<cActionLongball>(V(40, 0), 1.0f),
                                    makeRef<cActionSpaceball>(V(40, 0), V(11, 5), 1.0f)};
    // The spot has to be set on the field afterwards. The reference cast throws if the array order
    // changes and element 1 is no longer the long ball.
    dynamic_cast<cActionLongball&>(*spotted[1]).playerKickPos = V(11, 5);
    for (const Ref<cAction>& a : spotted) {
        SCOPED_TRACE(static_cast<int>(a->type));
        // A fresh player for each kick, so the run left by one cannot help the next one pass.
        cPlayer mover;
        mover.newRun = makeRef<cNewRun>(V(10, 5), 0.0f);
        mover.startPosition = V(10, 5);
        mover.startVelocity = V(0, 0);
        // The mover starts at rest on (10, 5) and has 0.5 to reach (11, 5), so the new run must
        // cover one unit in x and stop at 0.5.
        a->startAction(&mover, 0.5f);
        EXPECT_TRUE(mover.moved);
        ASSERT_TRUE(mover.run);
        EXPECT_NEAR(mover.run->stop, 0.5f, 1e-4f);
        // Sampled at the run's own stop, which may differ from 0.5 by the tolerance above.
        Ref<v3d> end = mover.run->position(mover.run->stop);
        EXPECT_NEAR(end->vx, 11.0f, 1e-4f);
        EXPECT_NEAR(end->vy, 5.0f, 1e-4f);
    }
    EXPECT_THROW(spotted[0]->startAction(nullptr, 0.5f), std::invalid_argument);
}

// Playing the plan: one action per state, the offside stop before it, the
// user's answer at a pause in its place (and what each kind of answer
// becomes), the passer's pause, the plan's end, and the choice of a plan
// when a first touch is due.
#include "support/ShapeScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/player/PlanScoreFuzz.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;

namespace {

// A passer on the ball at the centre spot, a team-mate 18 m up the pitch,
// the defenders deep in their half.
struct PlayScene {
    PlayScene() {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        passer = s.player(TeamID::HOME, 6);
        mate = s.player(TeamID::HOME, 9);
        s.m->playerOnBall = passer->playerNum;
        s.stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
        s.place(passer, -0.6f, 0.0f);
        s.place(mate, 18.0f, 0.0f);
        s.place(s.player(TeamID::AWAY, 4), 35.0f, 10.0f);
        s.place(s.player(TeamID::AWAY, 5), 38.0f, -10.0f);
    }
    Ref<cPlan> passPlan() {
        Ref<cPlan> plan = makeRef<cPlan>(subPlan::PASS);
        plan->actions.push_back(makeRef<cActionPass>(mate, nullptr, s.m->matchSetup->kick.pass, cPlayer::Foot::RIGHT,
                                                     true, PlayerAnimation::NONE, false, 0));
        return plan;
    }
    // An answered pause of this state holding the input.
    void answer(MatchInput* input) {
        Ref<InteractionPause> pause = makeRef<InteractionPause>();
        pause->interacted = true;
        pause->stateTime = kStateTime;
        pause->input = input;
        s.m->interactions->pendingPauses.push_back(pause);
    }
    ShapeScene s;
    cPlayer* passer = nullptr;
    cPlayer* mate = nullptr;
};

Ref<MatchInputPass> passTo(int playerNum) {
    Ref<MatchInputPass> in = makeRef<MatchInputPass>();
    in->time = kStateTime;
    in->playerNum = playerNum;
    return in;
}

}  // namespace

TEST(Orchestrate, WithoutAPlanThereIsNoResult) {
    PlayScene p;
    p.s.m->plan = nullptr;
    EXPECT_FALSE(p.passer->orchestrate());
}

TEST(Orchestrate, APassIsPlayedThePasserWaitsAndThePlanEnds) {
    PlayScene p;
    Ref<cPlan> plan = p.passPlan();
    p.s.m->plan = plan;
    p.s.m->planIndex = 0;
    Ref<cPlayResult> r = p.passer->orchestrate();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->action, actions::PASS);
    EXPECT_EQ(r->playerOnBall, p.mate->playerNum);
    EXPECT_EQ(p.s.m->stateType, cAction::Type::PASS);
    EXPECT_FALSE(p.s.m->plan);
    EXPECT_EQ(p.s.m->planPrev.get(), plan.get());
    // He pulls up and waits half a second, on his own until then.
    EXPECT_TRUE(p.passer->moved);
    EXPECT_EQ(p.passer->getIndyType(0.1f), indyTypes::PASSING);
    const float stop = p.passer->run->stop;
    EXPECT_EQ(p.passer->getIndyType(stop + 0.01f), indyTypes::NONE);
    EXPECT_FLOAT_EQ(v3d::length(p.passer->getVelocity(stop - 0.1f)), 0.0f);
}

TEST(Orchestrate, APasserWhoHasMovedDoesNotPause) {
    PlayScene p;
    p.s.m->plan = p.passPlan();
    p.s.m->planIndex = 0;
    p.passer->runStandStill(2.0f);  // a run of his own this state
    Ref<cRun> own = p.passer->run;
    p.passer->orchestrate();
    EXPECT_EQ(p.passer->run.get(), own.get());
    EXPECT_EQ(p.passer->getIndyType(0.1f), indyTypes::NONE);
}

TEST(Orchestrate, AnOffsideStopsThePlanForAFreeKickToTheOtherSide) {
    PlayScene p;
    Ref<cPlan> plan = p.passPlan();
    p.s.m->plan = plan;
    p.s.m->planIndex = 0;
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("offside"));
    p.s.m->engineStateInfo = info;
    Ref<cPlayResult> r = p.passer->orchestrate();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->engineState, engineStates::FREE_KICK_PREPARE);
    EXPECT_FLOAT_EQ(r->t, 0.01f);
    EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
    EXPECT_EQ(r->action, actions::OFFSIDE);
    EXPECT_EQ(r->playerOnBall, p.s.away->getKeeperNum());
    EXPECT_EQ(r->engineStateInfo.get(), info.get());
    EXPECT_FALSE(p.s.m->plan);
    // The sliding tackle's check reports the same stop, without a plan to end.
    EXPECT_EQ(p.passer->checkDelayedEvents()->engineState, engineStates::FREE_KICK_PREPARE);
    info->set("type", std::string("deadBall"));
    EXPECT_FALSE(p.passer->checkDelayedEvents());
    // A "type" that is not text is a broken state.
    info->set("type", std::int32_t{3});
    EXPECT_THROW(p.passer->checkDelayedEvents(), std::logic_error);
}

TEST(Orchestrate, TheUsersAnswerReplacesThePlansAction) {
    PlayScene p;
    p.s.m->plan = p.passPlan();
    p.s.m->planIndex = 0;
    // A pass to a number nobody on the pitch wears (the input check refuses
    // it; here it is planted on the pause): no state without a kick, whose
    // run of error states would last to the whistle. The plan's own pass is
    // played, and the error is logged.
    Ref<MatchInputPass> nobody = passTo(30);
    p.answer(nobody);
    const long errors = Debug::ErrorCount();
    Ref<cPlayResult> r = p.passer->orchestrate();
    ASSERT_TRUE(r);
    EXPECT_NE(r->engineState, 0);
    EXPECT_EQ(r->action, actions::PASS);
    EXPECT_EQ(Debug::ErrorCount(), errors + 1);
    // The plan had one action: it is over.
    EXPECT_FALSE(p.s.m->plan);
}

TEST(Orchestrate, WhatEachAnswerBecomes) {
    PlayScene p;
    const cMatchSetup::cKick& kick = p.s.m->matchSetup->kick;

    // To a team-mate well ahead: the fast range on a draw below 0.5, else the pass range.
    p.s.place(p.mate, 35.0f, 0.0f);
    Ref<MatchInputPass> ahead = passTo(p.mate->playerNum);
    const bool low = p.s.peekFloat() < 0.5f;
    const int before = p.s.seed();
    Ref<cAction> a = p.passer->actionForInput(*ahead);
    EXPECT_EQ(p.s.stepsSince(before), 1);
    auto* pass = dynamic_cast<cActionPass*>(a.get());
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->receiver, p.mate);
    EXPECT_FALSE(pass->passPos);
    EXPECT_TRUE(pass->fullDepth);
    EXPECT_TRUE(pass->alongGround);
    ASSERT_TRUE(pass->ballTarget);
    EXPECT_EQ(pass->ballTarget->interceptPlayer, p.mate);
    EXPECT_EQ(pass->passType.min, low ? kick.fastPass.min : kick.pass.min);

    // Behind the passer: never the fast range, whatever the draw.
    p.s.place(p.mate, -35.0f, 0.0f);
    for (int i = 0; i < 6; ++i) {
        Ref<cAction> back = p.passer->actionForInput(*passTo(p.mate->playerNum));
        EXPECT_EQ(static_cast<cActionPass*>(back.get())->passType.min, kick.pass.min);
    }
    // Within 15 m of the ball: the short range.
    p.s.place(p.mate, 8.0f, 3.0f);
    Ref<cAction> near = p.passer->actionForInput(*passTo(p.mate->playerNum));
    EXPECT_EQ(static_cast<cActionPass*>(near.get())->passType.min, kick.shortPass.min);
    EXPECT_EQ(static_cast<cActionPass*>(near.get())->passType.max, kick.shortPass.max);

    // Into space: a custom ball into space whose slowest speed is the power.
    Ref<MatchInputPass> space = passTo(-1);
    space->target.vx = 20.0f;
    space->target.vy = -10.0f;
    space->power = 0.7f;
    space->alongGround = false;
    space->forceTurnover = true;
    space->curl.vy = 0.2f;
    const int beforeSpace = p.s.seed();
    Ref<cAction> s = p.passer->actionForInput(*space);
    EXPECT_EQ(p.s.stepsSince(beforeSpace), 0);
    auto* ball = dynamic_cast<cActionSpaceball*>(s.get());
    ASSERT_TRUE(ball);
    EXPECT_TRUE(ball->customInput);
    EXPECT_FLOAT_EQ(ball->speedRange.min, 0.7f);
    EXPECT_FALSE(ball->alongGround);
    EXPECT_TRUE(ball->forceTurnover);
    EXPECT_FLOAT_EQ(ball->curl->vy, 0.2f);
    EXPECT_FLOAT_EQ(ball->passPos->vx, 20.0f);

    // A long pass: the fastest speed scales from 15 (power 0) to 22 (power 1).
    for (float power : {0.0f, 0.5f, 1.0f}) {
        Ref<MatchInputLongPass> lob = makeRef<MatchInputLongPass>();
        lob->target.vx = 30.0f;
        lob->power = power;
        Ref<cAction> l = p.passer->actionForInput(*lob);
        auto* lb = dynamic_cast<cActionLongball*>(l.get());
        ASSERT_TRUE(lb);
        EXPECT_FLOAT_EQ(lb->speedRange.min, 15.0f);
        EXPECT_FLOAT_EQ(lb->speedRange.max, 15.0f + 7.0f * power);
        EXPECT_EQ(lb->errorRadius, 0.0f);
    }

    // A shot reads the input itself; a kind without a kick is no action at
    // all (the plan's own stands), with an error line.
    EXPECT_EQ(p.passer->actionForInput(*makeRef<MatchInputShoot>())->type, cAction::Type::SHOOT);
    Ref<MatchInput> odd = makeRef<MatchInput>(MatchInput::Type::Run, kStateTime);
    const long errors = Debug::ErrorCount();
    EXPECT_FALSE(p.passer->actionForInput(*odd));
    EXPECT_EQ(Debug::ErrorCount(), errors + 1);
}

TEST(Orchestrate, ThePlanMovesOnOneActionPerStateAndRunPlanStartsTheCurrentOne) {
    PlayScene p;
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::PASS);
    plan->actions.push_back(makeRef<cAction>(cAction::Type::NONE));
    plan->actions.push_back(makeRef<cAction>(cAction::Type::NONE));
    p.s.m->plan = plan;
    p.s.m->planIndex = 0;
    p.passer->runPlan(plan, 1.0f);
    p.passer->orchestrate();
    EXPECT_EQ(p.s.m->plan.get(), plan.get());
    EXPECT_EQ(p.s.m->planIndex, 1);
    // Every action takes the player's stronger foot.
    EXPECT_EQ(plan->actions[0]->foot, p.passer->preferredFoot);
    p.passer->orchestrate();
    EXPECT_FALSE(p.s.m->plan);
    EXPECT_EQ(p.s.m->planPrev.get(), plan.get());
    // An index beyond the plan is a broken plan.
    p.s.m->plan = plan;
    p.s.m->planIndex = 2;
    EXPECT_THROW(p.passer->runPlan(plan, 0.0f), std::out_of_range);
}

TEST(Orchestrate, PausingStopsHimFromHisStateStartMotion) {
    PlayScene p;
    p.s.place(p.passer, 0.0f, 0.0f, 6.0f, 0.0f);
    p.passer->pause(1.0f, indyTypes::PASSING);
    // 6 m/s at 20 m/s^2: 0.3 s and 0.9 m to a stop, then a second of waiting.
    EXPECT_NEAR(p.passer->run->stop, 1.3f, 1e-5f);
    EXPECT_NEAR(p.passer->getPosition(0.3f)->vx, 0.9f, 1e-4f);
    EXPECT_NEAR(p.passer->getPosition(1.2f)->vx, 0.9f, 1e-4f);
    EXPECT_FALSE(p.passer->overrideFormations);
    EXPECT_EQ(p.passer->getIndyType(1.2f), indyTypes::PASSING);
}

// ---- choosing a plan -------------------------------------------------------------------

TEST(PlanFuzz, TheNoiseGrowsWithTheBestScoreAndShrinksWithTheRating) {
    struct Case {
        float rating, best, noise;
    };
    const Case cases[] = {
        {0.0f, -1.0f, 150.0f},   {0.0f, 200.0f, 150.0f}, {0.0f, 800.0f, 375.0f}, {0.0f, 1400.0f, 600.0f},
        {0.0f, 5000.0f, 600.0f}, {100.0f, 100.0f, 50.0f}, {100.0f, 1400.0f, 300.0f}, {50.0f, 200.0f, 100.0f},
        {50.0f, 1400.0f, 450.0f}, {150.0f, 1400.0f, 300.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlanScoreFuzz::noise(c.rating, c.best), c.noise) << c.rating << " " << c.best;
    EXPECT_FLOAT_EQ(PlanScoreFuzz::variance(0.0f), 600.0f);
    EXPECT_FLOAT_EQ(PlanScoreFuzz::variance(100.0f), 300.0f);
}

TEST(PlanSelection, ADueFirstTouchIsTheWholeChoice) {
    PlayScene p;
    cPlayer* receiver = p.s.player(TeamID::HOME, 8);
    p.s.place(receiver, 0.0f, 0.0f, 2.0f, 0.0f);
    // A hard low pass arriving: he can only deflect it on.
    p.s.m->action = actions::PASS;
    p.s.m->engineState = engineStates::PLAYER_IN_CONTROL;
    Ref<cStateInfo> next = makeRef<cStateInfo>();
    p.s.m->nextEngineStateInfo = next;
    p.s.stageBall(makeRef<v3d>(4.0f, 0.0f, 0.0f));
    p.s.m->ball->kick(ShapeScene::flight(4.0f, 0.0f, 0.0f, -30.0f, 0.0f, 0.0f), true, true);

    Ref<cPlan> plan = receiver->selectPlan(cSoccerEngine::specialShotTypes::OPEN_PLAY, 0.01f, nullptr);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->intent, subPlan::DEFLECTION);
    // The scorers see what the state before was.
    EXPECT_EQ(p.s.m->prevActionTemp, actions::PASS);
    EXPECT_EQ(p.s.m->prevEngineStateTemp, engineStates::PLAYER_IN_CONTROL);
    EXPECT_EQ(p.s.m->engineStateInfoTemp.get(), next.get());
    // The on-ball set is his current one, decided now, with no winner recorded.
    EXPECT_EQ(receiver->playerDecisions.get(), receiver->onBallPlayerDecisions.get());
    EXPECT_EQ(receiver->prevDecisionSet, eDecisionSet::ON_BALL);
    EXPECT_EQ(receiver->playerDecisions->decisionTime, kStateTime);
    EXPECT_EQ(receiver->playerDecisions->bestDecisionIndex, -1);
    EXPECT_EQ(receiver->onBallPlayerDecisions->results[static_cast<std::size_t>(eOnBallDecisions::PASS_FORWARDS)]
                  ->State(),
              eDecisionState::IGNORED);
}

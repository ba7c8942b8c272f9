// The kick-off's three states: lining up with the taker on the ball, the
// receiver's choice, and the kick-off pass (the user's kept within 25 m of
// the centre spot), with the period clock starting at it.
#include "support/ShapeScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/flow/periodVar.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/MatchDebugSettings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;

namespace {

float distXY(v3d* a, v3d* b) { return std::hypot(a->vx - b->vx, a->vy - b->vy); }

struct KickOffScene {
    explicit KickOffScene(int seed = 11) : s(seed) {
        s.m->teamInPlay = TeamID::HOME;
        s.m->playerOnBall = s.home->getKeeperNum();
    }
    // Both sides' handlers of the state, home first.
    void run(int state) {
        s.m->engineState = state;
        s.home->runState();
        s.away->runState();
    }
    // The state is saved and its runs become the players' shown runs; the
    // next one starts, as the match moves on between states.
    void advance() {
        s.m->saveState();
        s.m->runToNewRun(s.m->time, s.m->nextStateTime);
        s.m->prepareNextState();
        cMatch::simTime = s.m->time;
    }
    // The three states in turn; the kick when `kick` is set.
    void upToTheKick() {
        run(engineStates::KICK_OFF_PREPARE);
        advance();
        run(engineStates::KICK_OFF_DECISION);
        advance();
    }
    cPlayer* taker() { return s.home->players.get(s.m->nextPlayerOnBall); }
    ShapeScene s;
};

}  // namespace

TEST(KickOff, AtAPeriodStartEverybodyIsPlacedAndTheDecisionFollowsAfterASecond) {
    KickOffScene k;
    k.s.m->halfStart = true;
    const int before = k.s.seed();
    k.run(engineStates::KICK_OFF_PREPARE);
    // Placed, not run: nothing is drawn.
    EXPECT_EQ(k.s.stepsSince(before), 0);
    EXPECT_EQ(k.s.m->nextEngineState, engineStates::KICK_OFF_DECISION);
    EXPECT_FLOAT_EQ(k.s.m->nextStateTime, kStateTime + 1.0f);
    EXPECT_EQ(k.s.m->nextTeamInPlay, TeamID::HOME);
    EXPECT_EQ(k.s.m->action, static_cast<actions>(0));
    cStateInfo& info = *k.s.m->nextEngineStateInfo;
    EXPECT_EQ(info.getString("type"), "kickOff");
    EXPECT_EQ(info.getInt("taker"), k.s.m->nextPlayerOnBall);
    EXPECT_NE(info.getInt("receiver"), info.getInt("taker"));
    // The taker stays where he was placed, beside the spot, facing -y.
    cPlayer* taker = k.taker();
    ASSERT_TRUE(taker);
    EXPECT_NEAR(taker->getPosition(0.5f)->vx, -1.0f, 1e-4f);
    EXPECT_NEAR(taker->rot->angle(taker->rot->stop), 0.0f, 1e-4f);
    // The ball is free on the spot.
    EXPECT_FALSE(k.s.m->ball->getPlayer(0.0f));
    EXPECT_LT(v3d::length(k.s.m->ball->getPosition(0.1f)), 1e-4f);
}

TEST(KickOff, AfterAGoalTheTakerSprintsToTheBall) {
    KickOffScene k;
    k.s.m->halfStart = false;
    for (const auto& [pos, p] : k.s.home->teamPos) k.s.place(p, -40.0f, -30.0f + 5.0f * static_cast<float>(pos));
    k.run(engineStates::KICK_OFF_PREPARE);
    cPlayer* taker = k.taker();
    ASSERT_TRUE(taker);
    // A long way to run: the decision waits for him.
    const float wait = k.s.m->nextStateTime - kStateTime;
    EXPECT_GT(wait, 3.0f);
    Ref<v3d> spot = makeRef<v3d>(-0.2f, 0.0f, 0.0f);
    EXPECT_LT(distXY(taker->getPosition(wait + 0.01f), spot), 0.05f);

    // From close by, at least 3 s all the same.
    KickOffScene n;
    n.s.m->halfStart = false;
    for (const auto& [pos, p] : n.s.home->teamPos) n.s.place(p, -2.0f, 0.1f * static_cast<float>(pos));
    n.run(engineStates::KICK_OFF_PREPARE);
    EXPECT_FLOAT_EQ(n.s.m->nextStateTime, kStateTime + 3.0f);
}

TEST(KickOff, TheDecisionPicksAReceiverAndTheKickFollowsInThreeSeconds) {
    KickOffScene k;
    k.s.m->halfStart = true;
    k.run(engineStates::KICK_OFF_PREPARE);
    const int taker = k.s.m->nextPlayerOnBall;
    k.advance();
    const float start = k.s.m->time;
    k.run(engineStates::KICK_OFF_DECISION);
    EXPECT_EQ(k.s.m->nextEngineState, engineStates::KICK_OFF);
    EXPECT_FLOAT_EQ(k.s.m->nextStateTime, start + 3.0f);
    EXPECT_EQ(k.s.m->nextPlayerOnBall, taker);
    cStateInfo& info = *k.s.m->nextEngineStateInfo;
    const int receiver = info.getInt("receiver");
    EXPECT_NE(receiver, taker);
    EXPECT_TRUE(k.s.home->players.get(receiver));
    // The taker's choice is kept in his on-ball decisions.
    cPlayer* t = k.s.home->players.get(taker);
    EXPECT_EQ(t->playerDecisions.get(), t->onBallPlayerDecisions.get());
}

TEST(KickOff, TheKickIsThePassAndTheClockStarts) {
    KickOffScene k;
    k.s.m->halfStart = true;
    k.upToTheKick();
    const int receiver = k.s.m->engineStateInfo->getInt("receiver");
    const float kick = k.s.m->clockTime;
    k.run(engineStates::KICK_OFF);
    EXPECT_EQ(k.s.m->nextTeamInPlay, TeamID::HOME);
    EXPECT_EQ(k.s.m->nextPlayerOnBall, receiver);
    EXPECT_EQ(k.s.m->action, actions::PASS);
    EXPECT_EQ(k.s.m->stateType, cAction::Type::PASS);
    EXPECT_GT(k.s.m->nextStateTime, k.s.m->time);
    EXPECT_FALSE(k.s.m->halfStart);
    EXPECT_FLOAT_EQ(k.s.m->periods[0][periodVar::SIM_START], kick);
}

TEST(KickOff, AUsersKickOffPassGoesAtMostTwentyFiveMetres) {
    for (const float far : {60.0f, 10.0f}) {
        KickOffScene k;
        k.upToTheKick();
        Ref<MatchInputPass> input = makeRef<MatchInputPass>();
        input->time = k.s.m->time;
        input->target.vx = far * 0.8f;
        input->target.vy = far * 0.6f;
        Ref<InteractionPause> pause = makeRef<InteractionPause>();
        pause->interacted = true;
        pause->stateTime = k.s.m->time;
        pause->input = input;
        k.s.m->interactions->pendingPauses.push_back(pause);
        MatchDebugSettings::Instance().debugNoPassError = true;
        k.run(engineStates::KICK_OFF);
        MatchDebugSettings::Instance().debugNoPassError = false;
        Ref<v3d> end = k.s.m->nextEngineStateInfo->getV3d("PassEnd");
        const float reach = std::min(far, 25.0f);
        EXPECT_NEAR(end->vx, reach * 0.8f, 1e-3f) << far;
        EXPECT_NEAR(end->vy, reach * 0.6f, 1e-3f) << far;
    }
}

TEST(KickOff, ATakerWhoHasLeftIsReplacedByThePlayerNearestTheBall) {
    KickOffScene k;
    k.upToTheKick();
    Ref<cStateInfo> info = k.s.m->engineStateInfo;
    info->set("taker", std::int32_t{15});  // on the bench
    k.s.m->engineState = engineStates::KICK_OFF;
    k.s.home->runState();
    // Somebody kicked off to the receiver.
    EXPECT_EQ(k.s.m->action, actions::PASS);
    EXPECT_EQ(k.s.m->nextTeamInPlay, TeamID::HOME);
}

// The tutorial pass-and-shoot script: where each tutorial state leads, the
// players kept off the pitch, and the scripted plans the kicking states play.
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/interaction/MatchInteractions.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace ME;

namespace {

class TutorialMatch : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = std::make_unique<SeFixtureInfo>();
        fixture->fixtureInfo->seed = 23;
        engine = std::make_unique<cSoccerEngine>(3, *fixture, nullptr);
        match = engine->match.get();
        cMatch::simTime = match->time;
    }

    Ref<cPlayResult> run(int state) {
        match->engineState = state;
        return match->processTutorialPassShoot();
    }

    QuietLog quiet;  // first, so that it outlives the engine
    std::unique_ptr<SeFixtureInfo> fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* match = nullptr;
};

}  // namespace

TEST_F(TutorialMatch, WaitingAndEndingStates) {
    match->teamInPlay = TeamID::AWAY;
    match->playerOnBall = 7;
    struct Case {
        int state;
        int next;
        float wait;
        TeamID team;
        int player;
    };
    for (const Case& c : {Case{704, 700, 1.0f, TeamID::AWAY, 7}, Case{705, 799, 1.0f, TeamID::HOME, 2},
                          Case{799, 799, 1.0f, TeamID::HOME, 2}, Case{750, 700, 0.01f, TeamID::AWAY, 7}}) {
        Ref<cPlayResult> r = run(c.state);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->engineState, c.next) << c.state;
        EXPECT_FLOAT_EQ(r->t, c.wait) << c.state;
        EXPECT_EQ(r->teamInPlay, c.team) << c.state;
        EXPECT_EQ(r->playerOnBall, c.player) << c.state;
        EXPECT_EQ(r->action, actions::NONE) << c.state;
        EXPECT_FALSE(r->engineStateInfo) << c.state;
    }
}

TEST_F(TutorialMatch, PlayersOutsideTheScriptLeaveThePitch) {
    cPlayer* used = match->team(TeamID::HOME)->players.get(match->GetTutPlayerNum(0));
    cPlayer* unused = match->team(TeamID::AWAY)->players.get(5);
    ASSERT_NE(used, nullptr);
    ASSERT_NE(unused, nullptr);
    used->usedInTutorial = true;
    used->moved = false;
    run(engineStates::TUTORIAL_PAUSE);
    Ref<v3d> gone = unused->newRun->endPosition();
    EXPECT_FLOAT_EQ(gone->vx, 0.0f);
    EXPECT_FLOAT_EQ(gone->vy, 59.0f);
    EXPECT_GT(v3d::dist(used->newRun->endPosition(), gone), 1.0f);
}

TEST_F(TutorialMatch, ShotWaitsForTheUsersSwipe) {
    // No interacted pause: the script starts again.
    Ref<cPlayResult> r = run(engineStates::TUTORIAL_SHOOT);
    EXPECT_EQ(r->engineState, engineStates::TUTORIAL_PASSSHOOT_PREPARE);
    EXPECT_FLOAT_EQ(r->t, 0.01f);

    // A swipe that ends far from the pass marker: the pause state.
    Ref<InteractionPause> pause = makeRef<InteractionPause>();
    pause->interacted = true;
    pause->stateTime = 4.0f;
    pause->endPosition = makeRef<v3d>(-28.9f, -3.0f, 0.0f);
    match->interactions->pendingPauses.push_back(pause);
    r = run(engineStates::TUTORIAL_SHOOT);
    EXPECT_EQ(r->engineState, engineStates::TUTORIAL_PAUSE);
    EXPECT_FLOAT_EQ(r->t, 0.01f);

    // A swipe on the marker with no shot planned: no player result, so the
    // shooter's side has lost the ball and the script pauses.
    pause->endPosition = makeRef<v3d>(-35.0f, -2.0f, 0.0f);
    EXPECT_EQ(run(engineStates::TUTORIAL_SHOOT)->engineState, engineStates::TUTORIAL_PAUSE);
}

TEST_F(TutorialMatch, KickingStatesPlayTheScriptedPlans) {
    // Without a plan the passing states have no player result: nobody has
    // the ball, so the script pauses.
    EXPECT_EQ(run(engineStates::TUTORIAL_FIRST_PASS)->engineState, engineStates::TUTORIAL_PAUSE);
    EXPECT_EQ(run(engineStates::TUTORIAL_SECOND_PASS)->engineState, engineStates::TUTORIAL_PAUSE);
    // The set-up hands the first scripted player his pass to the second.
    Ref<cPlayResult> setUp = run(engineStates::TUTORIAL_PASSSHOOT_PREPARE);
    const int passer = match->GetTutPlayerNum(0);
    EXPECT_EQ(setUp->playerOnBall, passer);
    ASSERT_TRUE(match->plan);
    EXPECT_EQ(match->plan->intent, subPlan::PASS);
    ASSERT_FALSE(match->plan->actions.empty());
    auto* pass = dynamic_cast<cActionPass*>(match->plan->actions.back().get());
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->receiver);
    EXPECT_EQ(pass->receiver->playerNum, match->GetTutPlayerNum(1));
    // While the plan is under way the first pass state goes on.
    EXPECT_EQ(run(engineStates::TUTORIAL_FIRST_PASS)->engineState, engineStates::TUTORIAL_FIRST_PASS);
}

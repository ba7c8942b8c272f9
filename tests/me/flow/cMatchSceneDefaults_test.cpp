// What the match reads of its scene controller and of the match-day
// context: a server-role match answers the scene queries from a
// controller's defaults, the multiplayer flag is the match day's and not
// the engine's role, and only a client takes its state count from the
// states it receives.
#include "me/flow/cMatch.h"

#include "me/flow/SeController.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/interaction/MatchInteractions.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ME;

namespace {

class SceneDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        fixture.fixtureInfo->seed = 4;
        engine = std::make_unique<cSoccerEngine>(4, fixture, nullptr);
        m = engine->match.get();
    }
    void TearDown() override {
        MatchdayData::SetIsMultiplayerMatch(false);
        Debug::SetSink({});
    }

    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
};

}  // namespace

TEST_F(SceneDefaults, TheServerRolesControllerQueriesAnswerFromTheDefaults) {
    ASSERT_NE(m->seController, nullptr);
    const SeController defaults;
    EXPECT_EQ(defaults.speedLevel, 3);
    EXPECT_EQ(defaults.highlightMode, SeController::HIGHLIGHT_KEY);
    EXPECT_FALSE(defaults.InFastMode());

    // Not the first kick-off states' business to stop the match.
    for (int state : {engineStates::KICK_OFF, engineStates::KICK_OFF_PREPARE, engineStates::KICK_OFF_DECISION}) {
        m->engineState = state;
        m->prevEngineState = engineStates::MATCH_FIRST_STATE;
        EXPECT_NO_THROW(EXPECT_FALSE(m->IsKickOff()));
        EXPECT_NO_THROW(EXPECT_TRUE(m->IsFastForwarding()));  // speed level 3 is not real time
    }
    // While a highlight shows, only a time scale above 8 fast-forwards.
    m->highlightState = cMatch::IN_HIGHLIGHT;
    EXPECT_FALSE(m->IsFastForwarding());
    m->seController->timeScale = 9.0f;
    EXPECT_TRUE(m->IsFastForwarding());
    m->highlightState = cMatch::NORMAL_PLAY;
    // No interactions in the key-highlights view.
    EXPECT_NO_THROW(EXPECT_FALSE(m->IsInteractiveHighlight(10.0f)));
    m->engineState = engineStates::GOAL;
    EXPECT_NO_THROW(m->IsGoal());
    // With a scene, the ball near the pitch extras is a kick-off.
    m->engineState = engineStates::KICK_OFF;
    m->seController->ballScenePosition = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    m->seController->pitchExtrasScenePosition = makeRef<v3d>(0.5f, 0.0f, 0.5f);
    EXPECT_TRUE(m->IsKickOff());
}

TEST_F(SceneDefaults, NoPlanHappeningLooksForAPlayerTargetingAction) {
    m->plan = nullptr;
    EXPECT_TRUE(m->NoPlanHappening());
    m->plan = makeRef<cPlan>(subPlan::CONTROL);
    m->plan->actions.push_back(makeRef<cAction>(cAction::Type::CONTROL));
    EXPECT_TRUE(m->NoPlanHappening());
    m->plan->actions.push_back(
        makeRef<cActionPass>(nullptr, nullptr, cRange(20.0f, 33.0f), cPlayer::Foot::RIGHT, true, PlayerAnimation::NONE,
                             false, 0));
    EXPECT_FALSE(m->NoPlanHappening());
}

TEST_F(SceneDefaults, TheMultiplayerFlagIsTheMatchDaysNotTheRole) {
    // A server-role match fast-forwards in a single-player match ...
    m->engineState = engineStates::PLAYER_IN_CONTROL;
    m->UpdateStateEvents(m->time);
    EXPECT_EQ(m->currentEvent, MatchEvent::FAST_FORWARD);
    // ... and not in an online match between two users, whatever its role.
    MatchdayData::SetIsMultiplayerMatch(true);
    m->UpdateStateEvents(m->time);
    EXPECT_EQ(m->currentEvent, MatchEvent::INTERACTION);
}

TEST_F(SceneDefaults, TheSideThatGeneratesStatesCountsThem) {
    MatchdayData::SetIsMultiplayerMatch(true);
    const int before = m->stateCount;
    m->saveState();
    EXPECT_EQ(m->stateCount, before + 1);  // the server of an online match counts
    m->matchMode = cMatch::Mode::Client;
    m->saveState();
    EXPECT_EQ(m->stateCount, before + 1);  // a client takes the count from what it receives
    MatchdayData::SetIsMultiplayerMatch(false);
    m->matchMode = cMatch::Mode::Standalone;
    m->saveState();
    EXPECT_EQ(m->stateCount, before + 2);
}

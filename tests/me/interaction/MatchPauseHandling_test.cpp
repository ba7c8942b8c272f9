// The viewer's clock against the pauses: entering and holding a pause, the
// user's and the opponent's pauses, the ready record, the server's count of
// readiness, the server's lists, the developer shortcut and the pop-ups.
#include "InteractionsFixture.h"

#include "me/interaction/InteractionChain.h"
#include "me/interaction/PauseOverlay.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

class PauseHandling : public test::InteractionsFixture {
protected:
    PauseOverlay& ui = PauseOverlay::current();
    std::vector<Ref<InteractionChain>> chains;

    void SetUp() override {
        InteractionsFixture::SetUp();
        ui.Clear();
        MatchdayData::isHomeTeam = true;
    }
    void TearDown() override {
        ui.Clear();
        MatchdayData::isHomeTeam = true;
        MatchDebugSettings::DestroyInstance();
        InteractionsFixture::TearDown();
    }

    // A dribble pause whose swipe the touch layer turns into a dribble.
    static void kickable(InteractionPause* p) {
        p->engineState = engineStates::PLAYER_IN_CONTROL;
        p->beforePauseInteractionType = eInteractionType::Dribble;
        p->position = makeRef<v3d>();
        InteractionOverlay::IsShotAtGoal = [](TeamID, v3d*) { return false; };
    }

    // An unanswered pause of the side's chain at the pause time.
    InteractionPause* pauseOf(TeamID side, float pauseTime) {
        Ref<InteractionChain> chain = makeRef<InteractionChain>(in, false);
        chain->team = side;
        chains.push_back(chain);
        Ref<InteractionPause> pause = makeRef<InteractionPause>();
        pause->pauseID = in->TakePauseID();
        pause->timelineID = m->newestTimelineID;
        pause->pauseTime = pauseTime;
        pause->stateTime = pauseTime + 0.35f;
        pause->duration = 5.0f;
        pause->slowMoSpeed = 0.0f;
        pause->chain = chain.get();
        pause->interactions = in;
        in->AddPause(pause);
        return pause.get();
    }
};

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

// A frame before the pause changes nothing; the first frame past
// pause time - 0.01 readies the swipe input, sends the ready record, slows
// into the pause and holds the clock there, frame after frame.
TEST_F(PauseHandling, TheClockEntersAndHoldsTheUsersPause) {
    InteractionPause* p = pauseOf(TeamID::HOME, 29.65f);
    EXPECT_EQ(in->UpdateClient(29.63f, kFrame, 100.0f), 29.63f);
    EXPECT_FALSE(p->userReady);
    EXPECT_TRUE(ui.readyRecords.empty());
    EXPECT_FALSE(in->liveData.pause);

    EXPECT_EQ(in->UpdateClient(29.645f, kFrame, 100.5f), 29.65f);
    EXPECT_EQ(ui.currentInteraction.get(), p);
    EXPECT_EQ(ui.cameraSetups, std::vector<std::int32_t>{p->pauseID});
    ASSERT_EQ(ui.readyRecords.size(), 1u);
    EXPECT_EQ(ui.readyRecords[0].pauseID, p->pauseID);
    EXPECT_EQ(ui.readyRecords[0].networkTime, 100.5f);
    EXPECT_TRUE(p->userReady);
    EXPECT_FLOAT_EQ(p->enterEpoch, 100.5f - (29.645f - 29.64f));
    EXPECT_FLOAT_EQ(p->unpauseEpoch, 105.5f);
    EXPECT_TRUE(in->liveData.pause);
    EXPECT_EQ(in->liveData.pauseTime, 29.65f);
    EXPECT_TRUE(in->liveData.adjustTimescale);
    // The countdown and the swipe input appear once.
    ASSERT_EQ(ui.timers.size(), 1u);
    EXPECT_EQ(ui.timers[0].pauseID, p->pauseID);
    EXPECT_EQ(ui.timers[0].totalTime, 5.0f);
    EXPECT_FLOAT_EQ(ui.timers[0].timeLeft, 5.0f);
    ASSERT_EQ(ui.swipeShows.size(), 1u);
    EXPECT_TRUE(ui.swipeShows[0].show);
    EXPECT_EQ(p->interactionState, InteractionPause::eState::Interacting);
    EXPECT_EQ(ui.swipeEndPauseID, p->pauseID);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(in->UpdateClient(29.65f, kFrame, 101.0f + i), 29.65f);
    EXPECT_EQ(ui.readyRecords.size(), 1u);
    EXPECT_EQ(ui.timers.size(), 1u);
    EXPECT_EQ(ui.swipeShows.size(), 1u);

    // Answered, the clock goes on and the swipe input goes away.
    p->SetInteracted(eInteractionType::Pass);
    p->finishTime = 40.0f;
    EXPECT_EQ(in->UpdateClient(29.7f, kFrame, 105.0f), 29.7f);
    EXPECT_EQ(p->interactionState, InteractionPause::eState::DoneInteracting);
    ASSERT_EQ(ui.swipeShows.size(), 2u);
    EXPECT_FALSE(ui.swipeShows[1].show);
    EXPECT_FALSE(in->liveData.pause);
}

// The opponent's pause holds the clock and sends the ready record too, but
// the swipe input neither gets it nor shows. Which side is the user's
// follows the match-day data.
TEST_F(PauseHandling, TheOpponentsPauseHoldsTheClockWithoutTheSwipeInput) {
    for (bool userIsHome : {true, false}) {
        SCOPED_TRACE(userIsHome);
        ui.Clear();
        MatchdayData::isHomeTeam = userIsHome;
        const float at = userIsHome ? 29.65f : 49.65f;
        InteractionPause* p = pauseOf(TeamID::AWAY, at);
        const float held = in->UpdateClient(at - 0.005f, kFrame, 10.0f);
        EXPECT_EQ(held, at);
        EXPECT_EQ(ui.readyRecords.size(), 1u);
        EXPECT_EQ(ui.timers.size(), 1u);
        if (userIsHome) {
            EXPECT_FALSE(ui.currentInteraction);
            EXPECT_TRUE(ui.swipeShows.empty());
        } else {
            EXPECT_EQ(ui.currentInteraction.get(), p);
            EXPECT_EQ(ui.swipeShows.size(), 1u);
        }
        p->SetInteracted(eInteractionType::Pass);
    }
}

TEST_F(PauseHandling, NothingMovesWhileTheMatchRollsBackOrInTheTutorial) {
    InteractionPause* p = pauseOf(TeamID::HOME, 29.65f);
    m->rollback = true;
    EXPECT_EQ(in->UpdateClient(29.645f, kFrame, 1.0f), 29.645f);
    EXPECT_FALSE(p->userReady);
    m->rollback = false;
    // The guided tutorial shows no countdown.
    engine->hooks.launchingTutorial = [] { return true; };
    EXPECT_EQ(in->UpdateClient(29.645f, kFrame, 1.0f), 29.65f);
    EXPECT_TRUE(ui.timers.empty());
    EXPECT_TRUE(in->liveData.pause);
}

// A single step of 1/60 s covers the real-time slow-down of 0.01 s.
TEST_F(PauseHandling, TheSlowDownCoversOneFrameStep) {
    InteractionPause* p = pauseOf(TeamID::HOME, 10.0f);
    p->enterEpoch = 50.0f;
    EXPECT_FLOAT_EQ(in->GetTransitionProgress(p, kFrame, 50.0f, 0.01f, 1.0f, 1.0f, 0.0f), kFrame);
    // A longer slow-down at constant speed runs steps until its share is passed.
    EXPECT_FLOAT_EQ(in->GetTransitionProgress(p, 0.0f, 50.04f, 0.1f, 1.0f, 1.0f, 1.0f), 4.0f * kFrame);
}

// The server counts the chain side's client (or any client against a bot),
// stamps readiness with its own receive time and ignores the other side.
TEST_F(PauseHandling, TheServerCountsOnlyTheChainSidesReadiness) {
    InteractionPause* p = pauseOf(TeamID::HOME, 20.0f);
    const MatchInteractions::MatchPauseReady ready(p->pauseID, 999.0f);  // the client's clock

    in->RegisterPauseReady(TeamID::AWAY, ready, 40.0f);
    EXPECT_FALSE(p->userReady);

    in->RegisterPauseReady(TeamID::HOME, ready, 41.0f);
    EXPECT_TRUE(p->userReady);
    EXPECT_EQ(p->userEpoch, 41.0f);  // the server's time, never the client's

    // A later record of the other side neither clears nor restamps it.
    in->RegisterPauseReady(TeamID::AWAY, ready, 42.0f);
    EXPECT_TRUE(p->userReady);
    EXPECT_EQ(p->userEpoch, 41.0f);

    // Against a computer-managed side, the one user's readiness counts.
    InteractionPause* q = pauseOf(TeamID::HOME, 30.0f);
    m->team(TeamID::HOME)->isBot = true;
    in->RegisterPauseReady(TeamID::AWAY, MatchInteractions::MatchPauseReady(q->pauseID, 5.0f), 43.0f);
    EXPECT_TRUE(q->userReady);
    EXPECT_EQ(q->userEpoch, 43.0f);

    // An unknown pause is only a warning.
    in->RegisterPauseReady(TeamID::HOME, MatchInteractions::MatchPauseReady(12345, 1.0f), 44.0f);
    EXPECT_TRUE(warnings.mentions("no pause 12345"));
}

TEST_F(PauseHandling, TheServersListsAnswerAndReleasePauses) {
    InteractionPause* p = pauseOf(TeamID::HOME, 20.0f);
    InteractionPause* q = pauseOf(TeamID::AWAY, 30.0f);
    in->SetPausesActivated({{q->pauseID, 77.0f}, {4242, 1.0f}});
    EXPECT_EQ(q->unpauseEpoch, 77.0f);
    EXPECT_EQ(p->unpauseEpoch, 0.0f);
    in->SetPausesInteracted({{p->pauseID, eInteractionType::Shot}});
    EXPECT_TRUE(p->interacted);
    EXPECT_FALSE(q->interacted);
    // A pause already answered keeps its answer.
    const std::size_t recorded = in->interactedPauses.size();
    in->SetPausesInteracted({{p->pauseID, eInteractionType::Pass}});
    EXPECT_EQ(in->interactedPauses.size(), recorded);
}

// The space key answers a held pause only when the developer setting is on;
// it is off by default.
TEST_F(PauseHandling, TheSpaceKeyAnswersOnlyBehindTheDeveloperSetting) {
    EXPECT_FALSE(MatchDebugSettings::Instance().debugSpaceAnswersPause);
    int performed = 0;
    InteractionOverlay::PerformAction = [&](InteractionPause*, InteractionOverlay::eAction,
                                            const InteractionOverlay::SwipeData& swipe) {
        ++performed;
        EXPECT_EQ(swipe.PlayerNum, -1);
        EXPECT_EQ(swipe.Speed, 0.5f);
    };
    InteractionPause* p = pauseOf(TeamID::HOME, 29.65f);
    kickable(p);
    ui.spaceKeyDown = true;
    in->UpdateClient(29.645f, kFrame, 1.0f);
    EXPECT_EQ(performed, 0);

    MatchDebugSettings::Instance().debugSpaceAnswersPause = true;
    in->UpdateClient(29.65f, kFrame, 1.1f);
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(p->interactionState, InteractionPause::eState::Interacting);
    ASSERT_FALSE(ui.swipeShows.empty());
    EXPECT_FALSE(ui.swipeShows.back().show);  // the swipe input is hidden
}

// A finished swipe makes the held pause perform the swiped action.
TEST_F(PauseHandling, TheEndOfASwipeActsOnTheHeldPause) {
    InteractionPause* seen = nullptr;
    InteractionOverlay::PerformAction = [&](InteractionPause* pause, InteractionOverlay::eAction,
                                            const InteractionOverlay::SwipeData&) { seen = pause; };
    InteractionPause* p = pauseOf(TeamID::HOME, 29.65f);
    kickable(p);
    in->UpdateClient(29.645f, kFrame, 1.0f);
    ASSERT_TRUE(ui.swipeEndCallback);
    InteractionOverlay::SwipeData swipe;
    swipe.SwipeStartPos = makeRef<v3d>();
    swipe.SwipeEndPos = makeRef<v3d>(0.0f, 1.0f, 0.0f);
    swipe.StartHitPoint = makeRef<v3d>();
    swipe.HitPoint = makeRef<v3d>(20.0f, 5.0f, 0.0f);
    swipe.Curl = makeRef<v3d>();
    swipe.Speed = 1.0f;
    ui.swipeEndCallback(swipe);
    EXPECT_EQ(seen, p);
}

// A result whose time equals the live time waits until the time passes it;
// each is shown once, and the pop-up is made once.
TEST_F(PauseHandling, ResultPopupsShowOnceEachAfterTheirTime) {
    Ref<InteractionChain> chain = makeRef<InteractionChain>(in, false);
    in->AddPauseResult(chain.get(), InteractionConstants::Conclusion::Offside, 10.0f, makeRef<v3d>());
    in->AddPauseResult(chain.get(), InteractionConstants::Conclusion::Offside, 12.0f, makeRef<v3d>());
    in->TriggerResultVisuals(10.0f);
    EXPECT_TRUE(ui.popupTexts.empty());
    in->TriggerResultVisuals(10.5f);
    in->TriggerResultVisuals(11.0f);
    EXPECT_EQ(ui.popupTexts, std::vector<std::string>{"Offside!"});
    in->TriggerResultVisuals(13.0f);
    EXPECT_EQ(ui.popupTexts.size(), 2u);
    EXPECT_EQ(ui.popupCreations, 1);
}

// The server-side handler (which nothing calls) triggers a ready pause with
// its activation record and holds the clock while the pause runs down.
TEST_F(PauseHandling, TheServerHandlerActivatesAndRunsDownAPause) {
    InteractionPause* p = pauseOf(TeamID::HOME, 20.0f);
    EXPECT_EQ(in->UpdateServer(19.995f, 0.05f, 100.0f), 19.99f);
    EXPECT_TRUE(in->liveData.prePause);
    p->userReady = true;
    p->userEpoch = 100.0f;
    in->UpdateServer(19.99f, 0.05f, 100.0f);
    EXPECT_TRUE(p->triggered);
    ASSERT_EQ(in->pauseActivations.size(), 1u);
    EXPECT_FLOAT_EQ(in->pauseActivations[0].unpauseEpochTime, 105.01f);
    p->introDilation = 0.0f;
    EXPECT_EQ(in->UpdateServer(19.99f, 1.0f, 101.0f), 20.0f);
    EXPECT_FLOAT_EQ(p->pauseRemaining, 4.0f);
    EXPECT_EQ(p->interactionState, InteractionPause::eState::Interacting);
}

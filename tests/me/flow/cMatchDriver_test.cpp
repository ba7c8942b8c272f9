// The per-frame driver: generation up to the look-ahead, and the stops at
// unseen highlights, unanswered pauses, pending rollbacks and the half-time
// break; the highlight and interaction timing; the online frame step.
#include "me/flow/ManualClock.h"
#include "me/flow/cMatch.h"

#include "me/flow/IClock.h"
#include "me/flow/SeController.h"
#include "me/flow/cEvent.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cUpdater.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/setup/SeFixtureInfo.h"
#include "support/HalfTimeRelease.h"
#include "support/LogCapture.h"
#include "support/PauseTimeout.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

using namespace ME;

namespace {

using enginetest::makeServer;

// The first frame stops at the pre-match highlight and marks it seen.
void passPrematchHighlight(cMatch& m) {
    // The frame time is 0.5 and the step 0.02. Tests that go on to generate call this helper
    // first, because until the highlight is marked as shown a frame stops before it runs an event.
    m.update(0.5f, 0.02f);
    ASSERT_TRUE(m.minorityReport->reports[1]->shownReport);
}

// Replaces the queue by inert events at the given times.
void queueInertEvents(cMatch& m, std::initializer_list<float> times) {
    // The engine queues events of its own when it is built; dropping them lets a test count
    // exactly what is left of its own.
    m.updater->events.clear();
    for (float t : times) m.updater->add(t, cEvent::NONE);
}

// Builds a pause that holds generation: it takes a fresh ID, belongs to the newest timeline and
// has no answer. The caller gets the reference back so that it can change the pause while the
// match holds it.
Ref<InteractionPause> unansweredPause(cMatch& m, float pauseTime) {
    Ref<InteractionPause> pause = makeRef<InteractionPause>();
    pause->pauseID = m.interactions->TakePauseID();
    pause->timelineID = m.newestTimelineID;
    pause->pauseTime = pauseTime;
    pause->stateTime = pauseTime + 0.35f;
    m.interactions->AddPause(pause);
    return pause;
}

}  // namespace

TEST(MatchDriver, AnUnseenHighlightStopsTheFirstFrameBeforeAnyState) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    // Compared with the count after the frame, so the test does not depend on how many events a
    // new engine queues.
    const std::size_t queued = m.updater->events.size();
    EXPECT_EQ(m.update(0.5f, 0.02f), 0.5f);
    EXPECT_EQ(m.updater->events.size(), queued);  // nothing ran
    EXPECT_TRUE(m.minorityReport->reports[1]->shownReport);
    EXPECT_EQ(m.minorityReport->lastReportEndTime, 4.0f);
    EXPECT_EQ(m.liveMatchTime, 0.5f);
}

TEST(MatchDriver, GeneratesUpToTheLookAheadAndNoFurther) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    passPrematchHighlight(m);
    // The default look-ahead is pinned from both sides: a frame at 5.0 must run the event at 64.9
    // and leave the one at 70.0, so three of the five events go.
    queueInertEvents(m, {10.0f, 50.0f, 64.9f, 70.0f, 100.0f});
    EXPECT_EQ(m.update(5.0f, 0.02f), 5.0f);
    ASSERT_EQ(m.updater->events.size(), 2u);
    EXPECT_EQ(m.updater->nextEventTime(), 70.0f);
    // Shortens the look-ahead to 10, so the next frames reach 69 and then 71, one on each side of
    // the event at 70.
    m.aheadTime = cMatch::AHEAD_TIME_QUICK_PLAY;
    m.update(59.0f, 0.02f);
    EXPECT_EQ(m.updater->nextEventTime(), 70.0f);  // not before 59 + 10
    m.update(61.0f, 0.02f);
    EXPECT_EQ(m.updater->nextEventTime(), 100.0f);
}

// Passes in two ways: the loop gets through all its frames, or a std::logic_error stops it whose
// text holds "not built yet" and names either the current engine state or something containing
// "::". An exception of another kind is not caught here and fails the test.
TEST(MatchDriver, StateGenerationFailsLoudlyAtTheFirstUnbuiltHandler) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    passPrematchHighlight(m);
    // Driven the way the server's runner drives it: a pause that holds the
    // generated match for a while is timed out, so generation goes on until
    // it reaches something not built.
    try {
        enginetest::PauseTimeout timeout{12, false};
        // The time advances by the same 0.5 that is passed as the step, giving 1198 frames from
        // 1.0 to 599.5.
        for (float t = 1.0f; t < 600.0f; t += 0.5f) {
            m.update(t, 0.5f);
            // Without this the half-time break would hold generation and the later frames would
            // test nothing new.
            enginetest::releaseHalfTime(m);
            timeout.frame(m);
        }
        // It ran through the window without meeting anything unbuilt.
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("not built yet"), std::string::npos) << what;
        // It names what is missing: the state's handler or the operation.
        EXPECT_TRUE(what.find(engineStates::GetConstantName(m.engineState)) != std::string::npos ||
                    what.find("::") != std::string::npos)
            << what;
    }
}

TEST(MatchDriver, AnUnansweredPauseStopsGeneration) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    passPrematchHighlight(m);
    queueInertEvents(m, {10.0f, 20.0f});
    Ref<InteractionPause> pause = unansweredPause(m, 30.0f);
    m.update(5.0f, 0.02f);
    // Both events lie before the pause at 30 and well inside the look-ahead, yet neither runs: an
    // open pause stops generation as a whole, not just from its own time on.
    EXPECT_EQ(m.updater->events.size(), 2u);
    // A pause of an older timeline does not hold generation.
    pause->timelineID = m.newestTimelineID - 1;
    // The frame time is the same as before, so the changed timeline alone accounts for the events
    // running now.
    m.update(5.0f, 0.02f);
    EXPECT_TRUE(m.updater->events.empty());
}

TEST(MatchDriver, APausePutUpDuringGenerationStopsTheRestOfTheFrame) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    passPrematchHighlight(m);
    m.updater->events.clear();
    // An event that puts up a pause from inside its own update, so the pause appears while the
    // queue is being worked through and not before the frame.
    struct PausingEvent : cEvent {
        cMatch* match;
        PausingEvent(float t, cMatch* m_) : cEvent(t, NONE), match(m_) {}
        void update() override { unansweredPause(*match, 40.0f); }
    };
    m.updater->_add(makeRef<PausingEvent>(10.0f, &m));
    m.updater->add(20.0f, cEvent::NONE);
    m.update(5.0f, 0.02f);
    // The event at 10 ran and put up the pause; the one at 20 was due in the same frame but stays
    // queued.
    EXPECT_EQ(m.updater->events.size(), 1u);
    EXPECT_TRUE(m.quitGen);
}

TEST(MatchDriver, APendingRollbackStopsGeneration) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    passPrematchHighlight(m);
    queueInertEvents(m, {10.0f, 20.0f});
    m.rollbacks->AddRollback(2.0f, MatchRollback::Reason::PREVENT_TACKLE, nullptr);
    // Called directly, generation skips the step in which a frame performs rollbacks, so the
    // rollback is still pending and both events stay.
    m.newGenerateStatesToTime(5.0f);
    EXPECT_EQ(m.updater->events.size(), 2u);
    // The frame performs it first, and then generates.
    m.update(5.0f, 0.02f);
    EXPECT_TRUE(m.rollbacks->rollbacks[0]->rolledBack);
    // A performed rollback is marked but not removed, and it still counts here.
    EXPECT_EQ(m.rollbacks->FutureCount(), 1);
    EXPECT_EQ(m.updater->events.size(), 0u);
}

TEST(MatchDriver, TheHalfTimeBreakHoldsUntilReleased) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    passPrematchHighlight(m);
    queueInertEvents(m, {10.0f, 20.0f});
    // Makes the newest state look as if the half had just ended; together with a false halfTimeRun
    // this is what holds generation.
    m.stateHistory.back()->prevEngineState = engineStates::HALF_END_DEPART_END;
    m.halfTimeRun = false;
    m.update(5.0f, 0.02f);
    EXPECT_EQ(m.updater->events.size(), 2u);
    m.halfTimeRun = true;
    m.update(5.0f, 0.02f);
    EXPECT_TRUE(m.updater->events.empty());
}

TEST(MatchDriver, ATutorialRetryOnlyRollsBack) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    passPrematchHighlight(m);
    queueInertEvents(m, {10.0f});
    // A value other than 0 asks for the retry. The frame asked for 8.0 goes to 3.0 instead, resets
    // the request to 0 and leaves the event at 10 queued, although the look-ahead would cover it.
    m.tutorialRollbackTime = 3.0f;
    EXPECT_EQ(m.update(8.0f, 0.02f), 3.0f);
    EXPECT_EQ(m.tutorialRollbackTime, 0.0f);
    EXPECT_EQ(m.updater->events.size(), 1u);
    EXPECT_EQ(cMatch::simTime, 3.0f);
}

// ---- highlight and interaction timing ------------------------------------------------

TEST(MatchDriver, AHighlightAfterTheLastShownOnePullsTheTimeBackOnce) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    passPrematchHighlight(m);
    m.setMinorityReport(20.0f, 25.0f, MatchEventType::KickOff);
    m.quitGen = false;
    // The result is the report's start plus 0.01. Passing false does not mark the report as shown,
    // so the next call pulls back again; passing true marks it, and the third call leaves 30
    // alone. The report counts although 30 is already past its end at 25.
    EXPECT_EQ(m.checkHighlightTime(30.0f, false), 20.01f);
    EXPECT_TRUE(m.quitGen);
    EXPECT_EQ(m.checkHighlightTime(30.0f, true), 20.01f);
    EXPECT_EQ(m.minorityReport->lastReportEndTime, 25.0f);
    m.quitGen = false;
    EXPECT_EQ(m.checkHighlightTime(30.0f, true), 30.0f);
    EXPECT_FALSE(m.quitGen);
    // Only kick-off, pre-match and tutorial reports are made.
    const std::size_t reports = m.minorityReport->reports.size();
    m.setMinorityReport(1.0f, 2.0f, MatchEventType::Goal);
    EXPECT_EQ(m.minorityReport->reports.size(), reports);
}

TEST(MatchDriver, AnUnseenPhaseStopsAndPullsBackToItsStart) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    Ref<InteractionChain> chain = makeRef<InteractionChain>(m.interactions.get(), false);
    chain->phases.push_back(makeRef<InteractionPhase>(chain.get(), 12.0f, 18.0f, InteractionPhase::ePhaseType::Pause));
    m.interactions->interactionChains.push_back(chain);
    m.quitGen = false;
    // 11 is before the phase's start at 12, so the time passes through and the phase stays unseen.
    EXPECT_EQ(m.checkInteractionTime(11.0f, true), 11.0f);
    EXPECT_FALSE(m.quitGen);
    EXPECT_EQ(m.checkInteractionTime(15.0f, true), 12.01f);
    EXPECT_TRUE(m.quitGen);
    EXPECT_TRUE(chain->phases[0]->shownPhase);
    EXPECT_EQ(m.interactions->previousPhaseEndTime, 18.0f);
}

// ---- server and client ---------------------------------------------------------------

TEST(MatchDriver, TheServerWritesEveryFinishedState) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    ASSERT_EQ(m.matchMode, cMatch::Mode::Server);
    m.SquishValidStates(0.0f);  // the first state alone: nothing to write
    EXPECT_TRUE(m.matchStateList.empty());
    // Each further finished state becomes one message, written once.
    for (std::size_t n = 1; n <= 3; ++n) {
        m.saveState();
        m.SquishValidStates(0.0f);
        EXPECT_EQ(m.matchStateList.size(), n);
        EXPECT_TRUE(m.stateHistory.back()->squished);
    }
    // No state was saved since the last call, so the squished mark keeps the newest one from being
    // written again.
    m.SquishValidStates(0.0f);
    EXPECT_EQ(m.matchStateList.size(), 3u);
}

TEST(MatchDriver, AClientGeneratesNothingItselfAndWaitsForTheServer) {
    QuietLog quiet;
    // Fixture, controller and engine are declared in this order because each later one is given
    // the address of the one before; they are destroyed in reverse, so those pointers stay valid.
    SeFixtureInfo fixture;
    fixture.fixtureInfo->home->players.resize(17);
    fixture.fixtureInfo->away->players.resize(17);
    SeController controller(&fixture);
    cSoccerEngine engine(3, &controller, cSoccerEngine::OnlineClient{});
    cMatch& m = *engine.match;
    ASSERT_EQ(m.matchMode, cMatch::Mode::Client);
    m.loadAllStates = true;
    const std::size_t queued = m.updater->events.size();
    m.update(0.5f, 0.02f);
    // The clock still runs to 30, but the history keeps its single state and the queue its length.
    EXPECT_EQ(m.update(30.0f, 0.02f), 30.0f);
    EXPECT_EQ(m.stateHistory.size(), 1u);
    EXPECT_EQ(m.updater->events.size(), queued);
    EXPECT_FALSE(m.loadAllStates);
}

TEST(MatchDriver, AClientOnAnOlderTimelineHoldsItsClock) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    m.serverTimelineID = 2;
    m.newestTimelineID = 1;
    EXPECT_EQ(m.SyncDeltaTimeWithServer(10.0f, 0.02f), 0.0f);
    m.newestTimelineID = 2;
    // On the same timeline the step is corrected by the lead, here 0: 0.02 - 0.02 * 0.004 =
    // 0.01992.
    EXPECT_EQ(m.SyncDeltaTimeWithServer(10.0f, 0.02f), 0.02f + (0.0f - 0.02f) * (0.02f / 5.0f));
}

TEST(MatchDriver, AClientCatchesUpWithTheServerClock) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    ManualClock network(100.0);
    m.networkClock = &network;
    m.serverTime = 20.0f;
    m.serverNetworkTimestamp = 99.5f;  // the server's time arrived 0.5 s ago
    const float step = m.SyncDeltaTimeWithServer(20.0f, 0.1f);
    // The timestamp is cleared once its 0.5 s have been added to the server time, so one arrival
    // is not added twice.
    EXPECT_EQ(m.serverNetworkTimestamp, 0.0f);
    EXPECT_EQ(m.serverTime, 20.5f);
    EXPECT_EQ(m.serverTimePrediction, 21.0f);
    const float lead = 21.0f - (20.0f + 0.1f);
    // The lead is 0.9, so the step grows from 0.1 to 0.1 + 0.8 * 0.02 = 0.116: the client closes
    // the gap gradually and does not jump.
    EXPECT_FLOAT_EQ(step, 0.1f + (lead - 0.1f) * (0.1f / 5.0f));
    EXPECT_EQ(m.SyncDeltaTimeWithServer(20.0f, 0.0f), 0.0f);
}

TEST(MatchDriver, PresentationEventOfTheLineUpAndOfPlay) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    m.UpdateStateEvents(1.0f);
    EXPECT_EQ(m.currentEvent, MatchEvent::MULTIPLAYER_INTRO);
}

// A highlight stop moves the match's time back to the highlight's start while
// the state generated last stays loaded; that state's message still carries
// its own start time (a client rolls back to the start time it reads).
TEST(MatchDriver, EveryMessageCarriesTheStartTimeOfItsState) {
    QuietLog quiet;
    auto engine = makeServer(3);
    cMatch& m = *engine->match;
    int checked = 0;
    for (float t = 0.0f; t < 60.0f; t += 0.5f) {
        m.update(t, 0.5f);
        enginetest::releaseHalfTime(m);
        // Timing out the open pause after each frame keeps generation, and with it the flow of
        // messages, going.
        if (InteractionPause* pause = m.interactions->GetNextUnresolvedPause()) pause->TimedOut();
        while (!m.matchStateList.empty()) {
            const cMatch::Bytes& bytes = m.matchStateList.front();
            // Must come before the copy, which reads the first four bytes as the start time.
            ASSERT_GE(bytes.size(), 4u);
            float start = 0.0f;
            std::memcpy(&start, bytes.data(), sizeof start);
            EXPECT_EQ(start, m.matchStateOriginalList.front()->time) << "message " << checked;
            // The two lists run in parallel, so both fronts are removed together; otherwise the
            // next message would be compared with another state. The reference to the bytes is not
            // valid after this.
            m.matchStateList.pop_front();
            m.matchStateOriginalList.pop_front();
            ++checked;
        }
    }
    // Keeps the test from passing when few or no messages were written.
    EXPECT_GT(checked, 5);
}

// The screen wipe before a restart: when the state on display asks for it
// (scripted states of a small engine), and in a played match, where each
// wipe comes at an offside stop, a ball going out, a keeper's, goal or free
// kick's pre-pause or a second before a restart, and the match stays the
// runner's.
#include "match/scene/MatchCameraRig.h"
#include "match/scene/MatchRestartWipe.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/interaction/MatchInteractions.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace ME;

namespace {

using S = engineStates;
using testsupport::ControllerScene;

// Builds a state that began at 100 and gives way to the next at 104. Both info objects are created
// even without an offside, so a state that is not offside has an info lacking the type, not a null
// one.
Ref<cState> State(int code, int prev, int next, bool offside = false, bool nextOffside = false) {
    auto s = makeRef<cState>();
    s->time = 100.0f;
    s->prevStateTime = 96.0f;
    s->nextStateTime = 104.0f;
    s->engineState = code;
    s->prevEngineState = prev;
    s->nextEngineState = next;
    s->engineStateInfo = makeRef<cStateInfo>();
    s->nextEngineStateInfo = makeRef<cStateInfo>();
    if (offside) s->engineStateInfo->set("type", std::string("offside"));
    if (nextOffside) s->nextEngineStateInfo->set("type", std::string("offside"));
    return s;
}

}  // namespace

TEST(RestartWipe, WhenTheStateOnDisplayAsksForIt) {
    std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(5);
    // The cases write the pre-pause flag through this object, so the test stops here if it is
    // absent.
    ASSERT_TRUE(engine->match->interactions);
    struct Case {
        const char* what;
        Ref<cState> state;
        bool playersShown;
        bool prePause;
        int speedLevel;
        bool want;
    };
    // All rows are looked at 103.5, half a second before the next state, so being too early is not
    // why a row refuses. The offside stop and the goal kick's pre-pause wipe even at speed level
    // 0, while hidden players stop the offside wipe. The last four rows each give another ground
    // for refusing.
    const Case cases[] = {
        {"offside stop", State(S::OUT_OF_PLAY, 1, S::FREE_KICK_PREPARE, true), true, false, 0, true},
        {"offside stop in a cut-scene", State(S::OUT_OF_PLAY, 1, S::FREE_KICK_PREPARE, true), false, false, 3, false},
        {"goal kick in its pre-pause", State(S::GOAL_KICK_PREPARE, 100, 1), true, true, 0, true},
        {"goal kick outside it", State(S::GOAL_KICK_PREPARE, 100, 1), true, false, 3, false},
        {"keeper's kick in its pre-pause", State(S::KEEPER_KICK_PREPARE, 1, 1), true, true, 2, true},
        {"free kick in its pre-pause", State(S::FREE_KICK_PREPARE, 1, 10), true, true, 2, true},
        {"the slowest speed", State(S::OUT_OF_PLAY, 1, S::THROW_IN_PREPARE), true, false, 0, false},
        {"an interactable state", State(S::CORNER, 1, 1), true, false, 3, false},
        {"the same state on all sides", State(S::OUT_OF_PLAY, S::OUT_OF_PLAY, S::OUT_OF_PLAY), true, false, 3, false},
        {"play goes on next", State(S::OUT_OF_PLAY, 1, S::PLAYER_IN_CONTROL), true, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag lives in the engine shared by all rows, so every row sets it, false as well as
        // true.
        engine->match->interactions->liveData.prePause = c.prePause;
        PresentationFrame f;
        f.match = engine->match.get();
        // The frame only borrows the state; the table's Ref keeps it alive.
        f.shown = c.state.get();
        f.time = 103.5f;
        f.playersShown = c.playersShown;
        // A new wipe per row, so nothing remembered from one state can affect the answer for the
        // next.
        MatchRestartWipe wipe;
        EXPECT_EQ(wipe.ShouldIStartSwipe(f, c.speedLevel), c.want);
    }
    engine->match->interactions->liveData.prePause = false;
    // Offside is set on the next state alone, which shows that the two questions read different
    // infos; a null state counts as not offside.
    EXPECT_TRUE(MatchRestartWipe::NextStateOffside(State(1, 1, 100, false, true).get()));
    EXPECT_FALSE(MatchRestartWipe::CurrentStateOffside(State(1, 1, 100, false, true).get()));
    EXPECT_FALSE(MatchRestartWipe::CurrentStateOffside(nullptr));
}

TEST_F(ControllerScene, APlayedMatchWipesBeforeItsRestarts) {
    // The headless run of seed 7 supplies the hash the displayed match must reproduce, so both
    // have to use the same seed.
    const testsupport::RunnerMatch runner = testsupport::RunnerMatchOf(7);
    startMatch(7, 3, 1);
    auto rig = std::make_shared<MatchCameraRig>();
    // The rig is attached before the controller starts, and the test keeps its own share to read
    // the wipes.
    controller->cameraRig = rig;
    controller->StartSeController();
    std::map<float, int> restartWipesPerState;
    std::size_t wipes = 0;
    // The frame limit ends a match that would never finish; the assertion after the loop then
    // reports it.
    for (int n = 0; n < 400'000 && !controller->matchFinished(); ++n) {
        // Tactics that open are confirmed at once so the match can go on.
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        // What the frame's wipe test sees is the state on display before it steps.
        const PresentationFrame before = controller->Frame();
        const cState* shown = before.shown;
        const int state = shown ? shown->engineState : 0;
        const int next = shown ? shown->nextEngineState : 0;
        frame();
        if (rig->restartWipes().size() == wipes) continue;
        // One frame may add one wipe at most.
        ASSERT_EQ(rig->restartWipes().size(), wipes + 1);
        wipes = rig->restartWipes().size();
        EXPECT_EQ(rig->restartWipes().back(), 0.0f);
        ASSERT_NE(shown, nullptr);
        const bool offside = MatchRestartWipe::CurrentStateOffside(shown);
        const bool kickPrePause =
            state == S::KEEPER_KICK_PREPARE || state == S::GOAL_KICK_PREPARE || state == S::FREE_KICK_PREPARE;
        const bool goingOut = state == S::OUT_OF_PLAY;
        const bool restartComing = next == S::KEEPER_KICK_PREPARE || next == S::GOAL_KICK_PREPARE ||
                                   next == S::PENALTY_PREPARE || next == S::FREE_KICK_PREPARE ||
                                   MatchRestartWipe::NextStateOffside(shown);
        EXPECT_TRUE(offside || kickPrePause || goingOut || restartComing) << "state " << state << " next " << next;
        // What remains is a wipe due only to a coming restart. It may come no earlier than the
        // state's last second, from 103 on for a next state at 104, and once per state, counted by
        // the state's own time.
        if (!offside && !kickPrePause && !goingOut) {
            EXPECT_GE(before.time, shown->nextStateTime - 1.0f);
            EXPECT_EQ(++restartWipesPerState[shown->time], 1) << "a second wipe for the state at " << shown->time;
        }
    }
    ASSERT_TRUE(controller->matchFinished());
    // Keeps the checks in the loop from passing merely because hardly any wipe happened.
    EXPECT_GT(wipes, 5u);
    // An equal hash shows that the wipes and the reads made here left the simulation unchanged.
    EXPECT_EQ(controller->TraceHash(), runner.hash);
}

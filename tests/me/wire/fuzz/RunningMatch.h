#pragma once
// A match that keeps running across the calls of a libFuzzer target: played
// frame by frame as the headless runner plays it (the offline runner's
// role, half a second of viewing a frame, the half-time break released once
// generation waits at it), so that each fuzz input can be handed to the
// match at its next pause. A match that ends gives way to the next seed's.
// The match must go on whatever it is handed: an exception out of it, an
// engine error line or a state without a code (engine state 0) aborts, so
// that libFuzzer keeps the inputs that led there.
#include "me/flow/ManualClock.h"
#include "me/flow/RealtimeCountdown.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/Debug.h"

#include "support/HalfTimeRelease.h"
#include "support/PauseTimeout.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzmatch {

class RunningMatch {
public:
    static constexpr float FRAME = 0.5f;
    static constexpr float LIMIT = 60.0f * 60.0f;  // viewer seconds: far beyond a match's end

    RunningMatch() { start(); }

    ME::cMatch& match() { return *engine_->match; }

    // Plays frames until a pause of a side waits for its answer; the match
    // that ends on the way is replaced by the next seed's.
    ME::InteractionPause* nextPause() {
        for (int frames = 0; frames < 2000; ++frames) {
            if (ME::InteractionPause* p = match().interactions->GetNextUnresolvedPause()) return p;
            frame();
        }
        fail("no pause for 2000 frames");
        return nullptr;
    }

    // The pause nobody answered times out, as the runner does.
    void timeOut() { enginetest::timeOutNextPause(match()); }

    // One frame of the viewer's clock.
    void frame() {
        ME::cMatch& m = match();
        try {
            m.update(time_, FRAME);
        } catch (const std::exception& e) {
            fail(e.what());
        }
        enginetest::releaseHalfTime(m);
        m.matchStateList.clear();
        m.matchStateOriginalList.clear();
        clock_.Advance(FRAME);
        time_ += FRAME;
        if (Debug::ErrorCount() != errors_) fail("an engine error line");
        const ME::cState& last = *m.stateHistory.back();
        if (last.engineState == 0 && m.stateHistory.size() > 1) fail("a state without a code");
        if (last.engineState == ME::engineStates::MATCH_END_DEPART || time_ > LIMIT) start();
    }

private:
    std::unique_ptr<ME::cSoccerEngine> engine_;
    ME::ManualClock clock_;
    float time_ = 0.0f;
    int seed_ = 0;
    long errors_ = 0;

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "running match: %s\n", why);
        std::abort();
    }

    void start() {
        if (engine_) {
            if (ME::RealtimeCountdown* c = ME::RealtimeCountdown::Instance()) c->StopCountdown(false);
            engine_.reset();
        }
        seed_ = seed_ % 8 + 1;
        time_ = 0.0f;
        ME::MatchdayData::SetIsMultiplayerMatch(false);
        ME::SeFixtureInfo fixture;
        fixture.fixtureInfo->seed = seed_;
        ME::EngineHooks hooks;
        hooks.dataFolder = FUZZ_DATA_DIR;
        engine_ = std::make_unique<ME::cSoccerEngine>(seed_, fixture, nullptr, std::move(hooks));
        match().SetRealtimeClock(&clock_);
        errors_ = Debug::ErrorCount();
    }
};

}  // namespace fuzzmatch

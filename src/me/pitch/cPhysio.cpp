#include "me/pitch/cPhysio.h"

#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cUpdater.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/pitch/RunningEngine.h"
#include "me/pitch/cOfficialsView.h"
#include "me/pitch/cPlaces.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

using es = engineStates;

}  // namespace

cPhysio::cPhysio(cSoccerEngine* /*soccerEngine*/) { currentPitchPos = v3d::cache.Get(); }

void cPhysio::initState() {
    // The landmarks and the generator are those of the physio's match (the
    // one set up when he was made).
    newRun = makeRef<cNewRun>(RunningEngine::places("cPhysio::initState", match).tunnel(), 0.0f);
    physioState = physioStates::NONE;
}

Ref<cPhysioState> cPhysio::saveState(cPhysioState* oldState) {
    Ref<cPhysioState> state = oldState ? Ref<cPhysioState>(oldState) : makeRef<cPhysioState>();
    state->physioState = physioState;
    return state;
}

void cPhysio::loadState(cPhysioState* state) {
    if (!state) {
        initState();
        return;
    }
    physioState = state->physioState;
}

float cPhysio::physioRunState() { return physioRunState(cOfficialsView::of(match)); }

float cPhysio::physioRunState(const cOfficialsView& view) {
    physioState = physioInPlay(view) ? physioStates::ASSESS : physioStates::NONE;
    return 0.1f;
}

bool cPhysio::physioInPlay() { return physioInPlay(cOfficialsView::of(match)); }

bool cPhysio::physioInPlay(const cOfficialsView& view) {
    switch (view.engineState) {
        case es::INJURY_PHYSIO_RUN_ON:
        case es::INJURY_PHYSIO_ASSESS:
        case es::INJURY_MEDICS_ASSESS:
        case es::INJURY_WITHDRAWAL:
        case es::INJURY_TEMP_WITHDRAWAL:
            return true;
        case es::INJURY_NO_WITHDRAWAL:
            // Only when the physio came on for it.
            return view.prevEngineState == es::INJURY_PHYSIO_ASSESS || view.prevEngineState == es::INJURY_MEDICS_ASSESS;
        default:
            return false;
    }
}

void cPhysio::update(float liveTime, cPersonEvent* /*ev*/) {
    syncToLiveTime(liveTime);
    const float t = std::max(0.1f, physioRunState());
    if (!match || !match->updater) throw std::logic_error("cPhysio::update: the physio belongs to no match");
    match->updater->add(liveTime + t, cEvent::PERSON, this, eventStates::NONE);
}

float cPhysio::runToFoulPos(v3d* foulPos) {
    cRand& rand = RunningEngine::generator("cPhysio::runToFoulPos", match);
    // Exactly one draw, so a re-simulated injury puts him on the same path.
    const float speed = rand.minMax(jogSpeed, sprintSpeed);
    syncToLiveTime(cSimClock::simTime);
    const float t = newRun->moveToX(foulPos, 0.0f, speed, 9.0f);
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> still = v3d::cache.Get();
    Ref<v3d> at = v3d::clone(foulPos);
    newRun->addSection(10.0f, at, still);
    return t + 0.1f;
}

}  // namespace ME

/*
 * Keeps the medics' assessment state in step with the match and builds their timed runs between
 * tunnel and foul spot. update reads the state afresh and queues itself again, while runToFoulPos
 * and withdrawFromPos are called from elsewhere, replace the relative run directly and return how
 * long it lasts.
 */
#include "me/pitch/cMedic.h"

#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cUpdater.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cOfficialsView.h"
#include "me/pitch/cPlaces.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

using es = engineStates;

}  // namespace

cMedic::cMedic(cSoccerEngine* soccerEngine_) : soccerEngine(soccerEngine_) {}

// Queues no event, so something else has to call or queue the first update; from then on it renews
// itself.
void cMedic::initState() {
    medicState = medicsStates::NONE;
    newRun = makeRef<cNewRun>(v3d::cache.Get(), 0.0f);
}

Ref<cMedicState> cMedic::saveState(cMedicState* oldState) {
    Ref<cMedicState> state = oldState ? Ref<cMedicState>(oldState) : makeRef<cMedicState>();
    state->medicState = medicState;
    return state;
}

void cMedic::loadState(cMedicState* state) {
    if (!state) {
        initState();
        return;
    }
    medicState = state->medicState;
}

float cMedic::runState() { return runState(cOfficialsView::of(match)); }

// A withdrawal counts as assessment only when it directly follows one. The result overwrites
// whatever setMedicsState set before.
float cMedic::runState(const cOfficialsView& view) {
    const bool assessing =
        view.engineState == es::INJURY_MEDICS_ASSESS ||
        (view.engineState == es::INJURY_WITHDRAWAL && view.prevEngineState == es::INJURY_MEDICS_ASSESS);
    medicState = assessing ? medicsStates::ASSESS : medicsStates::NONE;
    return 0.1f;
}

void cMedic::update(float liveTime, cPersonEvent* /*ev*/) {
    syncToLiveTime(liveTime);
    const float t = std::max(0.1f, runState());
    if (!match || !match->updater) throw std::logic_error("cMedic::update: the medics belong to no match");
    match->updater->add(liveTime + t, cEvent::PERSON, this, eventStates::NONE);
}

float cMedic::runToFoulPos(v3d* foulPos, float /*time*/) {
    if (!soccerEngine || !soccerEngine->rand || !soccerEngine->places)
        throw std::logic_error("cMedic::runToFoulPos: no engine root with a generator and places");
    const float speed = soccerEngine->rand->minMax(jogSpeed, sprintSpeed);
    // Without this draw, everything that later uses the shared generator would get different
    // numbers.
    soccerEngine->rand->minMax(walkSpeed, jogSpeed);  // drawn, not used: two draws in all
    Ref<v3d> tunnel = soccerEngine->places->tunnel();
    Ref<v3d> d = v3d::sub(foulPos, tunnel, true);
    const float dist = v3d::length(d);
    const float t = dist / speed;
    // Already there: stand, rather than divide by a zero distance.
    Ref<v3d> vel = dist > 0.0f ? v3d::scale(d, speed / dist, false) : v3d::cache.Get();
    // The run lasts 10 s beyond arrival: 40 m at speed 5 gives t = 8 and a stop of 18.
    run = makeRef<cRun>(tunnel, vel, t + 10.0f);
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> acc = v3d::cache.Get();
    Ref<v3d> still = v3d::cache.Get();
    Ref<v3d> at = v3d::clone(foulPos);
    // From t on he stands exactly at foulPos; without this section the first one's velocity would
    // carry him past it.
    cRun::addSection(run, t, at, still, acc);
    return t + 10.0f;
}

float cMedic::withdrawFromPos() {
    if (!soccerEngine || !soccerEngine->rand || !soccerEngine->places)
        throw std::logic_error("cMedic::withdrawFromPos: no engine root with a generator and places");
    // Draws from the upper half of the walk-to-jog range: walk 2 and jog 4 would give 3 to 4.
    const float speed = soccerEngine->rand->minMax(walkSpeed + (jogSpeed - walkSpeed) / 2.0f, jogSpeed);
    Ref<v3d> here = getPosition(0.0f);
    Ref<v3d> d = v3d::sub(soccerEngine->places->tunnel(), here, true);
    const float dist = v3d::length(d);
    Ref<v3d> vel = dist > 0.0f ? v3d::scale(d, speed / dist, false) : v3d::cache.Get();
    const float t = dist / speed;
    // The run stops on arrival, with no standing section. Starting at the tunnel itself gives zero
    // velocity and a duration of 0.
    run = makeRef<cRun>(here, vel, t);
    return t;
}

}  // namespace ME

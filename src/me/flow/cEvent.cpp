/*
 * Runs the match's queued events: a match event makes or applies one engine state and then queues
 * its successor at the next state time that state has set, while a person event updates one
 * person.
 */
#include "me/flow/cEvent.h"

#include "me/flow/cMatch.h"
#include "me/flow/cPersonEvent.h"
#include "me/flow/cUpdater.h"
#include "me/pitch/cPerson.h"

#include <stdexcept>

namespace ME {

thread_local cMatch* cEvent::match = nullptr;

cEvent::cEvent(float time_, Type type_) : time(time_), creationTime(cMatch::simTime), type(type_) {}

void cEvent::update() {
    if (type != MATCH) return;
    if (!match) throw std::logic_error("cEvent::update: a match event was run before a match was set up");
    if (match->matchMode == cMatch::Mode::Client)
        match->GetServerState();
    else
        match->generateState();
    // Exactly one match event stays pending: the one of the next state.
    match->updater->add(match->nextStateTime, MATCH);
}

cPersonEvent::cPersonEvent(float time_, Type type_, cPerson* person_, eventStates state_)
    : cEvent(time_, type_), state(state_), person(person_) {}

void cPersonEvent::update() {
    // The simulation time moves before the client check, so on an online client it still advances
    // although the person is not updated.
    cMatch::simTime = time;
    if (match && match->matchMode == cMatch::Mode::Client) return;
    if (!person) throw std::logic_error("cPersonEvent::update: a person event without a person");
    person->update(time, this);
}

}  // namespace ME

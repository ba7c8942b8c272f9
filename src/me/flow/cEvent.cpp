#include "me/flow/cEvent.h"

#include "me/flow/cMatch.h"

#include <stdexcept>

namespace ME {

thread_local cMatch* cEvent::match = nullptr;

cEvent::cEvent(float time_, Type type_) : time(time_), creationTime(cMatch::simTime), type(type_) {}

void cEvent::update() {
    if (type != MATCH) return;
    throw std::logic_error(
        "cEvent::update: a match event needs the match's state generation (cMatch::generateState, "
        "cMatch::GetServerState, cMatch::nextStateTime), which is not built yet");
}

cPersonEvent::cPersonEvent(float time_, Type type_, cPerson* person_, eventStates state_)
    : cEvent(time_, type_), state(state_), person(person_) {}

void cPersonEvent::update() {
    throw std::logic_error(
        "cPersonEvent::update: a person event needs cPerson::update and the match's mode (cMatch::matchMode), "
        "which are not built yet");
}

}  // namespace ME

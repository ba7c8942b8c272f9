#pragma once
// An entry of the match's event queue that updates one person at a chosen
// time (the person's own next look at the play).
#include "me/flow/cEvent.h"

namespace ME {

class cPerson;

class cPersonEvent : public cEvent {
public:
    eventStates state;
    cPerson* person;  // not owned

    cPersonEvent(float time_, Type type_, cPerson* person_, eventStates state_);

    // Sets the simulation time to the event's and updates the person.
    void update() override;
};

}  // namespace ME

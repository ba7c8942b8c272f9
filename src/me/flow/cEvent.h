#pragma once
// Entries of the match's event queue: match events generate (or, on an
// online client, apply) the next engine state; person events (cPersonEvent)
// update one person at a chosen time.
#include "me/geometry/Ref.h"

namespace ME {

class cMatch;

enum class eventStates : int { NONE = 0, CIRCLE_TEST = 1, RUN = 2 };

class cEvent : public RefCounted {
public:
    enum Type : int { NONE = 0, MATCH = 1, PERSON = 2, BALL = 3 };

    float time;          // when the event is due
    float creationTime;  // cMatch::simTime when the event was made
    Type type;

    // The running match; set by the match's initialisation. Not owned.
    static thread_local cMatch* match;

    cEvent(float time_, Type type_);
    virtual ~cEvent() = default;

    // A match event generates the next state and queues the next match event;
    // other base events do nothing.
    virtual void update();
};

}  // namespace ME

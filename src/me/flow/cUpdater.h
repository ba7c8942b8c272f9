#pragma once
// The time-ordered event queue that drives the simulation.
//
// `events` is kept latest first; its last entry is the next event to run.
// The order among equal times decides the order of draws from the seeded
// generator, so the insertion rule below is behaviour:
//  - an event not later than the next one is appended and runs first;
//  - otherwise it goes just before the first entry (from the latest end)
//    not later than itself, and so runs after equal-time events queued before.
#include "me/flow/cEvent.h"
#include "me/geometry/Ref.h"

#include <deque>
#include <vector>

namespace ME {

class cMatch;
class cPerson;

class cUpdater {
public:
    std::vector<Ref<cEvent>> events;    // pending, latest first
    std::deque<Ref<cEvent>> oldEvents;  // already run, most recently run first
    // Pending events taken off the queue unrun, with the simulation time at
    // which they were (recent ones only): a rollback to before that time puts
    // them back, as it puts back the events run since.
    struct Removed {
        Ref<cEvent> event;
        float at = 0.0f;
    };
    std::deque<Removed> removedEvents;
    static constexpr float REMOVED_KEPT = 300.0f;

    // Set by the match's initialisation; not read. Not owned.
    static thread_local cMatch* match;

    // Queues a base event made now; returns its position in `events`.
    int add(float time, int type);
    // Queues a person event made now; returns its position in `events`.
    int add(float time, int type, cPerson* person, eventStates state);
    // The insertion itself.
    int _add(Ref<cEvent> ev);

    // Time of the next event; +infinity when none is pending.
    float nextEventTime() const;
    // Runs the next event when it is due by the time and returns its type;
    // NONE, changing nothing, when it is later. Throws std::out_of_range on an
    // empty queue.
    cEvent::Type updateOne(float time);
    // Runs every event due by the time; whether any ran. Throws
    // std::out_of_range when called on an empty queue.
    bool update(float time);
    // Removes the pending events of the type that belong to the person (any
    // person when none is given); whether any was removed.
    bool removeType(int type, cPerson* person = nullptr);
    // Drops, unrun, the pending events due by the time.
    bool chopEarliest(float time);
    // Drops the pending events due after the time.
    bool chopLatest(float time);
    // Rebuilds the queue as it stood at a past time; returns the pending count.
    int rollback(float time);
};

}  // namespace ME

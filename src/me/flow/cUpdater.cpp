#include "me/flow/cUpdater.h"

#include "me/flow/cMatch.h"
#include "me/flow/cPersonEvent.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ME {

thread_local cMatch* cUpdater::match = nullptr;

int cUpdater::add(float time, int type) {
    return _add(makeRef<cEvent>(time, static_cast<cEvent::Type>(type)));
}

int cUpdater::add(float time, int type, cPerson* person, eventStates state) {
    return _add(makeRef<cPersonEvent>(time, static_cast<cEvent::Type>(type), person, state));
}

int cUpdater::_add(Ref<cEvent> ev) {
    if (events.empty() || ev->time <= events.back()->time) {
        events.push_back(std::move(ev));
        return static_cast<int>(events.size()) - 1;
    }
    // The last entry is earlier than ev, so the walk always stops inside the list.
    std::size_t i = 0;
    while (events[i]->time > ev->time) ++i;
    events.insert(events.begin() + static_cast<std::ptrdiff_t>(i), std::move(ev));
    return static_cast<int>(i);
}

float cUpdater::nextEventTime() const {
    if (events.empty()) return std::numeric_limits<float>::infinity();
    return events.back()->time;
}

cEvent::Type cUpdater::updateOne(float time) {
    if (events.empty()) throw std::out_of_range("cUpdater::updateOne: the event queue is empty");
    if (events.back()->time > time) return cEvent::NONE;
    // Take the event off the queue before running it, so that what it queues
    // is placed against the remaining events.
    Ref<cEvent> ev = events.back();
    oldEvents.push_front(ev);
    events.pop_back();
    ev->update();
    return ev->type;
}

bool cUpdater::update(float time) {
    if (events.empty()) throw std::out_of_range("cUpdater::update: the event queue is empty");
    bool ran = false;
    while (!events.empty() && events.back()->time <= time) {
        updateOne(time);
        ran = true;
    }
    return ran;
}

namespace {

void noteRemoved(std::deque<cUpdater::Removed>& removed, Ref<cEvent> ev) {
    const float now = cMatch::simTime;
    while (!removed.empty() && removed.front().at < now - cUpdater::REMOVED_KEPT) removed.pop_front();
    removed.push_back({std::move(ev), now});
}

}  // namespace

bool cUpdater::removeType(int type, cPerson* person) {
    bool removed = false;
    std::size_t i = 0;
    while (i < events.size()) {
        cEvent* ev = events[i];
        bool hit = ev->type == type;
        if (hit && person) {
            auto* pe = dynamic_cast<cPersonEvent*>(ev);
            hit = pe && pe->person == person;
        }
        if (hit) {
            noteRemoved(removedEvents, events[i]);
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

bool cUpdater::chopEarliest(float time) {
    if (events.empty() || events.back()->time > time) return false;
    while (!events.empty() && events.back()->time <= time) {
        noteRemoved(removedEvents, events.back());
        events.pop_back();
    }
    return true;
}

bool cUpdater::chopLatest(float time) {
    if (events.empty() || time > events.front()->time) return false;
    while (!events.empty() && events.front()->time > time) {
        noteRemoved(removedEvents, events.front());
        events.erase(events.begin());
    }
    return true;
}

int cUpdater::rollback(float time) {
    // Pending events first, then the run ones, each list already latest
    // first; a stable sort by due time keeps, among equal times, pending
    // events ahead of run ones and run ones in reverse run order, which is
    // the order the queue held them in.
    std::vector<Ref<cEvent>> pending;
    for (const Ref<cEvent>& ev : events)
        if (ev->creationTime <= time && ev->time > time) pending.push_back(ev);
    // Those taken off unrun in the abandoned future were waiting then; among
    // events of one time they go between the pending ones and those run, as
    // the ones run then ran before them.
    for (const Removed& r : removedEvents)
        if (r.at > time && r.event->creationTime <= time && r.event->time > time) pending.push_back(r.event);
    std::erase_if(removedEvents, [time](const Removed& r) { return r.at > time; });
    for (const Ref<cEvent>& ev : oldEvents)
        if (ev->creationTime <= time && ev->time > time) pending.push_back(ev);
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Ref<cEvent>& a, const Ref<cEvent>& b) { return a->time > b->time; });

    std::deque<Ref<cEvent>> kept;
    for (const Ref<cEvent>& ev : oldEvents)
        if (ev->time < time) kept.push_back(ev);

    events = std::move(pending);
    oldEvents = std::move(kept);
    return static_cast<int>(events.size());
}

}  // namespace ME

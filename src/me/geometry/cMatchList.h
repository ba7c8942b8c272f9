#pragma once
// Time-sectioned lists: values that change at moments of simulation time and
// must be known at any time, also after a rollback has discarded the future
// (a person's independent intervals, a player's form and confidence). Each
// section holds a value from its start time until the next section starts.
//
// Every list gets its first section from its owner, at time 0 or at the
// owner's creation time, and that first section is never removed, so a
// lookup always has an answer.
#include "me/geometry/Ref.h"
#include "me/geometry/cSimClock.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace ME {

// Base of the list sections; derived sections add their values.
class cMatchSection : public RefCounted {
public:
    float t = 0.0f;  // simulation time at which the section starts

    explicit cMatchSection(float t_ = 0.0f) : t(t_) {}
    virtual ~cMatchSection() = default;
};

// What a person is busy with on its own; NONE means it follows its team.
enum class indyTypes : std::int32_t {
    NONE = 0, SLIDING = 1, DIVING = 2, PASSING = 3, FALLING = 4, OCCUPIED = 5, INJURED = 6
};

// One step of a person's independent-interval list; `t` is a simulation time.
// Nothing derives from it, so its type is told by an exact type test.
class cIndySection final : public cMatchSection {
public:
    indyTypes type = indyTypes::NONE;

    cIndySection(float t_, indyTypes type_) : cMatchSection(t_), type(type_) {}
};

// Developer test section.
class cTesty : public cMatchSection {
public:
    Ref<v3d> v;

    explicit cTesty(float t_) : cMatchSection(t_) {}
};

class cMatchList {
public:
    std::vector<Ref<cMatchSection>> sections;  // in start-time order

    cMatchList() = default;  // empty: the owner appends the first section

    // The section valid at cSimClock::simTime + time; the first section answers
    // every time before the second one's start. Throws std::logic_error on a
    // list that was never given its first section.
    Ref<cMatchSection> getSection(float time) const { return sectionAt(time); }
    // The same section, only looked at: no handle is handed out (asked some
    // tens of thousands of times a match for a person's busy type).
    const Ref<cMatchSection>& sectionAt(float time) const {
        if (sections.empty()) throw std::logic_error("cMatchList::getSection: the list has no first section");
        const float T = cSimClock::simTime + time;
        std::size_t i = sections.size() - 1;
        while (i > 0 && T < sections[i]->t) --i;
        return sections[i];
    }

    // Remove the sections starting at or after cSimClock::simTime + time /
    // the simulation time `time`; the first section always stays.
    void chopEnd(float time);
    void chopEndAtTime(float time);

    // For an independent-interval list, alternating an interval's type with
    // the NONE section that ends it: removes the intervals that start at or
    // after the simulation time `time` together with their ends, while an
    // interval begun earlier keeps its planned end. Throws
    // std::invalid_argument, leaving the list untouched, when a section is
    // not a cIndySection.
    void chopIndyEnd(float time);

    // Drops the sections that are no longer in force at cSimClock::simTime +
    // time from the front; the section in force stays first. True when any
    // was removed.
    bool chopStart(float time);
};

}  // namespace ME

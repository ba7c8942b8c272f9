#include "me/geometry/cMatchList.h"

#include "me/geometry/cSimClock.h"

#include <stdexcept>

namespace ME {

void cMatchList::chopEnd(float time) { chopEndAtTime(cSimClock::simTime + time); }

void cMatchList::chopEndAtTime(float time) {
    while (sections.size() > 1 && time <= sections.back()->t) sections.pop_back();
}

void cMatchList::chopIndyEnd(float time) {
    std::vector<indyTypes> types;
    types.reserve(sections.size());
    for (const Ref<cMatchSection>& s : sections) {
        const auto* indy = dynamic_cast<const cIndySection*>(s.get());
        if (!indy)
            throw std::invalid_argument(
                "cMatchList::chopIndyEnd: the list holds a section that is not an independent interval");
        types.push_back(indy->type);
    }
    // Walk the adjacent pairs from the end; `next` runs from the last index down to 1.
    for (std::size_t next = sections.size(); next-- > 1;) {
        const std::size_t prev = next - 1;
        bool remove = false;
        if (types[prev] == indyTypes::NONE) {
            // A new interval (or a stray end) starting at or after the cut.
            remove = sections[next]->t >= time;
        } else if (types[next] == indyTypes::NONE) {
            // The end of an interval: it goes with an interval begun at or after the cut.
            remove = sections[prev]->t >= time;
        }
        if (remove) {
            sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(next));
            types.erase(types.begin() + static_cast<std::ptrdiff_t>(next));
        }
    }
}

bool cMatchList::chopStart(float time) {
    const float T = cSimClock::simTime + time;
    std::size_t drop = 0;
    while (sections.size() - drop > 1 && T >= sections[drop + 1]->t) ++drop;
    Ref<cMatchSection>::dropFront(sections, drop);
    return drop > 0;
}

}  // namespace ME

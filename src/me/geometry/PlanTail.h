#pragma once
// The end of a time-ordered list of plan sections (run, rotation, interval
// or flight pieces), kept so that a rollback can put it back. Later planning
// cuts such lists at its own time and appends to them, so what a list held
// from a little before a time on, together with the untouched part before
// it, is what the list was at that time. A tail that has not changed since
// the one recorded before shares that one's storage.
//
// An append need not start at the time of the event that makes it: a run or
// rotation that ended a while ago is continued from its end, so a section
// added after the record may start before the tail does. The entry that came
// just before the tail is kept too, and everything after it goes when the
// tail is put back, whatever its time.
#include "me/geometry/Ref.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace ME {

template <class S>
struct PlanTail {
    std::shared_ptr<const std::vector<Ref<S>>> entries;
    // The entry just before the tail when it was taken; none when the tail
    // was the whole list.
    Ref<S> anchor;
};

// The first `inUse` entries of `list` that start at or after `from`.
template <class S>
PlanTail<S> planTailFrom(const std::vector<Ref<S>>& list, std::size_t inUse, float from, const PlanTail<S>* before) {
    std::size_t first = inUse;
    while (first > 0 && list[first - 1]->t >= from) --first;
    const std::size_t n = inUse - first;
    const auto begin = list.begin() + static_cast<std::ptrdiff_t>(first);
    PlanTail<S> tail;
    tail.anchor = first > 0 ? list[first - 1] : Ref<S>();
    if (before && before->entries && before->entries->size() == n &&
        std::equal(before->entries->begin(), before->entries->end(), begin,
                   [](const Ref<S>& a, const Ref<S>& b) { return a.get() == b.get(); }))
        tail.entries = before->entries;
    else
        tail.entries = std::make_shared<const std::vector<Ref<S>>>(begin, begin + static_cast<std::ptrdiff_t>(n));
    return tail;
}

// Keeps the first `inUse` entries, cuts them where the tail began and puts
// the tail back. The cut is just after the entry that came before the tail;
// when that entry is no longer in the list (the list's start was dropped
// since), at the tail's time.
template <class S>
void restorePlanTail(std::vector<Ref<S>>& list, std::size_t inUse, float from, const PlanTail<S>& tail) {
    list.resize(inUse);
    if (!tail.anchor) {
        list.clear();
    } else {
        auto at = std::find_if(list.rbegin(), list.rend(), [&](const Ref<S>& e) { return e.get() == tail.anchor.get(); });
        if (at != list.rend())
            list.erase(at.base(), list.end());
        else
            while (!list.empty() && list.back()->t >= from) list.pop_back();
    }
    if (tail.entries) list.insert(list.end(), tail.entries->begin(), tail.entries->end());
}

}  // namespace ME

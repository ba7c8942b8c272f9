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
//
// Every person and the ball record one before each event time, and most
// records are dropped again some seconds later, so a tail's sections are an
// engine shared object (a non-atomic count, like the sections it holds) and
// an empty tail holds no such object at all.
#include "me/geometry/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ME {

// The sections of one recorded tail, in list order. Never changed once made.
template <class S>
class PlanTailList final : public RefCounted {
public:
    explicit PlanTailList(std::vector<Ref<S>> s) : sections(std::move(s)) {}
    const std::vector<Ref<S>> sections;
};

template <class S>
struct PlanTail {
    // None stands for an empty tail.
    Ref<const PlanTailList<S>> entries;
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
    PlanTail<S> tail;
    tail.anchor = first > 0 ? list[first - 1] : Ref<S>();
    if (n == 0) return tail;
    const auto begin = list.begin() + static_cast<std::ptrdiff_t>(first);
    if (before && before->entries && before->entries->sections.size() == n &&
        std::equal(before->entries->sections.begin(), before->entries->sections.end(), begin,
                   [](const Ref<S>& a, const Ref<S>& b) { return a.get() == b.get(); }))
        tail.entries = before->entries;
    else
        tail.entries =
            makeRef<const PlanTailList<S>>(std::vector<Ref<S>>(begin, begin + static_cast<std::ptrdiff_t>(n)));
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
        auto at = std::find_if(list.rbegin(), list.rend(),
                               [&](const Ref<S>& e) { return e.get() == tail.anchor.get(); });
        if (at != list.rend())
            list.erase(at.base(), list.end());
        else
            while (!list.empty() && list.back()->t >= from) list.pop_back();
    }
    if (tail.entries) list.insert(list.end(), tail.entries->sections.begin(), tail.entries->sections.end());
}

}  // namespace ME

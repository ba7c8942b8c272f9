#pragma once
// The end of a time-ordered list of plan sections (run, rotation, interval
// or flight pieces), kept so that a rollback can put it back. Later planning
// cuts such lists at its own time and appends to them, so what a list held
// from a little before a time on, together with the untouched part before
// it, is what the list was at that time. A tail that has not changed since
// the one recorded before shares that one's storage.
//
// Every person and the ball record one before each event time, and most
// records are dropped again some seconds later, so a tail is an engine
// shared object (a non-atomic count, like the sections it holds) and an
// empty tail is no object at all.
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

// None stands for an empty tail.
template <class S>
using PlanTail = Ref<const PlanTailList<S>>;

// The first `inUse` entries of `list` that start at or after `from`.
template <class S>
PlanTail<S> planTailFrom(const std::vector<Ref<S>>& list, std::size_t inUse, float from, const PlanTail<S>* before) {
    std::size_t first = inUse;
    while (first > 0 && list[first - 1]->t >= from) --first;
    const std::size_t n = inUse - first;
    if (n == 0) return nullptr;
    const auto begin = list.begin() + static_cast<std::ptrdiff_t>(first);
    if (before && *before && (*before)->sections.size() == n &&
        std::equal((*before)->sections.begin(), (*before)->sections.end(), begin,
                   [](const Ref<S>& a, const Ref<S>& b) { return a.get() == b.get(); }))
        return *before;
    return makeRef<const PlanTailList<S>>(std::vector<Ref<S>>(begin, begin + static_cast<std::ptrdiff_t>(n)));
}

// Keeps the first `inUse` entries, cuts them where the tail began and puts
// the tail back.
template <class S>
void restorePlanTail(std::vector<Ref<S>>& list, std::size_t inUse, float from, const PlanTail<S>& tail) {
    list.resize(inUse);
    while (!list.empty() && list.back()->t >= from) list.pop_back();
    if (tail) list.insert(list.end(), tail->sections.begin(), tail->sections.end());
}

}  // namespace ME

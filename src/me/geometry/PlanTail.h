#pragma once
// The end of a time-ordered list of plan sections (run, rotation, interval
// or flight pieces), kept so that a rollback can put it back. Later planning
// cuts such lists at its own time and appends to them, so what a list held
// from a little before a time on, together with the untouched part before
// it, is what the list was at that time. A tail that has not changed since
// the one recorded before shares that one's storage.
#include "me/geometry/Ref.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace ME {

template <class S>
using PlanTail = std::shared_ptr<const std::vector<Ref<S>>>;

// The first `inUse` entries of `list` that start at or after `from`.
template <class S>
PlanTail<S> planTailFrom(const std::vector<Ref<S>>& list, std::size_t inUse, float from, const PlanTail<S>* before) {
    std::size_t first = inUse;
    while (first > 0 && list[first - 1]->t >= from) --first;
    const std::size_t n = inUse - first;
    const auto begin = list.begin() + static_cast<std::ptrdiff_t>(first);
    if (before && *before && (*before)->size() == n &&
        std::equal((*before)->begin(), (*before)->end(), begin,
                   [](const Ref<S>& a, const Ref<S>& b) { return a.get() == b.get(); }))
        return *before;
    return std::make_shared<const std::vector<Ref<S>>>(begin, begin + static_cast<std::ptrdiff_t>(n));
}

// Keeps the first `inUse` entries, cuts them where the tail began and puts
// the tail back.
template <class S>
void restorePlanTail(std::vector<Ref<S>>& list, std::size_t inUse, float from, const PlanTail<S>& tail) {
    list.resize(inUse);
    while (!list.empty() && list.back()->t >= from) list.pop_back();
    if (tail) list.insert(list.end(), tail->begin(), tail->end());
}

}  // namespace ME

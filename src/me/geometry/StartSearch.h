#pragma once
// The search a list of timed pieces shares: the flight's sections and the
// ball's flight pieces are each kept in order of their start times `t`, and
// the one in force at a time is found from whichever end is nearer. Its ties
// are behaviour: searching forward, a time equal to a successor's start
// selects the successor; searching backward, a time equal to a piece's start
// selects the one before it.
#include <cstddef>

namespace ME {

// The index in force at `time` in a non-empty list whose elements point to
// records with a start time `t`.
template <class List>
[[gnu::always_inline]] inline std::size_t indexInForceAt(const List& list, float time) {
    const std::size_t n = list.size();
    std::size_t i;
    if (time - list[0]->t < list[n - 1]->t - time) {
        i = 0;
        while (i + 1 < n && !(list[i + 1]->t > time)) ++i;
    } else {
        i = n - 1;
        while (i > 0 && !(list[i]->t < time)) --i;
    }
    return i;
}

}  // namespace ME

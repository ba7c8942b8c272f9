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
#include <cstdint>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <vector>

namespace ME {

// The sections of one recorded tail, in list order. Never changed once made.
// The handles lie right behind the object, in the same block: a match makes
// tens of thousands of tails and drops each a minute later, and one block
// is one allocation and one cold line to touch when it goes, not two.
template <class S>
class PlanTailList final : public RefCounted {
public:
    static Ref<const PlanTailList> of(const Ref<S>* first, std::size_t n) {
        return makeRefWithRoom<const PlanTailList>(RoomAfter{n * sizeof(Ref<S>)}, first, n);
    }
    PlanTailList(const Ref<S>* first, std::size_t n) : size_(n) {
        Ref<S>* d = data();
        for (std::size_t i = 0; i < n; ++i) new (d + i) Ref<S>(first[i]);
    }
    PlanTailList(const PlanTailList&) = delete;
    PlanTailList& operator=(const PlanTailList&) = delete;
    // Let go of first to last, as a list's own storage does.
    ~PlanTailList() {
        Ref<S>* d = data();
        for (std::size_t i = 0; i < size_; ++i) d[i].~Ref<S>();
    }

    std::span<const Ref<S>> sections() const { return {data(), size_}; }

    static void* operator new(std::size_t size, RoomAfter room) { return ::operator new(size + room.bytes); }
    // For a constructor that throws (none does) and for the last holder.
    static void operator delete(void* p, RoomAfter) noexcept { ::operator delete(p); }
    static void operator delete(void* p) noexcept { ::operator delete(p); }

private:
    static_assert(alignof(Ref<S>) <= alignof(std::size_t), "the handles must be aligned behind the object");
    Ref<S>* data() const {
        auto* behind = reinterpret_cast<unsigned char*>(const_cast<PlanTailList*>(this)) + sizeof(PlanTailList);
        return std::launder(reinterpret_cast<Ref<S>*>(behind));
    }
    std::size_t size_;
};

template <class S>
struct PlanTail {
    // None stands for an empty tail.
    Ref<const PlanTailList<S>> entries;
    // The entry just before the tail when it was taken; none when the tail
    // was the whole list.
    Ref<S> anchor;
};

// Where the tail from `from` begins among the first `inUse` entries of
// `list`: after the last of them that starts before it.
template <class S>
std::size_t planTailStart(const std::vector<Ref<S>>& list, std::size_t inUse, float from) {
    std::size_t first = inUse;
    while (first > 0 && list[first - 1]->t >= from) --first;
    return first;
}

// Whether `recorded` holds the n entries of `list` from `first` on, the
// same objects in the same order. Asked for most lists of every person at
// every note (see planTailUnchanged): always inlined, a plain loop.
template <class S>
[[gnu::always_inline]] inline bool holdsEntries(const PlanTailList<S>& recorded, const std::vector<Ref<S>>& list,
                                                std::size_t first, std::size_t n) {
    const std::span<const Ref<S>> held = recorded.sections();
    if (held.size() != n) return false;
    const Ref<S>* at = list.data() + first;
    for (std::size_t i = 0; i < n; ++i)
        if (held[i].get() != at[i].get()) return false;
    return true;
}

// Whether the entries from `first` to `inUse` are `recorded`'s: the same
// objects, and the same entry just before them. Then the tail taken there
// is that one itself (same list, same anchor).
template <class S>
bool planTailIs(const std::vector<Ref<S>>& list, std::size_t first, std::size_t inUse, const PlanTail<S>& recorded) {
    if ((first > 0 ? list[first - 1].get() : nullptr) != recorded.anchor.get()) return false;
    const std::size_t n = inUse - first;
    if (n == 0) return !recorded.entries;
    return recorded.entries && holdsEntries(*recorded.entries, list, first, n);
}

// Where the last tail taken from a list began, with the two start times the
// next search needs: that of the entry just before the tail, and a bound at
// or below the start of every entry in it. The start time of a person's run,
// rotation or interval section is set when the section is made and never
// written again (the section pools are never filled, so no section is handed
// out anew while a list or a record holds it), so while those entries are
// still in the list at the same places the bound and the anchor's start
// still hold, and only the entries behind them need to be read.
// Sixteen bytes: a person keeps three beside the records it reads at every
// event time, on as few cache lines as may be.
struct PlanTailMark {
    std::uint32_t first = 0;
    float anchorStart = 0.0f;
    float startsFrom = 0.0f;
    bool holds = false;
};

// The scan of planTailStart from the end of those in use down to `low` at
// most, with the earliest start it passed (infinity when none).
template <class S>
std::size_t planTailScan(const std::vector<Ref<S>>& list, std::size_t inUse, std::size_t low, float from,
                         float& startsFrom) {
    std::size_t first = inUse;
    startsFrom = std::numeric_limits<float>::infinity();
    while (first > low) {
        const float t = list[first - 1]->t;
        if (!(t >= from)) break;
        startsFrom = std::min(startsFrom, t);
        --first;
    }
    return first;
}

// planTailStart, remembering the mark of the tail it finds.
template <class S>
std::size_t planTailStartMarked(const std::vector<Ref<S>>& list, std::size_t inUse, float from, PlanTailMark& mark) {
    float startsFrom = 0.0f;
    const std::size_t first = planTailScan(list, inUse, 0, from, startsFrom);
    mark = PlanTailMark{static_cast<std::uint32_t>(first), first > 0 ? list[first - 1]->t : 0.0f, startsFrom, true};
    return first;
}

// planTailStartSince where the list changed since the mark's tail was taken:
// the entries kept in place from the one before that tail on are passed by
// their addresses, and only the start times of those behind them are read.
template <class S>
[[gnu::noinline]] std::size_t planTailStartChanged(const std::vector<Ref<S>>& list, std::size_t inUse, float from,
                                                   const PlanTail<S>& recorded, PlanTailMark& mark, bool& same) {
    const std::size_t f = mark.first;
    const std::span<const Ref<S>> held =
        recorded.entries ? recorded.entries->sections() : std::span<const Ref<S>>();
    const bool anchored = mark.holds && (f == 0 ? !recorded.anchor
                                                : f <= inUse && list[f - 1].get() == recorded.anchor.get() &&
                                                      !(mark.anchorStart >= from));
    if (!anchored || (!held.empty() && !(mark.startsFrom >= from))) {
        const std::size_t first = planTailStartMarked(list, inUse, from, mark);
        same = planTailIs(list, first, inUse, recorded);
        return first;
    }
    const std::size_t n = held.size();
    std::size_t kept = 0;
    while (kept < n && f + kept < inUse && list[f + kept].get() == held[kept].get()) ++kept;
    // Those behind them are read as the scan reads them, from the end.
    float startsFrom = 0.0f;
    const std::size_t first = planTailScan(list, inUse, f + kept, from, startsFrom);
    if (first > f + kept) {
        // The scan stops at an entry made since.
        mark = PlanTailMark{static_cast<std::uint32_t>(first), list[first - 1]->t, startsFrom, true};
        same = planTailIs(list, first, inUse, recorded);
        return first;
    }
    // It passes the kept entries (none starts before the bound) and stops at
    // the entry before them, which starts before `from`.
    mark.startsFrom = std::min(startsFrom, mark.startsFrom);
    same = kept == n && inUse == f + n;
    return f;
}

// Whether the tail from `from` among the first `inUse` entries of `list` is
// `recorded` itself, told by the mark of where `recorded` was taken from this
// list alone (see planTailStartSince): the entries from the one before
// `recorded` on are still those it was taken from, by their addresses, and the
// time has not passed the bound. No section is read, and the mark stays.
// Asked for every person before every event time: always inlined.
// Debug builds compare every yes with the scan and the raw comparison.
template <class S>
[[gnu::always_inline]] inline bool planTailUnchanged(const std::vector<Ref<S>>& list, std::size_t inUse, float from,
                                                     const PlanTail<S>& recorded, const PlanTailMark& mark) {
    const std::size_t f = mark.first;
    const PlanTailList<S>* held = recorded.entries.get();
    const std::size_t n = held ? held->sections().size() : 0;
    const bool unchanged = mark.holds && inUse == f + n && (n == 0 || mark.startsFrom >= from) &&
                           (f == 0 ? !recorded.anchor
                                   : list[f - 1].get() == recorded.anchor.get() && !(mark.anchorStart >= from)) &&
                           (n == 0 || holdsEntries(*held, list, f, n));
#ifndef NDEBUG
    if (unchanged && (f != planTailStart(list, inUse, from) || !planTailIs(list, f, inUse, recorded)))
        throw std::logic_error("planTailUnchanged: the marked test differs from the scan");
#endif
    return unchanged;
}

// Where the tail from `from` begins among the first `inUse` entries of
// `list`, as planTailStart finds it, and whether the tail taken there would
// be `recorded` itself (planTailIs). `mark` is where `recorded` was taken
// from this list, and becomes the mark of the tail found. The records of an
// event time are mostly the one before again: when the entries from the one
// before `recorded` on are still those it was taken from, and the time has
// not passed the bound, that is told by their addresses alone, without
// reading a section (by the next event time the sections have left the
// first-level cache).
template <class S>
std::size_t planTailStartSince(const std::vector<Ref<S>>& list, std::size_t inUse, float from,
                               const PlanTail<S>& recorded, PlanTailMark& mark, bool& same) {
    std::size_t first = 0;
    if (planTailUnchanged(list, inUse, from, recorded, mark)) {
        first = mark.first;
        same = true;
    } else {
        first = planTailStartChanged(list, inUse, from, recorded, mark, same);
    }
#ifndef NDEBUG
    if (first != planTailStart(list, inUse, from) || same != planTailIs(list, first, inUse, recorded))
        throw std::logic_error("planTailStartSince: the marked search differs from the scan");
#endif
    return first;
}

// The entries from `first` to `inUse` of `list` as a tail, sharing the
// storage of `before` where it holds the same objects.
template <class S>
PlanTail<S> planTailAt(const std::vector<Ref<S>>& list, std::size_t first, std::size_t inUse, const PlanTail<S>* before) {
    const std::size_t n = inUse - first;
    PlanTail<S> tail;
    tail.anchor = first > 0 ? list[first - 1] : Ref<S>();
    if (n == 0) return tail;
    if (before && before->entries && holdsEntries(*before->entries, list, first, n))
        tail.entries = before->entries;
    else
        tail.entries = PlanTailList<S>::of(list.data() + first, n);
    return tail;
}

// The first `inUse` entries of `list` that start at or after `from`.
template <class S>
PlanTail<S> planTailFrom(const std::vector<Ref<S>>& list, std::size_t inUse, float from, const PlanTail<S>* before) {
    return planTailAt(list, planTailStart(list, inUse, from), inUse, before);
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
    if (tail.entries) list.insert(list.end(), tail.entries->sections().begin(), tail.entries->sections().end());
}

}  // namespace ME

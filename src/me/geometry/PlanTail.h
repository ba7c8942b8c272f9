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
#include <new>
#include <span>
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
// same objects in the same order.
template <class S>
bool holdsEntries(const PlanTailList<S>& recorded, const std::vector<Ref<S>>& list, std::size_t first, std::size_t n) {
    const std::span<const Ref<S>> held = recorded.sections();
    return held.size() == n && std::equal(held.begin(), held.end(), list.begin() + static_cast<std::ptrdiff_t>(first),
                                          [](const Ref<S>& a, const Ref<S>& b) { return a.get() == b.get(); });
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

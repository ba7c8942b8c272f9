#pragma once
// Shared engine objects.
//
// Vectors, run sections, flight pieces and many records are reference
// objects: a record that stores one shares that very object with whoever else
// holds it. They derive from RefCounted and are held through Ref<T>, an
// intrusive, non-atomic counted handle. An object lives while any Ref (or a
// pool) holds it and is deleted when the last one lets go, so nothing dangles
// and nothing leaks without a cycle.
//
// Engine objects never cross threads (each thread runs its own matches with
// its own pools), so the count needs no atomics.
//
// Such objects are made only by makeRef<T>(...) or taken from a pool. A Ref
// may be formed from a raw pointer (this, or a borrowed argument) because the
// count lives in the object; forming one to an object not made by makeRef
// (a stack temporary) throws instead of corrupting memory later.
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace ME {

template <class T> class Ref;
template <class T, class... A> Ref<T> makeRef(A&&... args);

// Room for this many bytes right behind an object, in its own block: for an
// object that keeps a list of a length fixed at its making behind itself (it
// declares operator new(std::size_t, RoomAfter) and the matching deletes).
struct RoomAfter {
    std::size_t bytes = 0;
};
template <class T, class... A> Ref<T> makeRefWithRoom(RoomAfter room, A&&... args);
// An object built at `where`, in room its maker took for several objects
// (see RefBlock.h); its class's own destroying delete hands the room back.
template <class T, class... A> Ref<T> makeRefAt(void* where, A&&... args);

class RefCounted {
public:
    RefCounted() noexcept = default;
    // Copying an object's values never copies who holds it.
    RefCounted(const RefCounted&) noexcept {}
    RefCounted& operator=(const RefCounted&) noexcept { return *this; }

    // Number of handles (pool slots included) holding this object.
    std::uint32_t refCount() const noexcept { return refs_ & kCountMask; }

protected:
    ~RefCounted() = default;

private:
    template <class T> friend class Ref;
    template <class T, class... A> friend Ref<T> makeRef(A&&... args);
    template <class T, class... A> friend Ref<T> makeRefWithRoom(RoomAfter room, A&&... args);
    template <class T, class... A> friend Ref<T> makeRefAt(void* where, A&&... args);

    static constexpr std::uint32_t kHeap = 0x80000000u;
    static constexpr std::uint32_t kCountMask = 0x7FFFFFFFu;
    mutable std::uint32_t refs_ = 0;
};

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // Borrowed pointer to a shared object: joins its holders.
    Ref(T* p) : p_(p) {
        if (p_) {
            if (!(static_cast<const RefCounted*>(p_)->refs_ & RefCounted::kHeap))
                throw std::logic_error("Ref to an object that was not made by makeRef");
            retain();
        }
    }
    Ref(const Ref& o) noexcept : p_(o.p_) { retain(); }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) noexcept : p_(o.get()) { retain(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : p_(o.detach()) {}
    ~Ref() { release(); }

    Ref& operator=(const Ref& o) noexcept {
        Ref(o).swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        Ref(std::move(o)).swap(*this);
        return *this;
    }
    Ref& operator=(std::nullptr_t) noexcept {
        release();
        p_ = nullptr;
        return *this;
    }

    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }
    T* get() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    T* operator->() const noexcept { return p_; }
    // Borrowing conversion, so operations that take T* accept a Ref.
    operator T*() const noexcept { return p_; }

    // Hands the reference over without releasing it (used by converting moves).
    T* detach() noexcept { return std::exchange(p_, nullptr); }

    // Takes the first `count` handles off the front of a list, as
    // list.erase(begin, begin + count) does: the dropped objects are let go
    // of first to last, and the rest keep their order and their counts. The
    // erase moves each remaining handle through a move assignment, a test
    // and a release of the empty handle it overwrites, one after the other;
    // runs keep some hundreds of sections and lose a few from the front at
    // every state, so here the remaining handles slide down as plain
    // pointers (the objects change hands, not holders) and the slots they
    // leave are emptied without a release. The pointers slide in one
    // overlapping move of the whole rest (the library's, which copies wide
    // words and needs no copy of its own between reading and writing).
    static void dropFront(std::vector<Ref>& list, std::size_t count) {
        const std::size_t n = list.size();
        if (count > n) count = n;
        if (count == 0) return;
        Ref* d = list.data();
        for (std::size_t i = 0; i < count; ++i) d[i] = nullptr;
        static_assert(sizeof(Ref) == sizeof(T*), "a handle is its pointer alone");
        std::memmove(static_cast<void*>(d), static_cast<const void*>(d + count), (n - count) * sizeof(Ref));
        for (std::size_t k = n - count; k < n; ++k) d[k].p_ = nullptr;
        list.resize(n - count);
    }

    template <class U>
    Ref<U> cast() const { return Ref<U>(static_cast<U*>(p_)); }
    template <class U>
    Ref<U> dynamicCast() const { return Ref<U>(dynamic_cast<U*>(p_)); }

private:
    void retain() const noexcept {
        if (p_) ++static_cast<const RefCounted*>(p_)->refs_;
    }
    void release() noexcept {
        if (p_ && ((--static_cast<const RefCounted*>(p_)->refs_) & RefCounted::kCountMask) == 0)
            delete p_;
    }

    T* p_ = nullptr;
};

template <class T, class... A>
Ref<T> makeRef(A&&... args) {
    T* p = new T(std::forward<A>(args)...);
    static_cast<const RefCounted*>(p)->refs_ |= RefCounted::kHeap;
    return Ref<T>(p);
}

template <class T, class... A>
Ref<T> makeRefWithRoom(RoomAfter room, A&&... args) {
    T* p = new (room) T(std::forward<A>(args)...);
    static_cast<const RefCounted*>(p)->refs_ |= RefCounted::kHeap;
    return Ref<T>(p);
}

template <class T, class... A>
Ref<T> makeRefAt(void* where, A&&... args) {
    T* p = ::new (where) T(std::forward<A>(args)...);
    static_cast<const RefCounted*>(p)->refs_ |= RefCounted::kHeap;
    return Ref<T>(p);
}

}  // namespace ME

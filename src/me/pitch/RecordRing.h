#pragma once
// A queue of rollback records, oldest first, in one ring of slots.
//
// Every person notes the time of a record before every event time, drops the
// oldest a minute later and, in a rollback, the newest: many pushes and pops
// at both ends and reads of the newest, each of which a double-ended queue
// of blocks pays for in block bookkeeping. The ring keeps its records in one
// block whose size is a power of two, grown by doubling and never shrunk, so
// a push, a pop and a look at either end are an index and a mask. The room
// it keeps is up to twice what it holds: for small records taken often (a
// person's notes are 8 bytes); larger ones are better kept in blocks that
// follow what is held.
//
// Records are destroyed in the order a double-ended queue destroys them:
// popped one at a time from either end, and a cleared or cut range first to
// last.
#include <bit>
#include <cstddef>
#include <new>
#include <utility>

namespace ME {

template <class T>
class RecordRing {
public:
    RecordRing() noexcept = default;
    RecordRing(const RecordRing&) = delete;
    RecordRing& operator=(const RecordRing&) = delete;
    ~RecordRing() {
        clear();
        ::operator delete(slots_);
    }

    bool empty() const noexcept { return size_ == 0; }
    std::size_t size() const noexcept { return size_; }

    T& operator[](std::size_t i) noexcept { return slots_[(head_ + i) & mask_]; }
    const T& operator[](std::size_t i) const noexcept { return slots_[(head_ + i) & mask_]; }
    T& front() noexcept { return slots_[head_]; }
    const T& front() const noexcept { return slots_[head_]; }
    T& back() noexcept { return slots_[(head_ + size_ - 1) & mask_]; }
    const T& back() const noexcept { return slots_[(head_ + size_ - 1) & mask_]; }

    template <class... A>
    T& emplace_back(A&&... args) {
        if (size_ == capacity_) grow();
        T* at = slots_ + ((head_ + size_) & mask_);
        ::new (static_cast<void*>(at)) T(std::forward<A>(args)...);
        ++size_;
        return *at;
    }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    void push_back(const T& value) { emplace_back(value); }

    void pop_front() noexcept {
        slots_[head_].~T();
        head_ = (head_ + 1) & mask_;
        --size_;
    }
    void pop_back() noexcept {
        --size_;
        slots_[(head_ + size_) & mask_].~T();
    }
    // Pops the oldest records while `pred` holds for the oldest left; how
    // many went.
    template <class P>
    std::size_t popFrontWhile(P pred) noexcept {
        std::size_t head = head_, size = size_, n = 0;
        while (size != 0 && pred(static_cast<const T&>(slots_[head]))) {
            slots_[head].~T();
            head = (head + 1) & mask_;
            --size;
            ++n;
        }
        head_ = head;
        size_ = size;
        return n;
    }
    // Drops the records from number `keep` on, first to last.
    void truncate(std::size_t keep) noexcept {
        if (keep >= size_) return;
        for (std::size_t i = keep; i < size_; ++i) (*this)[i].~T();
        size_ = keep;
    }
    void clear() noexcept {
        truncate(0);
        head_ = 0;
    }

    // The first record at or after `from` for which `pred` holds, or size().
    template <class P>
    std::size_t findFirst(std::size_t from, P pred) const {
        for (std::size_t i = from; i < size_; ++i)
            if (pred((*this)[i])) return i;
        return size_;
    }

private:
    void grow() {
        // The first block at most as large as a double-ended queue's (512 bytes).
        const std::size_t first = sizeof(T) >= 512 ? 1 : std::bit_floor(512 / sizeof(T));
        const std::size_t cap = capacity_ ? capacity_ * 2 : first;
        T* slots = static_cast<T*>(::operator new(cap * sizeof(T)));
        for (std::size_t i = 0; i < size_; ++i) {
            T& from = (*this)[i];
            ::new (static_cast<void*>(slots + i)) T(std::move(from));
            from.~T();
        }
        ::operator delete(slots_);
        slots_ = slots;
        capacity_ = cap;
        mask_ = cap - 1;
        head_ = 0;
    }

    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "records are kept in plainly allocated room");
    T* slots_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t mask_ = 0;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace ME

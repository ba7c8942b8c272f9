#pragma once
// One block of memory holding several shared objects that are made together
// and mostly go together: a side's saved state and its players' records,
// one allocation instead of one for each, and one free when the last of them
// has gone.
//
// Each object in a block is a shared object like any other (see Ref.h):
// made with makeRefAt in the block's room, held and let go of through Refs.
// Its class's destroying delete runs the destructor and tells the block
// (partGone) instead of freeing the object alone, so an object held beyond
// the others keeps the whole block until it goes, and nothing dangles.
#include <cstddef>
#include <cstdint>
#include <new>

namespace ME {

class RefBlock {
public:
    // A block with `bytes` of room behind its header, aligned for any object.
    static RefBlock* make(std::size_t bytes) { return ::new (::operator new(sizeof(RefBlock) + bytes)) RefBlock(); }

    void* room() noexcept { return reinterpret_cast<unsigned char*>(this) + sizeof(RefBlock); }
    // An object was built in the room.
    void partMade() noexcept { ++parts_; }
    // An object built in the room is gone; the last one frees the block.
    void partGone() noexcept {
        if (--parts_ == 0) ::operator delete(static_cast<void*>(this));
    }

    RefBlock(const RefBlock&) = delete;
    RefBlock& operator=(const RefBlock&) = delete;

private:
    RefBlock() = default;
    alignas(std::max_align_t) std::uint32_t parts_ = 0;
};

// An object's note of the block it was built in (none for an object made
// alone). Copying an object's values never copies where it lives.
struct InRefBlock {
    RefBlock* block = nullptr;

    InRefBlock() = default;
    InRefBlock(const InRefBlock&) noexcept {}
    InRefBlock& operator=(const InRefBlock&) noexcept { return *this; }
};

}  // namespace ME

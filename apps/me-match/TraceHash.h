#pragma once
// The trace hash of a match: 64-bit FNV-1a over the bytes of every state
// message the match writes, in the order written, with nothing between the
// messages. FNV-1a is fully specified (offset basis 0xcbf29ce484222325,
// prime 0x100000001b3), so two builds, machines or runs compare by one line.
#include <cstdint>
#include <span>

namespace matchrun {

class TraceHash {
public:
    static constexpr std::uint64_t OFFSET_BASIS = 0xcbf29ce484222325ULL;
    static constexpr std::uint64_t PRIME = 0x100000001b3ULL;

    void Add(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) {
            value_ ^= b;
            value_ *= PRIME;
        }
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = OFFSET_BASIS;
};

}  // namespace matchrun

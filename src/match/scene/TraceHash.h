#pragma once
// The trace hash of a match: 64-bit FNV-1a over the bytes of every state
// message the engine writes, in the order written. Two runs of one fixture,
// seed and answers compare by this one number, whatever their frame rate or
// speed level.
#include <cstdint>
#include <span>

namespace ME {

class MatchTraceHash {
public:
    void Add(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) value_ = (value_ ^ b) * 0x100000001b3ULL;
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace ME

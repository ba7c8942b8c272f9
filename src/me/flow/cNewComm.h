#pragma once
// One group of commentary lines: the situation bits a line needs and the
// translation keys of the lines that may be said when the bits fit. A group
// fits situation bits s when s AND mask equals flags: every bit of mask that
// is set in flags is set in s, and every other bit of mask is clear in s.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class cNewComm {
public:
    std::int32_t flags = 0;         // the bits of mask that must be set
    std::int32_t mask = 0;          // the bits the group tests
    std::vector<std::string> keys;  // in draw order

    cNewComm(std::int32_t flags_, std::int32_t mask_, std::vector<std::string> keys_)
        : flags(flags_), mask(mask_), keys(std::move(keys_)) {}

    bool fits(std::int32_t situation) const { return (situation & mask) == flags; }
};

}  // namespace ME

#pragma once
// The refusal of received bytes: the state byte format's readers throw it
// for a block they cannot decode, and nothing of the block is applied.
#include <stdexcept>

namespace ME {

// A received block that cannot be decoded: it ends early, or holds a count,
// tag, player or value that the format does not allow.
class StateFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ME

#pragma once
// A received state message as the client queues it: the header read once at
// intake and the bytes. Changes a queued message needs (the time it ends at)
// are made to the header; the bytes stay as they arrived.
#include "me/wire/StateMessageHeader.h"

#include <cstdint>
#include <vector>

namespace ME {

struct ReceivedStateMessage {
    StateMessageHeader header;
    std::vector<std::uint8_t> bytes;
};

}  // namespace ME

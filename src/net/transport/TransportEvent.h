#pragma once
// What a transport's service step reports: a connection that came up or
// went down, or one frame received on a connection (the object it is for,
// the id of its call or command, and the arguments' bytes).
#include "net/transport/NetObject.h"

#include <cstdint>
#include <vector>

namespace QuillonSpace {

// A connection's number on one transport, from 1 up in the order the
// connections came; never reused while the transport lives.
using ConnectionId = std::uint32_t;

struct TransportEvent {
    enum class Kind { Connected, Disconnected, Message };
    Kind kind = Kind::Message;
    ConnectionId connection = 0;
    NetObject object = NetObject::Match;
    std::uint16_t message = 0;
    std::vector<std::uint8_t> payload;
};

}  // namespace QuillonSpace

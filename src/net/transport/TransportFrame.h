#pragma once
// One frame on the match connection: the uint16 id of the call or command
// (little-endian), the byte of the networked object it is for, then the
// arguments as they were written. A frame shorter than three bytes, or for
// an object this program does not have, is not a frame.
#include "net/transport/NetObject.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace QuillonSpace {

struct TransportFrame {
    static constexpr std::size_t HEADER_BYTES = 3;

    NetObject object = NetObject::Match;
    std::uint16_t message = 0;
    std::span<const std::uint8_t> payload;  // views the bytes decoded from

    static std::vector<std::uint8_t> Encode(NetObject object, std::uint16_t message,
                                            std::span<const std::uint8_t> payload);
    static std::optional<TransportFrame> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace QuillonSpace

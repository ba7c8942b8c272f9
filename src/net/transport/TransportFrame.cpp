/*
 * Encode copies the header and the arguments into a fresh buffer, while Decode copies nothing, so
 * the bytes given to it must outlive the frame it returns.
 */
#include "net/transport/TransportFrame.h"

namespace QuillonSpace {

std::vector<std::uint8_t> TransportFrame::Encode(NetObject object, std::uint16_t message,
                                                 std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> out;
    out.reserve(HEADER_BYTES + payload.size());
    out.push_back(static_cast<std::uint8_t>(message & 0xFF));
    out.push_back(static_cast<std::uint8_t>(message >> 8));
    out.push_back(static_cast<std::uint8_t>(object));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::optional<TransportFrame> TransportFrame::Decode(std::span<const std::uint8_t> bytes) {
    // The length test has to come first, since bytes[2] exists only from three bytes up. Exactly
    // three bytes make a frame with an empty payload.
    if (bytes.size() < HEADER_BYTES || !IsKnownNetObject(bytes[2])) return std::nullopt;
    TransportFrame f;
    f.message = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    f.object = static_cast<NetObject>(bytes[2]);
    f.payload = bytes.subspan(HEADER_BYTES);
    return f;
}

}  // namespace QuillonSpace
